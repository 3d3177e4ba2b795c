#pragma once

#include "cloud/backend/BackendClient.h"
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "core/UnexpectedEnd.h"
#include "core/UnexpectedEndLedger.h"
#include "core/UserDefaults.h"
#include "devices/canon/CameraAlerts.h"
#include "settings/MonitoringConfig.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace lumora {

// Push alerts to the operator's ntfy topic and the monitoring heartbeat. Each
// report reads the monitoring configuration when it is made and posts one
// message (title, priority and one tag in headers, the body as text) without
// waiting; a push the server did not take is logged with the reason.
class MonitoringManager : public QObject, public CameraAlerts {
  Q_OBJECT

 public:
  enum class CaptureType { photo, gif, boomerang, video, guestbook };
  Q_ENUM(CaptureType)

  struct Collaborators {
    Scheduler& scheduler;
    QNetworkAccessManager& network;
    // Called only on this object's thread: the settings it reads belong there.
    std::function<MonitoringConfig()> config;
    // Sends one heartbeat row (sendHeartbeatRow in the application).
    std::function<void()> sendHeartbeat;
    // The booth's readable name in the reports; empty when it has none.
    std::function<QString()> deviceName = {};
    // The topic set-up: the account's `users` row, the store of the monitoring
    // configuration, the remembered user and the operator's default push server
    // (empty when none is configured).
    BackendClient* backend = nullptr;
    std::function<void(const MonitoringConfig&)> storeConfig = {};
    UserDefaults* defaults = nullptr;
    QString defaultServerURL = {};
    // When an unexpected restart was last reported; the system's clock when none.
    Clock* clock = nullptr;
  };

  // The push server's answer to a push.
  struct ServerAnswer {
    int status = 0;   // 0 when no HTTP answer came
    QByteArray body;  // only from a reply without error
    QString error;    // the transport's or the server's error, empty on success
  };
  // Why a push did not reach its topic, or empty when it did: none is a push
  // that could not leave (no valid server address).
  static QString failureOf(const std::optional<ServerAnswer>& answer);

  static inline const QString configuredUserKey = QStringLiteral("ntfyConfiguredForUserID");

  explicit MonitoringManager(Collaborators collaborators, QObject* parent = nullptr);
  ~MonitoringManager() override;

  // The settings store's monitoring configuration; the heartbeat row goes to
  // the booth's backend.
  static MonitoringManager& shared();

  // Any thread; the asynchronous reports hop to this object's thread.
  void reportCapture(CaptureType type, const QString& eventName);
  // One rule for every unexpected end (a crash, a kill, a freeze): at most one
  // push per unexpectedEndQuiet, naming this end's kind and counting the ends
  // since the last push, since a booth that crashes at start would otherwise
  // push at every relaunch. Waits for the server's answer (requestTimeout of
  // crashRequestTimeout), at most crashMaxWait: the booth may be about to end.
  // Only on this object's thread, which owns the store keeping the count: false
  // elsewhere, with nothing sent, and the next run reports it. Without the
  // settings store each end pushes.
  // The end is counted, by kind, in the settings store first (see
  // UnexpectedEndLedger), then told with the others as reportUntoldEnds does.
  bool reportUnexpectedEnd(const UnexpectedEnd& end, const QString& eventName);
  // Pushes the ends counted since the last push, once the quiet period is
  // over: the latest one's kind, how many in all and how many of each kind.
  // Same thread and wait as reportUnexpectedEnd.
  bool reportUntoldEnds(const QString& eventName);
  static constexpr std::chrono::seconds unexpectedEndQuiet{600};
  static constexpr std::chrono::minutes maximumHeartbeatInterval{30};
  static inline const QString unexpectedEndReportedAtKey = QStringLiteral("unexpectedEndReportedAt");
  void reportCameraDisconnect(const QString& eventName) override;
  void reportCameraRepairFailed(const QString& eventName) override;
  // `scenario` and `action` are the display names the guests saw.
  void reportRecovery(const QString& scenario, bool success, const QString& eventName);
  void reportRecoveryMenuAction(const QString& action, const QString& eventName);
  void reportOrganizerAlert(const QString& eventName);
  void reportAccountSessionEnded(const QString& eventName);

  // Sends whatever the switches say, as long as a server is set; `done` gets
  // the server's answer, or none when nothing could be sent.
  void sendTestNotification(std::function<void(const std::optional<ServerAnswer>&)> done = {});

  // Points the push alerts at the default server and the account's topic,
  // shared by all its booths through its `users` row; one is made and stored
  // there when the account has none. Nothing happens when the booth is
  // configured for `userID` already; a failed read changes nothing.
  void autoConfigureIfNeeded(const QString& userID);
  // "lumora-" and 18 lowercase hex digits from the system's secure generator.
  static QString generateNtfyTopic();
  // The topic with its middle hidden: anyone who knows it reads the pushes.
  static QString maskedTopic(const QString& topic);

  // Replaces the heartbeat: when monitoring and the heartbeat are on, one is
  // sent now and then every heartbeatIntervalMinutes brought into 1 to 30.
  void startHeartbeat();
  void stopHeartbeat();

  // Reads the configuration again for the reports made on other threads; the
  // settings store's change signal calls it. Any thread.
  void refreshConfig();

  // What the booth sends for its row of the backend table booth_heartbeat; a
  // server-side job alerts the operator when it grows old.
  struct HeartbeatRow {
    QString boothKey;  // the booth's own identity: the backend finds its row by it
    QString boothID;   // the host name; "lumora-unknown" when empty
    QString eventName;
    QString appVersion;  // "?" when empty
  };
  // Sends `row` through the backend's send_heartbeat() with its public key
  // alone, without waiting for the answer; the backend stamps its own time.
  // Nothing is sent without a backend address or key.
  static void sendHeartbeatRow(BackendClient& backend, const HeartbeatRow& row);

  static constexpr std::chrono::milliseconds requestTimeout{60'000};
  static constexpr std::chrono::milliseconds crashRequestTimeout{3'000};
  static constexpr std::chrono::milliseconds crashMaxWait{4'000};

 private:
  struct Push {
    QString title;
    QString body;
    int priority = 3;
    QString tag;
  };

  // Posts when monitoring and the report's own switch are both on.
  void postWhenOn(bool MonitoringConfig::*alertSwitch, const Push& push);
  // When the last push left: none before the first, and no minutes when the
  // clock went back since.
  struct LastPush {
    bool happened = false;
    std::optional<qint64> minutesAgo;
  };
  // None while the quiet period since the last push goes on; otherwise starts
  // a new one and says when the last push left.
  std::optional<LastPush> quietPeriodOver();
  Push unexpectedEndPush(const UnexpectedEndLedger::Untold& ends, const LastPush& last, const QString& eventName) const;
  void post(const Push& push);
  // Posts now, on this thread, and hands the answer to `done`; false when
  // there is no valid server address. A push that fails is logged with why.
  bool postNow(const Push& push, std::function<void(const ServerAnswer&)> done);
  // Posts and waits for the answer, at most crashMaxWait.
  void postAndWait(const Push& push);
  void applyTopic(const QString& userID, const QString& topic);
  QString hostName() const;
  // Fresh on this object's thread; elsewhere the copy last read here, since a
  // crash on another thread must not wait for a main thread that may be the
  // one failing.
  MonitoringConfig currentConfig();

  Collaborators c_;
  QMutex configMutex_;
  MonitoringConfig configSnapshot_;
  Scheduler::TaskId heartbeatTimer_ = 0;
};

}  // namespace lumora
