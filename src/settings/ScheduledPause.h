#pragma once

#include "core/Instant.h"
#include "core/JsonCoding.h"

#include <QUuid>

namespace lumora {

// A cooling pause at a fixed time of day: only the hour and minute of `time`
// in the local calendar count, every day.
struct ScheduledPause {
  QUuid id = QUuid::createUuid();
  Instant time;
  qint64 durationMinutes = 0;

  bool operator==(const ScheduledPause&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"id", &ScheduledPause::id},
        JsonField{"time", &ScheduledPause::time},
        JsonField{"durationMinutes", &ScheduledPause::durationMinutes},
    };
  }
};

}  // namespace lumora
