#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

namespace lumora {

// The booth's end of remote supervision: it keeps the start of the supervision
// session and pushes the booth's status every 5 s. Executed commands reach the
// application as the RemoteCommandNotification names.
class RemoteCommandManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QDateTime sessionStartedAt READ sessionStartedAt NOTIFY sessionStartedAtChanged)

 public:
  struct Collaborators {
    Scheduler& scheduler;
    Clock& clock;
    // Pushes one status snapshot; called by the 5 s broadcast.
    std::function<void()> broadcastStatus;
  };

  explicit RemoteCommandManager(Collaborators collaborators, QObject* parent = nullptr);
  ~RemoteCommandManager() override;

  // The booth has no backend account yet: each status push is cancelled with
  // its log line, and no command is listened for.
  static RemoteCommandManager& shared();

  QDateTime sessionStartedAt() const { return sessionStartedAt_; }

  // Restarts supervision: a new session start time and a new status timer,
  // whose first push comes one period later.
  Q_INVOKABLE void startListening();

  static constexpr std::chrono::milliseconds statusInterval{5'000};

 signals:
  void sessionStartedAtChanged();

 private:
  Collaborators c_;
  QDateTime sessionStartedAt_;
  Scheduler::TaskId statusTimer_ = 0;
};

}  // namespace lumora
