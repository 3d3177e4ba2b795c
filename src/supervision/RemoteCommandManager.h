#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>

namespace lumora {

class BackendClient;
class RealtimeChannel;
class RealtimeClient;

// The booth's end of remote supervision: it keeps the start of the supervision
// session, pushes the booth's status every 5 s and listens, for the signed-in
// account, to the commands the operator's dashboard inserts. A command runs
// only when its row is pending, belongs to this account and addresses this
// booth or every booth; each one handed to the executor is marked "executed".
class RemoteCommandManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QDateTime sessionStartedAt READ sessionStartedAt NOTIFY sessionStartedAtChanged)

 public:
  struct Collaborators {
    Scheduler& scheduler;
    Clock& clock;
    // Pushes one status snapshot; called by the 5 s broadcast.
    std::function<void()> broadcastStatus;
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
    // Runs one command; always called on the main thread, one at a time.
    std::function<void(const QString& action, const std::optional<QJsonValue>& payload)> executeCommand;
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

  static constexpr std::chrono::milliseconds statusInterval{5'000};

 signals:
  void sessionStartedAtChanged();

 private:
  void listenForCommands();
  void dropChannel();
  void received(quint64 generation, const QJsonObject& row);
  // Takes the next waiting row once the previous row's mark has come back.
  void handleNext();
  // Whether `row` is a pending command of this account for this booth.
  bool accepts(const QJsonObject& row) const;

  Collaborators c_;
  QDateTime sessionStartedAt_;
  Scheduler::TaskId statusTimer_ = 0;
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
