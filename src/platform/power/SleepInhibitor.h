#pragma once

#include <QString>

namespace lumora::power {

// Keeps the system from going to sleep while it is held; the display may
// still blank. Called from one thread at a time.
class SleepInhibitor {
 public:
  virtual ~SleepInhibitor() = default;
  // True when the system agreed; holding it twice is holding it once.
  virtual bool begin(const QString& reason) = 0;
  virtual void end() = 0;
};

}  // namespace lumora::power
