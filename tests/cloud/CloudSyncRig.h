#pragma once

#include "cloud/CloudSyncManager.h"
#include "cloud/ConnectivitySource.h"
#include "core/UserDefaults.h"
#include "devbackend/DevBodyLimitServer.h"
#include "support/BackendRig.h"
#include "support/FixedClock.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace lumora::test {

using namespace std::chrono_literals;

// A probe host the test can take off the network and bring back on the same port.
class ProbeHost {
 public:
  ProbeHost() {
    up();
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++asked_;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          socket->readAll();
          // An error status still shows the way out is open.
          socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  void up() { EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, port_)); }
  void down() { server_.close(); }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }
  int asked() const { return asked_; }

 private:
  QTcpServer server_;
  quint16 port_ = 0;
  int asked_ = 0;
};

// A gateway in front of the backend that drops a request declaring a body
// past its limit in the middle of that body, without a word, as some proxies
// do. Small socket buffers and a pause make sure the client is still sending.
class BodyCuttingListener : public QTcpServer {
 public:
  explicit BodyCuttingListener(qint64 limit) : limit_(limit) {}

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
    socket->setReadBufferSize(64 * 1024);
    // Connected before the HTTP server's reader, so this sees each header block first.
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { watch(socket); });
    addPendingConnection(socket);
  }

 private:
  void watch(QTcpSocket* socket) {
    const QByteArray seen = socket->peek(socket->bytesAvailable());
    const qsizetype end = seen.indexOf("\r\n\r\n");
    if (end < 0) return;
    qint64 declared = 0;
    for (const QByteArray& line : seen.left(end).split('\n'))
      if (line.toLower().startsWith("content-length:")) declared = line.mid(15).trimmed().toLongLong();
    if (declared <= limit_) return;
    // Nobody reads any more: the client's sending stalls on full buffers until the cut.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    QTimer::singleShot(300, socket, &QTcpSocket::abort);
  }

  qint64 limit_;
};

// The upload queue of a signed-in booth against the development backend, in
// virtual time, with its settings file in a temporary folder.
struct CloudSyncRig : BackendRig {
  static inline const QUrl site = QUrl(QStringLiteral("https://site.test"));

  CloudSyncRig() {
    client = makeClient();
    EXPECT_EQ(signIn(*client), std::nullopt);
  }

  QString settingsFile() const { return dir.filePath(QStringLiteral("settings.ini")); }

  // The backend behind a listener that refuses a body past `bytes`, as the
  // development backend's program does: the booth's client signs in there.
  void limitBodiesTo(qint64 bytes) { listenThrough(std::make_unique<dev::DevBodyLimitServer>(bytes)); }
  // The backend behind a gateway that cuts a body past `bytes` without answering.
  void cutBodiesPast(qint64 bytes) { listenThrough(std::make_unique<BodyCuttingListener>(bytes)); }

  void listenThrough(std::unique_ptr<QTcpServer> listener) {
    // The queue watches the client it was given: it goes first, as in the booth.
    sync.reset();
    front = std::move(listener);
    EXPECT_TRUE(front->listen(QHostAddress::LocalHost, 0));
    server.bind(front.get());
    client = std::make_unique<BackendClient>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(front->serverPort())),
                                             server.settings().anonKey);
    EXPECT_EQ(signIn(*client), std::nullopt);
  }

  // Builds the queue over what the settings file holds, as a launch does.
  CloudSyncManager& start() {
    sync.reset();
    defaults = std::make_unique<UserDefaults>(settingsFile());
    sync = std::make_unique<CloudSyncManager>(
        CloudSyncManager::Collaborators{*client, *defaults, scheduler, connectivity, clock, site, probe.url()});
    return *sync;
  }

  // A small JPEG (or any other bytes) in the media folder.
  QString media(const QString& name, const QByteArray& bytes = {}) {
    const QString path = dir.filePath(QStringLiteral("media/") + name);
    QDir().mkpath(QFileInfo(path).path());
    if (bytes.isEmpty()) {
      QImage image(16, 12, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      EXPECT_TRUE(image.save(path, "JPEG"));
    } else {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    return path;
  }

  // Lets the network and virtual time run until `done`: 100 ms of virtual
  // time per turn while a drain runs, a second otherwise.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 120s) {
    const auto end = scheduler.elapsed() + limit;
    return QTest::qWaitFor(
        [&] {
          if (done()) return true;
          if (scheduler.elapsed() < end) scheduler.advance(sync && sync->isSyncing() ? 100ms : 1000ms);
          return false;
        },
        30000);
  }
  bool drained() {
    return runUntil([&] {
      return !sync->isSyncing() && std::none_of(sync->pendingJobs().cbegin(), sync->pendingJobs().cend(),
                                                [](const SyncJob& job) { return job.status == JobStatus::pending; });
    });
  }

  QList<dev::DevBackendStore::StoredObject> objects() const { return store.objects(CloudSyncManager::mediaBucket); }
  QList<QJsonObject> photoRows() const {
    QList<QJsonObject> rows;
    for (const auto& row : store.rows(QStringLiteral("photos"))) rows.append(row.values);
    return rows;
  }
  QString folder() const { return userID.toLower(); }

  QTemporaryDir dir;
  VirtualScheduler scheduler;
  FixedClock clock{Instant{800'000'000.25}};
  ConnectivitySource connectivity;
  ProbeHost probe;
  std::unique_ptr<QTcpServer> front;
  std::unique_ptr<BackendClient> client;
  std::unique_ptr<UserDefaults> defaults;
  std::unique_ptr<CloudSyncManager> sync;
};

}  // namespace lumora::test
