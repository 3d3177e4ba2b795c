#pragma once

#include "core/Instant.h"

namespace lumora {

// Source of the current time for values created in code, so tests can fix it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;

  static Clock& system();
};

}  // namespace lumora
