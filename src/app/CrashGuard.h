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

  // Reads what the previous run left at `markerPath` and hands an unexpected
  // end to `count` before anything else can end this run (a crash as it starts
  // would otherwise lose it); then marks this run as running in its place and
  // catches its fatal signals and uncaught exceptions.
  using Count = std::function<void(const UnexpectedEnd& end)>;
  static std::optional<UnexpectedEnd> start(const QString& markerPath, const Count& count = {});
  static void setExceptionReport(Report report);
  // This run ends on purpose (a quit, a relaunch): the next run finds no marker.
  static void markCleanEnd();
  // A relaunch that did not happen: this run goes on and is watched again.
  static void markRunning();
  // Runs `ending` (the booth's devices and services ending) as part of the
  // run: a crash or a kill while they end is an end the next run tells, even
  // after the quit marked the run clean.
  static void whileEnding(const std::function<void()>& ending);
  static bool endsClean();

  // Reads and removes the marker an earlier run left; none after a clean end
  // or a crash reported as it happened.
  static std::optional<UnexpectedEnd> takePreviousEnd(const QString& markerPath);
  // The same, leaving the marker in place.
  static std::optional<UnexpectedEnd> previousEnd(const QString& markerPath);
};

}  // namespace lumora
