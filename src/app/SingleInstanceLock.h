#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

namespace lumora {

// Keeps two booths from holding the camera and the serial port at once: a
// booth starts only while it holds the lock, which it keeps until it ends.
// A relaunched booth waits here for the one it replaces to finish quitting.
class SingleInstanceLock {
 public:
  // Long enough for a booth that is quitting to close its devices.
  static constexpr std::chrono::seconds defaultWait{30};

  explicit SingleInstanceLock(const QString& path = defaultPath());

  // In the user's runtime folder, where only this user can write.
  static QString defaultPath();

  // Waits at most `wait` for the lock, then runs the booth and answers its exit
  // status; when the wait ends first the booth is not started, one line says
  // why and the answer is 1. Blocks the calling thread while it waits.
  int runExclusively(std::chrono::milliseconds wait, const std::function<int()>& booth);

 private:
  QLockFile lock_;
};

}  // namespace lumora
