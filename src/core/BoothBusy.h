#pragma once

#include <QObject>

#include <optional>

namespace lumora {

// Counts what the booth is doing for a guest: a countdown, a recording, a
// guest's whole session from its first countdown to its result screen. Little
// or no input reaches the application then, yet the booth is not idle: the
// idle guard and the cooling pauses read the count, and start again when the
// last of them ends. Main thread only.
class BoothBusy : public QObject {
  Q_OBJECT

 public:
  static BoothBusy& instance();

  bool isBusy() const { return holds_ > 0; }

  // Held for as long as the work lasts; movable, released on destruction.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    void release();
    bool held_ = true;
  };

  // A hold that follows a state as it comes and goes, such as a mode's session.
  class Follower {
   public:
    void follow(bool busy);

   private:
    std::optional<Hold> hold_;
  };

 signals:
  // The last hold was released.
  void freed();

 private:
  BoothBusy() = default;
  int holds_ = 0;
};

}  // namespace lumora
