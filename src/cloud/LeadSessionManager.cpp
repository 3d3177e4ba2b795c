#include "cloud/LeadSessionManager.h"

#include <QPointer>

namespace lumora {

LeadSessionManager& LeadSessionManager::shared() {
  static LeadSessionManager manager(Scheduler::shared(), UuidSource::random());
  return manager;
}

LeadSessionManager::LeadSessionManager(Scheduler& scheduler, UuidSource& uuids, QObject* parent)
    : QObject(parent), scheduler_(scheduler), uuids_(uuids), currentSessionID_(uuidText(uuids.next())) {}

void LeadSessionManager::setIsUnlocked(bool unlocked) {
  if (isUnlocked_ == unlocked) return;
  isUnlocked_ = unlocked;
  emit isUnlockedChanged();
}

void LeadSessionManager::resetSession(bool isEnabled) {
  scheduler_.after(Scheduler::Duration(0), [self = QPointer<LeadSessionManager>(this), isEnabled] {
    if (!self) return;
    if (!isEnabled) {
      self->setIsUnlocked(true);
      return;
    }
    self->setIsUnlocked(false);
    self->currentSessionID_ = uuidText(self->uuids_.next());
    emit self->currentSessionIDChanged();
  });
}

void LeadSessionManager::leadReceived(const QString& sessionID) {
  if (sessionID == currentSessionID_) setIsUnlocked(true);
}

}  // namespace lumora
