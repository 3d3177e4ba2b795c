#pragma once

#include <QString>

#include <functional>

namespace lumora {

// Turns the two ways the process can die into reports. An uncaught C++
// exception is reported at once through `report` (which may block briefly)
// before the process aborts. A fatal signal leaves only a marker file, since
// nothing else is safe inside a signal handler; the next launch reports it.
class CrashGuard {
 public:
  using Report = std::function<void(const QString& reason)>;

  static void install(const QString& markerPath, Report report);
  // Reports and removes a marker left by a fatal signal of an earlier run.
  static void reportPreviousFatalSignal(const QString& markerPath, const Report& report);
};

}  // namespace lumora
