#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>

namespace lumora {

// The application's side of the crash and freeze watchdog: a heartbeat file
// rewritten every 5 s from the main thread, so a blocked main thread shows as a
// stale file, and the stop marker written at a normal quit so the watchdog loop
// does not relaunch the booth.
class WatchdogManager : public QObject {
  Q_OBJECT

 public:
  struct Collaborators {
    Scheduler& scheduler;
    Clock& clock;
    QString heartbeatPath = defaultHeartbeatPath();
    QString sentinelPath = defaultSentinelPath();
  };

  explicit WatchdogManager(Collaborators collaborators, QObject* parent = nullptr);
  ~WatchdogManager() override;

  static WatchdogManager& shared();

  // Writes the current Unix time in whole seconds now and every 5 s after;
  // a second call replaces the timer. A write that fails is logged once, not
  // every 5 s: a stale file is what the watchdog reads as a freeze.
  void startHeartbeat();
  void stopHeartbeat();
  // Creates the empty stop marker, replacing any file there.
  void preventRestart();

  // In the user's own runtime folder, so two users or two booths on one
  // machine never read each other's heartbeat.
  static QString defaultHeartbeatPath();
  static QString defaultSentinelPath();
  static constexpr std::chrono::milliseconds heartbeatInterval{5'000};

 private:
  void writeHeartbeat();
  void write(const QString& path, const QByteArray& content);

  Collaborators c_;
  Scheduler::TaskId heartbeatTimer_ = 0;
  QSet<QString> failedPaths_;
};

}  // namespace lumora
