#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "supervision/BoothStatusPayload.h"
#include "supervision/CommandOutcome.h"
#include "supervision/SystemMonitor.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace lumora {

class AppSettings;
class BackendClient;
class RealtimeChannel;
class RealtimeClient;

// The booth's end of remote supervision: it keeps the start of the supervision
// session, pushes the booth's status every 5 s and listens, for the signed-in
// account, to the commands the operator's dashboard inserts. A command runs
// only when its row is pending, belongs to this account and addresses this
// booth or every booth; each one handed to the executor is marked "executed",
// or "failed" with the executor's reason. A command that waits keeps its row
// "pending" with the reason it waits, and the rows after it go on; its row is
// marked again when it ends.
// On request it photographs the kiosk window into supervision storage.
class RemoteCommandManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QDateTime sessionStartedAt READ sessionStartedAt NOTIFY sessionStartedAtChanged)

 public:
  struct CameraLabels {
    QString iso;
    QString shutter;
    QString aperture;
    QString whiteBalance;
  };
  struct StatusSources {
    AppSettings& settings;
    std::function<QString()> deviceName;
    std::function<float()> temperature;  // 0 without a controller
    std::function<bool()> isPaused;
    std::function<bool()> cloudOnline;
    // The local files that have a public link.
    std::function<QStringList()> uploadedMediaPaths;
    std::function<bool()> arduinoEnabled;
    // The print service's queues, in its order.
    std::function<QStringList()> printers;
    std::function<QList<DeviceItem>()> webcams;
    std::function<QList<DeviceItem>()> microphones;
    // The Canon controller's labels, whatever the photo source.
    std::function<CameraLabels()> camera;
    // The kernel's processor and memory figures.
    QString statPath = QStringLiteral("/proc/stat");
    QString meminfoPath = QStringLiteral("/proc/meminfo");
  };

  struct Collaborators {
    Scheduler& scheduler;
    Clock& clock;
    // What the status row reports besides the manager's own figures, read at each push.
    StatusSources status;
    // The public-address echoes, in the order they are asked; none leaves the address empty.
    QList<QUrl> publicIPServices;
    RealtimeClient& realtime;
    // Marks the rows executed, as the signed-in account.
    BackendClient& backend;
    // The signed-in account's id as the session holds it; none for a guest.
    // Only a UUID names a backend account.
    std::function<std::optional<QString>()> signedInUserID;
    // This booth's persistent identifier, which a command may target.
    std::function<QString()> deviceUUID;
    // Points the push alerts at the account's topic; not awaited.
    std::function<void(const QString& userID)> configureMonitoring;
    // Runs one command; always called on the main thread, one at a time. A
    // command that goes on afterwards hands its final outcome to the Settle.
    std::function<CommandOutcome(const QString& action, const std::optional<QJsonValue>& payload,
                                 CommandOutcome::Settle settle)>
        executeCommand;
  };

  explicit RemoteCommandManager(Collaborators collaborators, QObject* parent = nullptr);
  ~RemoteCommandManager() override;

  // The application's services (wired where every subsystem is linked).
  static RemoteCommandManager& shared();

  QDateTime sessionStartedAt() const { return sessionStartedAt_; }

  // Restarts supervision: a new session start time, a new status timer whose
  // first push comes one period later, a new command listener, and the push
  // topic configured for the account.
  Q_INVOKABLE void startListening();

  // The listening account: the signed-in user's id in lower case when it is a
  // UUID; none for a guest or an offline session.
  std::optional<QString> currentUserID() const;

  // The status row's payload as the booth stands now.
  BoothStatusPayload statusSnapshot() const;

  // The window the remote screenshot shows; none until the kiosk window exists.
  void setWindow(QQuickWindow* window) { window_ = window; }
  // Photographs the window at half its size into the account's supervision
  // storage, replacing this booth's previous picture; nothing without an
  // account or a window. Returns at once.
  void captureAndUploadScreen();

  static constexpr std::chrono::milliseconds statusInterval{5'000};
  static constexpr std::chrono::milliseconds publicIPTimeout{8'000};
  static constexpr std::chrono::seconds publicIPRefresh{600};

 signals:
  void sessionStartedAtChanged();
  // A status row went out and the backend answered, whatever it answered.
  void statusSent();

 private:
  void listenForCommands();
  void dropChannel();
  void received(quint64 generation, const QJsonObject& row);
  // Takes the next waiting row once the previous row's mark has come back.
  void handleNext();
  // A row whose command goes on after its call: marked once it ends, never
  // before the mark saying it waits has come back.
  struct LateRow {
    bool waitMarkInFlight = false;
    std::optional<CommandOutcome> ended;
  };
  // Writes what became of the row's command, then takes the next row.
  void report(quint64 generation, const QString& id, const CommandOutcome& outcome,
              const std::shared_ptr<LateRow>& late);
  void settled(const QString& id, const CommandOutcome& outcome, const std::shared_ptr<LateRow>& late);
  // Writes the row's status and reason; `done` runs once the backend answered.
  void mark(const QString& id, const QString& status, const std::optional<QString>& reason, std::function<void()> done);
  // Whether `row` is a pending command of this account for this booth.
  bool accepts(const QJsonObject& row) const;

  void pushStatus();
  void sendStatus();
  // Asks the echoes from `index` on until one answers an address, then `done`.
  void refreshPublicIPIfNeeded(std::function<void()> done);
  void askPublicIP(qsizetype index, std::function<void()> done);
  void uploadScreen(const QString& path, const QByteArray& jpeg);

  Collaborators c_;
  QDateTime sessionStartedAt_;
  Scheduler::TaskId statusTimer_ = 0;
  SystemMonitor sysMonitor_;
  QNetworkAccessManager network_;
  QString cachedPublicIP_;
  // When the last lookup succeeded, on the scheduler's clock.
  std::optional<Scheduler::Duration> lastPublicIPFetch_;
  // A push waits on the network; a tick that finds one running is skipped, so
  // an older snapshot never overwrites a newer row.
  bool pushing_ = false;
  // Whether the last tick found no account, which it logged.
  bool loggedNoUser_ = false;
  QPointer<QQuickWindow> window_;
  SerialQueue encoder_{QStringLiteral("com.lumora.screenshotQueue")};
  QPointer<RealtimeChannel> realtimeChannel_;
  // A later listener bumps the generation; rows and answers of an earlier one do nothing.
  quint64 generation_ = 0;
  QString listeningUserID_;
  QList<QJsonObject> waiting_;
  bool marking_ = false;
  // Row ids handed to the executor in this run: a row delivered twice runs once.
  QSet<QString> handledRowIDs_;
};

}  // namespace lumora
