#pragma once

#include "core/Scheduler.h"
#include "core/UuidSource.h"

#include <QObject>

namespace lumora {

// The lead-capture gate every party shares: closed while the current guest has
// not sent the event's lead form, open otherwise. Each lead session has its
// own identifier, which the form's link carries and the designs are filed under.
class LeadSessionManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isUnlocked READ isUnlocked WRITE setIsUnlocked NOTIFY isUnlockedChanged)
  Q_PROPERTY(QString currentSessionID READ currentSessionID NOTIFY currentSessionIDChanged)

 public:
  LeadSessionManager(Scheduler& scheduler, UuidSource& uuids, QObject* parent = nullptr);

  static LeadSessionManager& shared();

  bool isUnlocked() const { return isUnlocked_; }
  void setIsUnlocked(bool unlocked);
  QString currentSessionID() const { return currentSessionID_; }

  // On the next turn of the main loop: with lead capture on, closes the gate
  // under a new session; with it off, opens the gate.
  void resetSession(bool isEnabled);
  // A lead arrived for `sessionID`: the gate opens when it is the current one.
  void leadReceived(const QString& sessionID);

 signals:
  void isUnlockedChanged();
  void currentSessionIDChanged();

 private:
  Scheduler& scheduler_;
  UuidSource& uuids_;
  bool isUnlocked_ = false;
  QString currentSessionID_;
};

}  // namespace lumora
