/*
 * Supplies the real UTC time through one process-wide clock, built on the first call.
 */
#include "core/Clock.h"

namespace lumora {

namespace {
class SystemClock final : public Clock {
 public:
  Instant now() const override { return Instant::fromDateTime(QDateTime::currentDateTimeUtc()); }
};
}  // namespace

Clock& Clock::system() {
  static SystemClock clock;
  return clock;
}

}  // namespace lumora
