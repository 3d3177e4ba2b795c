#pragma once

#include <QString>

#include <functional>

namespace lumora {

// Turns the two ways the process can die into one report each. An uncaught
// C++ exception is reported at once through `report` (which may block
// briefly) before the process aborts; its marker tells the next launch that
// the crash is known. A fatal signal leaves only a marker file, since nothing
// else is safe inside a signal handler; the next launch reports it.
class CrashGuard {
 public:
  using Report = std::function<void(const QString& reason)>;

  // What the previous run's crash marker said.
  struct PreviousCrash {
    enum class Kind { none, alreadyReported, fatalSignal };
    Kind kind = Kind::none;
    QString reason;  // for a fatal signal, the report still to send
  };

  static void install(const QString& markerPath, Report report);
  // Reads and removes the marker an earlier run left.
  static PreviousCrash takePreviousCrash(const QString& markerPath);
  // The log line and report of a fatal signal of an earlier run.
  static void reportPreviousCrash(const PreviousCrash& crash, const Report& report);
};

}  // namespace lumora
