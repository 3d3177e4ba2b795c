#pragma once

#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "devices/canon/CanonSetting.h"
#include "platform/power/PowerControl.h"
#include "settings/AppSettings.h"
#include "supervision/BoothActivity.h"
#include "supervision/CommandOutcome.h"
#include "supervision/MonitoringManager.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace lumora {

class ArduinoController;
class LeadSessionManager;
class RecoveryManager;

// Turns one operator command into an action on this booth. Most commands only
// post a notification that the root view, the home screen or the Canon
// controller carries out; the others change one field of the active event per
// write or call the hardware directly. Each says whether it was carried out,
// or why not, for the channel to write on the command's row.
//
// The home screen's commands run only while home is on screen: a recovery and
// a lock or unlock wait for it (up to homeWaitLimit, then refused), a session
// start is refused at once; a recovery and a session start are refused while
// a camera recovery runs.
class RemoteCommandExecutor : public QObject {
  Q_OBJECT

 public:
  struct Collaborators {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    AppSettings& settings;
    UserDefaults& defaults;
    LeadSessionManager& leads;
    ArduinoController& arduino;
    std::function<bool()> isPaused;
    std::function<void()> endPause;
    // Today's date for a scheduled shutdown time.
    Clock& clock;
    // Restarts or switches off the computer itself.
    power::PowerControl& computer;
    // Writes an event's print count and limit to its backend row; not awaited.
    std::function<void(const QString& eventID, qint64 printCount, qint64 printLimit)> syncPrintCount;
    std::function<void()> retryFailedUploads;
    // Whether the watchdog's service runs, which relaunches a booth that ends.
    std::function<bool()> watchdogActive;
    // Marks this run clean and ends the process for the watchdog to relaunch.
    std::function<void()> restartThroughWatchdog;
    // Camera power cut now, computer off a few seconds later.
    std::function<void()> executeFullShutdown;
    // Photographs the booth's screen into supervision storage; not awaited.
    std::function<void()> captureScreen;
    std::function<void()> startHeartbeat;
    std::function<void()> stopHeartbeat;
    // Pushes a test message; `done` gets the server's answer, or none when
    // nothing could be sent.
    std::function<void(std::function<void(const std::optional<MonitoringManager::ServerAnswer>&)> done)>
        sendTestNotification;
    // Starts a new instance and quits once it runs; false when it could not
    // start. Set by the application, which knows how it was started.
    std::function<bool()> relaunch{};
    // Where the booth stands; unknown when none is given, so that a booth
    // that was never followed refuses what needs home rather than run it
    // behind a guest's back. Call boothActivityChanged() whenever it may
    // have changed.
    std::function<BoothActivity()> boothActivity{};
  };

  // What a command that the home screen carries out does away from it.
  struct HomeRule {
    bool waitsForHome;    // waits up to homeWaitLimit; refused at once otherwise
    bool duringRecovery;  // runs while a camera recovery runs at home
  };

  // How long a command waits for the home screen before it is refused: about
  // the longest visit a guest makes.
  static constexpr std::chrono::minutes homeWaitLimit{10};
  // The longest text a settings command stores.
  static constexpr qsizetype maximumTextLength = 255;

  explicit RemoteCommandExecutor(Collaborators collaborators, QObject* parent = nullptr);

  // The application's services (wired where every subsystem is linked).
  static RemoteCommandExecutor& shared();

  // `payload` is the row's payload as received (a JSON null stays null), none
  // when the row had no payload. Names match exactly; an unknown one is logged
  // and refused, as is a command missing a key it needs or given a value it
  // cannot use. A command that goes on after this call hands its final
  // outcome to `settle`.
  CommandOutcome execute(const QString& action, const std::optional<QJsonValue>& payload,
                         CommandOutcome::Settle settle = {});

  // The payload's keys read loosely: a key that is missing or of another kind
  // reads as absent.
  class Payload {
   public:
    explicit Payload(const std::optional<QJsonValue>& payload);

    std::optional<int> integer(const QString& key) const;
    std::optional<double> floating(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    bool contains(const QString& key) const { return map_.contains(key); }
    QJsonValue value(const QString& key) const { return map_.value(key); }

   private:
    QJsonObject map_;
  };

  // The names the executor knows, in no particular order.
  static QStringList commandNames();

  void setRelaunch(std::function<bool()> relaunch);
  // Reads where the booth stands from its router and recovery runner, and
  // follows their changes.
  void followBooth(const AppRouter& router, const RecoveryManager& recovery);

  // Where the booth stands may have changed: the commands waiting for the
  // home screen are looked at again on the next turn of the main loop.
  void boothActivityChanged();

 private:
  struct Call {
    QString action;
    Payload payload;
    CommandOutcome::Settle settle;
    CommandOutcome outcome;
    // The value of a key the command cannot do without; when it is absent the
    // command does nothing, is refused, and one line names the command and the key.
    template <class T>
    std::optional<T> require(std::optional<T> value, const QString& key);
    // The value of a key the command may go without: absent is fine, but a
    // key that is there and does not read refuses the command.
    template <class T>
    std::optional<T> optional(std::optional<T> value, const QString& key);
    // A text to store: refused when longer than maximumTextLength.
    std::optional<QString> storable(std::optional<QString> text);
    // The first reason given stands.
    void refuse(const QString& reason);
  };
  using Handler = void (*)(RemoteCommandExecutor&, Call&);
  static const QHash<QString, Handler>& commands();

  struct Waiting {
    quint64 serial;
    QString action;
    HomeRule rule;
    std::function<void()> run;
    CommandOutcome::Settle settle;
    Scheduler::TaskId deadline = 0;
  };
  // Runs `run` when the booth is at rest, else waits or refuses as `rule` says.
  void atHome(Call& call, HomeRule rule, std::function<void()> run);
  // A camera command's notification, once home shows.
  void postAtHome(Call& call, const QString& name);
  void lookAtWaitingCommands();
  // Ends a waiting command: carried out, or refused with `reason`.
  void endWaiting(quint64 serial, const std::optional<QString>& reason);
  BoothActivity activity() const;
  void startSession(Call& call);
  void testPush(Call& call);

  void setCameraSetting(Call& call, int propID, const QList<CanonSetting>& table);
  void restartApp();
  void scheduleShutdown(Call& call);
  // Today at the "HH:mm" in `text`, local time; none when it does not read.
  std::optional<Instant> todayAt(const QString& text) const;
  // Whether the controller's serial link is there; the command is refused otherwise.
  bool linkedController(Call& call);
  // Stores one text field of the active event from the command's single key.
  void setConfigText(Call& call, const QString& key, QString EventConfig::*field);
  void setMonitoringServer(Call& call);
  // Sets the switch that `type` names in `switches` to the payload's "enabled".
  void toggleMonitoring(Call& call, const QList<std::pair<QString, bool MonitoringConfig::*>>& switches);
  void setHeartbeat(Call& call);

  // Runs `step` after the current turn of the main loop.
  void deferred(std::function<void()> step);
  void post(const QString& name, const QVariantMap& payload = {});
  void changeConfig(const std::function<void(EventConfig&)>& change);
  // Reads the monitoring settings, changes them and stores the whole value back.
  void changeMonitoring(const std::function<void(MonitoringConfig&)>& change);

  Collaborators c_;
  QList<Waiting> waiting_;
  quint64 lastWaitingSerial_ = 0;
  bool lookScheduled_ = false;
};

}  // namespace lumora
