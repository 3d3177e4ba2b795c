#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace lumora {

// How a run of the booth ended without its normal quit: the next run, or the
// dying one when it still can, tells the operator.
struct UnexpectedEnd {
  enum class Kind {
    fatalSignal,  // a crash the booth saw (SIGSEGV, SIGABRT...)
    exception,    // an uncaught C++ exception
    killed,       // gone without a word: SIGKILL, power loss, out of memory
    frozen,       // killed by the watchdog after its heartbeat stopped
  };
  Kind kind = Kind::killed;
  // The crash's own words ("Signal fatal: SIGSEGV"); empty for the other kinds.
  QString reason;

  friend bool operator==(const UnexpectedEnd&, const UnexpectedEnd&) = default;

  // The file that tells the next run how this one ended, beside the booth's
  // settings file: two booths with settings of their own never read each
  // other's.
  static QString markerPath(const QString& settingsFile) {
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/lumora-run-marker");
  }
  // What the watchdog writes into the marker before it kills a frozen booth.
  static inline const QByteArray frozenMarker = QByteArrayLiteral("freeze\n");
};

}  // namespace lumora
