#pragma once

#include "core/Clock.h"

namespace lumora::test {

// A clock that reads what the test set.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(Instant now = {}) : now_(now) {}
  Instant now() const override { return now_; }
  void set(Instant now) { now_ = now; }

 private:
  Instant now_;
};

}  // namespace lumora::test
