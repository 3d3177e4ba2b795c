#pragma once

#include "core/Scheduler.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace lumora {

class RealtimeClient;

// One channel of the realtime client: its INSERT feeds are registered before
// it subscribes; it counts as live once the service says it is subscribed to
// the database's changes. A join that fails or goes unanswered for 10 s is
// tried again after 1, 2, 5 and 10 s, then every 10 s, except when the service
// refuses it outright; a channel ended for an expired token is joined again
// once the session is renewed.
class RealtimeChannel : public QObject {
  Q_OBJECT

 public:
  enum class State { closed, joining, joined, leaving, errored };

  const QString& name() const { return name_; }
  QString topic() const { return QStringLiteral("realtime:") + name_; }
  State state() const { return state_; }
  // Joined and receiving the feeds' rows.
  bool isLive() const { return live_; }

  // Registers a feed of the rows inserted into `schema`.`table` that pass
  // `filter` ("column=eq.value", empty for every row); only before subscribe().
  void onInsert(const QString& schema, const QString& table, const QString& filter);
  void subscribe();
  void unsubscribe();

  // The join refusals that no later try would change.
  static bool isFinalRefusal(const QString& reason);

 signals:
  void subscribed();
  // Every failed try reports; the channel tries again unless the reason is final.
  void subscriptionFailed(const QString& reason);
  // One inserted row of one of the feeds, as the service sent it.
  void inserted(const QJsonObject& record);

 private:
  friend class RealtimeClient;

  struct Feed {
    QString schema;
    QString table;
    QString filter;
    std::optional<qint64> id;  // the service's id for it, from the join's answer
  };

  RealtimeChannel(RealtimeClient& client, Scheduler& scheduler, QString name);

  void join();
  void sendJoin(const QString& token);
  void joined(const QJsonObject& response);
  void fail(const QString& reason, bool retry);
  void rejoinLater();
  void rejoinWithRenewedToken();
  void socketOpened();
  void socketClosed();
  void tokenRenewed(const QString& token);
  // False when the event is none the channel knows.
  bool handle(const QString& event, const QJsonObject& payload, const QString& ref, const QString& joinRef);
  void deliver(const QJsonObject& payload);
  void cancelTimers();

  RealtimeClient& client_;
  Scheduler& scheduler_;
  QString name_;
  QList<Feed> feeds_;
  State state_ = State::closed;
  bool wanted_ = false;  // subscribed and not since unsubscribed
  bool live_ = false;
  bool tokenExpired_ = false;
  QString joinRef_;
  QString leaveRef_;
  quint64 attempt_ = 0;  // each join try's own number; a late step of an earlier one does nothing
  int retries_ = 0;
  Scheduler::TaskId joinTimer_ = 0;
  Scheduler::TaskId rejoinTimer_ = 0;
};

}  // namespace lumora
