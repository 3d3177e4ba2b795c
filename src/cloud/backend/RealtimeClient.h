#pragma once

#include "core/Scheduler.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QJsonObject;
class QWebSocket;

namespace lumora {

class BackendClient;
class RealtimeChannel;

// The backend's realtime service over one WebSocket (channel protocol 1.0.0),
// built to stay up for days: a heartbeat every 25 s, a socket whose heartbeat
// went unanswered is closed, and a lost socket comes back after 1, 2, 5 and
// 10 s, then every 10 s, rejoining every channel that still wants to be joined.
// Renewed tokens reach the joined channels. Lives on the main thread.
class RealtimeClient : public QObject {
  Q_OBJECT

 public:
  static constexpr Scheduler::Duration heartbeatInterval{25'000};
  static constexpr Scheduler::Duration joinTimeout{10'000};
  static constexpr Scheduler::Duration openTimeout{10'000};
  // A frame beyond this closes the socket.
  static constexpr qint64 maxFrameBytes = 1024 * 1024;
  // The wait before the given retry (0 for the first) of a socket or a join.
  static Scheduler::Duration retryDelay(int attempt);

  RealtimeClient(BackendClient& backend, Scheduler& scheduler, QObject* parent = nullptr);
  ~RealtimeClient() override;

  BackendClient& backend() const { return backend_; }
  // The socket's address; its query holds the public key and is never logged.
  QUrl socketUrl() const;
  bool isConnected() const { return connected_; }
  bool isOpening() const { return opening_; }
  // A heartbeat was sent and its answer has not come yet.
  bool isAwaitingHeartbeat() const { return !pendingHeartbeat_.isEmpty(); }

  // A new channel on topic "realtime:<name>", owned by the client. A channel
  // already there on that topic is left and removed first, so no row is
  // delivered twice.
  RealtimeChannel* channel(const QString& name);
  // Leaves the channel if it is joined and forgets it.
  void removeChannel(RealtimeChannel* channel);
  QList<RealtimeChannel*> channels() const;

 signals:
  void connectedChanged();

 private:
  friend class RealtimeChannel;

  // Opens the socket unless it is open or opening.
  void ensureConnected();
  // The socket, made on the first connection: making one sets up the TLS
  // library, which a booth with no channel to join never needs.
  QWebSocket& socket();
  void open();
  void opened();
  void closed();
  void receive(const QString& text);
  void heartbeat();
  void sessionChanged();
  QString nextRef();
  void push(const QString& topic, const QString& event, const QJsonObject& payload, const QString& ref,
            const QString& joinRef);
  // The token a join or a renewal carries: the session's, renewed first when
  // it runs out soon, or the public key alone without one.
  void withAccessToken(std::function<void(const QString& token)> use);
  void renewSession(std::function<void(bool renewed)> done);
  // Logs the first dropped frame of each kind on a connection.
  void dropped(const QString& kind);

  BackendClient& backend_;
  Scheduler& scheduler_;
  std::unique_ptr<QWebSocket> socket_;
  QList<QPointer<RealtimeChannel>> channels_;
  bool connected_ = false;
  bool opening_ = false;
  int reconnectAttempts_ = 0;
  quint64 ref_ = 0;
  QString pendingHeartbeat_;
  Scheduler::TaskId heartbeatTimer_ = 0;
  Scheduler::TaskId openTimer_ = 0;
  Scheduler::TaskId reconnectTimer_ = 0;
  QSet<QString> droppedKinds_;
  int sessionObserver_ = 0;
};

}  // namespace lumora
