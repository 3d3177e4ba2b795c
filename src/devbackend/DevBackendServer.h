#pragma once

#include "devbackend/DevAuthService.h"
#include "devbackend/DevBackendSettings.h"
#include "devbackend/DevRealtimeService.h"
#include "devbackend/DevRestService.h"
#include "devbackend/DevStorageService.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QTcpSocket;

namespace lumora::dev {

// A development stand-in for the hosted backend on a loopback port: the API
// gateway's key rules in front of the auth, tables and storage services,
// over a store. Tests steer it: they add accounts and rows as the dashboard
// would, expire tokens, and make a route fail, answer late or break off.
class DevBackendServer : public QAbstractHttpServer {
  Q_OBJECT

 public:
  explicit DevBackendServer(DevBackendStore& store, DevBackendSettings settings = {}, QObject* parent = nullptr);
  ~DevBackendServer() override;

  // Listens on 127.0.0.1; returns the port, 0 when it cannot.
  quint16 listenOnLoopback(quint16 port = 0);
  // "127.0.0.1:<port>", as the booth's backend host setting holds it.
  QString host() const;
  QUrl baseUrl() const;
  // Stops listening and drops every open connection: calls find nobody there.
  void stop();

  DevBackendSettings& settings() { return settings_; }
  DevAuthService& auth() { return auth_; }
  DevRestService& rest() { return rest_; }
  DevRealtimeService& realtime() { return realtime_; }

  // The requests a hook applies to: a method (any when empty), a path prefix
  // and a text the encoded query holds (any when empty).
  struct Route {
    QByteArray method;
    QString path;
    QString query;
  };
  // The next `times` matching requests get this answer instead of theirs.
  void failNext(const Route& route, int status, QByteArray body, QByteArray contentType = "application/json",
                int times = 1);
  // The next `times` matching answers leave after `delay`, if their client still waits.
  void delayNext(const Route& route, std::chrono::milliseconds delay, int times = 1);
  // The next `times` matching answers break off halfway through their body.
  void cutNext(const Route& route, int times = 1);
  // The next `times` matching answers wait until releaseHeld(), so a test sees
  // its client busy for exactly as long as it looks.
  void holdNext(const Route& route, int times = 1);
  // Sends every held answer whose client still waits.
  void releaseHeld();

  // Answers the requests outside the backend's services (the operator's
  // site, the probe, ...), or none to leave them to the backend's 404.
  using OutsideRoutes = std::function<std::optional<DevResponse>(const DevRequest&)>;
  void serveOutside(OutsideRoutes routes) { outside_ = std::move(routes); }

  struct Received {
    QByteArray method;
    QString path;
    QString query;  // percent-encoded, as sent
    QHash<QByteArray, QByteArray> headers;
  };
  // Kept only while the settings' recordRequests is on.
  const QList<Received>& received() const { return received_; }
  qsizetype countOf(const QByteArray& method, const QString& path, const QString& query = {}) const;

 signals:
  void answered(const QByteArray& method, const QString& path, int status);
  // A delayed or held answer's time came: written to its client, or dropped as the client was gone.
  void delayedAnswerSettled(bool written);

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  struct Hook {
    enum class Kind { fail, delay, cut, hold };
    Kind kind;
    Route route;
    int times;
    DevResponse response;
    std::chrono::milliseconds delay{0};
  };

  // An answer kept back from its client by a delay or a hold.
  struct Deferred {
    QPointer<QTcpSocket> socket;
    DevResponse response;
    bool headOnly;
  };

  DevResponse answer(const DevRequest& request);
  DevResponse apiAnswer(const DevRequest& request, const QString& service);
  void deliver(QTcpSocket* socket, const DevRequest& request, const std::optional<Hook>& hook,
               const DevResponse& response);
  void send(const Deferred& deferred);
  std::optional<Hook> takeHook(const DevRequest& request, const QString& query);

  DevBackendStore& store_;
  DevBackendSettings settings_;
  DevAuthService auth_;
  DevRestService rest_;
  DevStorageService storage_;
  OutsideRoutes outside_;
  DevRealtimeService realtime_;
  // The answers of refused WebSocket upgrades, which the server writes through missingHandler.
  QHash<QTcpSocket*, DevResponse> upgradeRefusals_;
  QList<Hook> hooks_;
  QList<Deferred> held_;
  QList<Received> received_;
  QList<QPointer<QTcpSocket>> sockets_;
  bool stopped_ = false;
};

}  // namespace lumora::dev
