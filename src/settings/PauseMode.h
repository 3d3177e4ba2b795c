#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// Cooling pauses every fixed number of minutes, or at the times of the scheduled list.
enum class PauseMode { interval, scheduled };

template <>
struct EnumTable<PauseMode> {
  static constexpr const char* typeName = "PauseMode";
  static constexpr std::array entries{
      std::pair{PauseMode::interval, "interval"},
      std::pair{PauseMode::scheduled, "scheduled"},
  };
};

}  // namespace lumora
