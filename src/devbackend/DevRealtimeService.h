#pragma once

#include "devbackend/DevBackendSettings.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QAbstractHttpServer;
class QWebSocket;

namespace lumora::dev {

class DevAuthService;

// /realtime/v1/websocket: the realtime service's channel protocol in both its
// forms (1.0.0 JSON objects, 2.0.0 JSON arrays), with postgres_changes INSERT
// feeds filtered on the server by `eq` and by who owns the row. Rows reach a
// channel only from its subscription on. Tests steer it: they drop sockets,
// refuse or ignore joins, hold replies back, skip heartbeat replies, send
// frames of their own and move the clock the tokens are checked against.
class DevRealtimeService : public QObject {
  Q_OBJECT

 public:
  static inline const QString path = QStringLiteral("/realtime/v1/websocket");
  // The postgres_changes bindings one join may ask for.
  static constexpr qsizetype maxBindingsPerJoin = 100;

  DevRealtimeService(QAbstractHttpServer& server, DevBackendStore& store, const DevBackendSettings& settings,
                     const DevAuthService& auth, QObject* parent = nullptr);
  ~DevRealtimeService() override;

  // The HTTP answer refusing a WebSocket upgrade, none when it is accepted:
  // the gateway's key rules, a known protocol version and the one path.
  std::optional<DevResponse> admit(const DevRequest& request) const;
  // Sends the rows inserted since the last look to the channels listening for them.
  void publishNewRows();

  // ---- steering by tests
  void dropConnections();
  // The next `times` joins are answered with an error carrying `reason`.
  void refuseNextJoins(const QString& reason, int times = 1);
  // The next `times` joins get no answer at all.
  void ignoreNextJoins(int times = 1);
  // Every frame the service sends leaves `delay` later.
  void delayFrames(std::chrono::milliseconds delay) { delay_ = delay; }
  void skipHeartbeatReplies(bool skip) { skipHeartbeats_ = skip; }
  // The next change event is sent twice.
  void duplicateNextChange() { duplicateNext_ = true; }
  // Sends a frame as it stands to every open socket.
  void sendText(const QString& text);
  void sendBinary(const QByteArray& data);
  // Tokens are checked as if `seconds` more had passed; channels whose token
  // has expired by then end at once.
  void passTime(qint64 seconds);

  struct Frame {
    QString vsn;
    QString topic;
    QString event;
    QJsonObject payload;
    QString ref;
    QString joinRef;
  };
  const QList<Frame>& received() const { return received_; }
  qsizetype countOf(const QString& event, const QString& topic = {}) const;
  int openSockets() const;
  // The topics joined on every open socket, with a topic once per socket that holds it.
  QStringList joinedTopics() const;

 signals:
  void frameReceived();
  void socketClosed();

 private:
  struct Binding;
  struct Channel;
  struct Connection;
  struct TokenState;

  void accept();
  void onText(Connection* connection, const QString& text);
  void onJoin(Connection* connection, const Frame& frame);
  void onAccessToken(Connection* connection, const Frame& frame);
  void send(Connection* connection, const Frame& frame);
  void reply(Connection* connection, const Frame& to, const QString& status, const QJsonObject& response);
  void endChannel(Connection* connection, Channel& channel, const QString& message);
  void checkExpiry(Connection* connection);
  TokenState tokenState(const QByteArray& token) const;
  bool reaches(const Channel& channel, const Binding& binding, const QString& table,
               const DevBackendStore::Row& row) const;
  void close(Connection* connection);
  static DevBackendStore::Row published(const QString& table, DevBackendStore::Row row);

  QAbstractHttpServer& server_;
  DevBackendStore& store_;
  const DevBackendSettings& settings_;
  const DevAuthService& auth_;
  std::vector<std::unique_ptr<Connection>> connections_;
  QHash<QString, qint64> lastSeenKey_;
  QList<Frame> received_;
  QList<QString> refusals_;
  int ignoredJoins_ = 0;
  std::chrono::milliseconds delay_{0};
  bool skipHeartbeats_ = false;
  bool duplicateNext_ = false;
  qint64 clockOffset_ = 0;
  int nextBindingID_ = 30'000'000;
  // Rows written by another process into a shared store arrive through this look.
  QTimer poll_;
};

}  // namespace lumora::dev
