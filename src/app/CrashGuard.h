#pragma once

#include "core/UnexpectedEnd.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// Tells the next run how this one ended. From the first moments of `main`, a
// marker file says "running"; a fatal signal writes its number there (nothing
// else is safe inside a signal handler), an uncaught exception its text, the
// watchdog "freeze" before it kills a frozen booth, and a quit or a relaunch
// removes it. A marker left as "running" is an end nobody saw: a kill, a power
// loss. So a crash while the booth starts is known like any other.
class CrashGuard {
 public:
  // Called with the text of an uncaught exception before the process ends;
  // true when it was reported then, so the next run sends nothing more.
  using Report = std::function<bool(const QString& reason)>;

  // Reads and removes what the previous run left at `markerPath`, then marks
  // this run as running and catches its fatal signals and uncaught exceptions.
  static std::optional<UnexpectedEnd> start(const QString& markerPath);
  static void setExceptionReport(Report report);
  // This run ends on purpose (a quit, a relaunch): the next run finds no marker.
  static void markCleanEnd();
  // A relaunch that did not happen: this run goes on and is watched again.
  static void markRunning();

  // Reads and removes the marker an earlier run left; none after a clean end
  // or a crash reported as it happened.
  static std::optional<UnexpectedEnd> takePreviousEnd(const QString& markerPath);
};

}  // namespace lumora
