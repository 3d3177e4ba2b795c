#include "supervision/RemoteCommandManager.h"

#include "core/Log.h"

namespace lumora {

RemoteCommandManager& RemoteCommandManager::shared() {
  static RemoteCommandManager manager(
      {Scheduler::shared(), Clock::system(),
       [] { logLine(QStringLiteral("🚀 [Remote] pushStatus() annulé — currentUserID est nil")); }});
  return manager;
}

RemoteCommandManager::RemoteCommandManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), sessionStartedAt_(c_.clock.now().toDateTime()) {}

RemoteCommandManager::~RemoteCommandManager() {
  c_.scheduler.cancel(statusTimer_);
}

void RemoteCommandManager::startListening() {
  const QDateTime now = c_.clock.now().toDateTime();
  if (now != sessionStartedAt_) {
    sessionStartedAt_ = now;
    emit sessionStartedAtChanged();
  }
  c_.scheduler.cancel(statusTimer_);
  statusTimer_ = c_.scheduler.every(statusInterval, [send = c_.broadcastStatus] { send(); });
  // Only a backend account can receive commands, and the booth has none yet.
  logLine(QStringLiteral("🚀 [Remote] listenForCommands() annulé — currentUserID est nil"));
}

}  // namespace lumora
