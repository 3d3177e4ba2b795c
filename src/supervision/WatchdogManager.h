#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "platform/launchagent/CommandRunner.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace lumora {

// The crash and freeze watchdog. The booth rewrites a heartbeat file every 5 s
// from its main thread, so a blocked main thread shows as a stale file, and
// leaves a stop marker at a normal quit. A loop outside the booth, kept running
// by the user's service manager, relaunches a booth that has gone and kills and
// relaunches one whose heartbeat stopped.
class WatchdogManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isInstalled READ isInstalled NOTIFY isInstalledChanged)
  Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)

 public:
  static inline const QString label = QStringLiteral("ch.lumora.app.watchdog");
  static constexpr std::chrono::seconds freezeThreshold{30};
  static constexpr std::chrono::milliseconds heartbeatInterval{5'000};
  // The exit status of a run that ends for the loop to relaunch it.
  static constexpr int relaunchStatus = 1;

  struct Collaborators {
    Scheduler& scheduler;
    Clock& clock;
    QString heartbeatPath = defaultHeartbeatPath();
    QString sentinelPath = defaultSentinelPath();
    launchagent::CommandRunner* runner = nullptr;
    QString unitFolder = defaultUnitFolder();
    // The loop script; the log lives in the user's state folder, where no other
    // account can plant a link at its path.
    QString scriptPath = defaultScriptPath();
    QString logPath = defaultLogPath();
    // The booth's process name and what starts it again.
    QString processName{};
    QStringList launchCommand{};
    // The booth's run marker, which the loop marks before it kills a frozen
    // booth, and the booth's own log file, for the loop's lines where no
    // journal runs. None when empty.
    QString runMarkerPath{};
    QString boothLogPath{};
    // Runs the service manager's slow calls away from the main thread.
    std::function<void(std::function<void()>)> inBackground{};
    // Marks this run clean before the process ends for a relaunch.
    std::function<void()> prepareForRelaunch{};
  };

  explicit WatchdogManager(Collaborators collaborators, QObject* parent = nullptr);
  ~WatchdogManager() override;

  static WatchdogManager& shared();

  bool isInstalled() const { return isInstalled_; }
  bool isActive() const { return isActive_; }
  QString logPath() const { return c_.logPath; }
  QString unitPath() const;

  // Writes the current Unix time in whole seconds now and every 5 s after;
  // a second call replaces the timer. A write that fails is logged once, not
  // every 5 s: a stale file is what the watchdog reads as a freeze.
  void startHeartbeat();
  void stopHeartbeat();
  // Creates the empty stop marker, replacing any file there.
  void preventRestart();

  // Installed: the unit file exists; active: the service manager runs it.
  void refresh();
  // The same, asked away from the main thread; the flags change on it later.
  void refreshInBackground();
  // Writes the loop and its unit, then enables and starts the unit in the
  // background and refreshes. The error text when a file could not be
  // written; nothing is enabled then.
  std::optional<QString> install();
  // Stops and disables the unit, deletes its files, then refreshes.
  void uninstall();
  // Marks this run clean and ends it with status 1, for the loop to relaunch.
  [[noreturn]] void triggerRestart();

  void setRelaunchPreparation(std::function<void()> prepare);

  // In the user's own runtime folder, so two users or two booths on one
  // machine never read each other's heartbeat.
  static QString defaultHeartbeatPath();
  static QString defaultSentinelPath();
  static QString defaultUnitFolder();
  static QString defaultScriptPath();
  static QString defaultLogPath();
  // The launcher named by the "watchdogLaunchCommand" setting (a kiosk
  // session's, say), else the start script that started this booth, else the
  // booth's own program; the booth's arguments follow.
  static QStringList defaultLaunchCommand();
  // `program` with its `arguments`, through `startScript` when that names the
  // start script that started this booth.
  static QStringList launchCommandFor(const QString& program, const QStringList& arguments, const QString& startScript);
  static inline const QString launchCommandKey = QStringLiteral("watchdogLaunchCommand");
  // The variables the booth runs with that the service passes on to what it
  // starts, with their values: "" for one that was unset.
  static QList<QPair<QString, QString>> unitEnvironment();

 signals:
  void isInstalledChanged();
  void isActiveChanged();

 private:
  void writeHeartbeat();
  void write(const QString& path, const QByteArray& content);
  std::optional<QString> writeFiles();
  void runInBackgroundThenRefresh(std::function<void()> work);
  launchagent::CommandResult systemctl(const QStringList& arguments);
  bool unitRunning();
  void setInstalled(bool installed);
  void setActive(bool active);

  Collaborators c_;
  Scheduler::TaskId heartbeatTimer_ = 0;
  QSet<QString> failedPaths_;
  bool isInstalled_ = false;
  bool isActive_ = false;
};

}  // namespace lumora
