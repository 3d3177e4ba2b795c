#pragma once

#include <QObject>

namespace lumora {

// Counts what the booth is doing on its own while a guest waits for it: a
// countdown, a recording. No input reaches the application then, yet the
// booth is not idle: the idle guard reads the count and starts its delay
// again when the last of them ends. Main thread only.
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

 signals:
  // The last hold was released.
  void freed();

 private:
  BoothBusy() = default;
  int holds_ = 0;
};

}  // namespace lumora
