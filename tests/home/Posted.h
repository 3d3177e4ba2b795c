#pragma once

#include "core/Scheduler.h"

#include <QString>

#include <ostream>

namespace lumora {

// A notification a test saw posted, and when on the scheduler's clock.
struct Posted {
  QString name;
  Scheduler::Duration at;
  bool operator==(const Posted&) const = default;
};

inline void PrintTo(const Posted& posted, std::ostream* os) {
  *os << posted.name.toStdString() << "@" << posted.at.count() << "ms";
}

}  // namespace lumora
