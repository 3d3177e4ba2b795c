#pragma once

#include "core/Scheduler.h"
#include "core/UuidSource.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

namespace lumora {

class RealtimeChannel;
class RealtimeClient;

// The lead-capture gate every party shares: closed while the current guest has
// not sent the event's lead form, open otherwise. Each lead session has its
// own identifier, which the form's link carries and the designs are filed under.
// The backend tells the booth of each lead row inserted for the session it
// listens to; the first one opens the gate. A row inserted while the channel
// was down is never told: every join asks once for a row already there.
class LeadSessionManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isUnlocked READ isUnlocked WRITE setIsUnlocked NOTIFY isUnlockedChanged)
  Q_PROPERTY(QString currentSessionID READ currentSessionID NOTIFY currentSessionIDChanged)

 public:
  // Without a realtime client nothing listens: only the bypass opens the gate.
  LeadSessionManager(Scheduler& scheduler, UuidSource& uuids, QObject* parent = nullptr);
  LeadSessionManager(Scheduler& scheduler, UuidSource& uuids, RealtimeClient* realtime, QObject* parent = nullptr);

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
  // The listener of one session: a later session's listener bumps the
  // generation, and a row reaching an older one does nothing.
  struct Listener {
    quint64 generation = 0;
    QString sessionID;
    bool done = true;
  };

  void listenForCurrentSession();
  void leadInserted(quint64 generation, const QJsonObject& record);
  void askForEarlierLead(quint64 generation);
  void dropChannel();

  Scheduler& scheduler_;
  UuidSource& uuids_;
  RealtimeClient* realtime_ = nullptr;
  bool isUnlocked_ = false;
  QString currentSessionID_;
  QPointer<RealtimeChannel> realtimeChannel_;
  Listener listener_;
};

}  // namespace lumora
