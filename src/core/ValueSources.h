#pragma once

#include "core/Clock.h"
#include "core/UuidSource.h"

namespace lumora {

// Where values created in code take the current time and new identifiers from.
struct ValueSources {
  Clock& clock;
  UuidSource& uuids;

  static ValueSources system() { return {Clock::system(), UuidSource::random()}; }
};

}  // namespace lumora
