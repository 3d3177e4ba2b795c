/*
 * Counts request bytes while they arrive on a listening socket and answers 413 as soon as a header
 * block or body grows too large. Each accepted socket gets an entry in `watches_`, and watch()
 * takes that entry from header to body and back again for the next request on the same connection.
 * It peeks, so the bytes stay for the HTTP reader connected after it. refuse() drops the entry,
 * cuts the reader off and drains the socket until it closes.
 */
#include "devbackend/DevBodyLimitServer.h"

#include "devbackend/DevHttp.h"

#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

namespace lumora::dev {

namespace {

// Longer header blocks are refused too: nothing the booth sends comes near.
constexpr qsizetype headLimit = 64 * 1024;
const QByteArray headEnd = "\r\n\r\n";
const QByteArray chunkedEnd = "\r\n0\r\n\r\n";

// `name` must be in lower case, since only the header's side is lowered. The first match wins,
// trimming takes the line's trailing "\r" away, and a missing header reads like an empty one.
QByteArray headerValue(const QByteArray& head, const QByteArray& name) {
  for (const QByteArray& line : head.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
  }
  return {};
}

}  // namespace

DevBodyLimitServer::DevBodyLimitServer(qint64 bodyLimit, QObject* parent) : QTcpServer(parent), bodyLimit_(bodyLimit) {}

QByteArray DevBodyLimitServer::refusal() {
  DevResponse answer = DevResponse::json(
      413, QJsonObject{{QStringLiteral("statusCode"), QStringLiteral("413")},
                       {QStringLiteral("error"), QStringLiteral("Payload too large")},
                       {QStringLiteral("message"), QStringLiteral("The object exceeded the maximum allowed size")}});
  // Tells the client to send no further request here, as refuse() goes on to close the connection.
  answer.headers.append(std::pair<QByteArray, QByteArray>("Connection", "close"));
  return answer.wire(false);
}

void DevBodyLimitServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  watches_.insert(socket, {});
  // Connected before Qt HttpServer connects its own reader, so this runs
  // first on every arrival and sees the bytes that reader is about to take.
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    // Looked up, not created on demand, so a socket already refused or upgraded does not get a new
    // entry.
    const auto found = watches_.find(socket);
    if (found != watches_.end()) watch(socket, *found);
  });
  connect(socket, &QObject::destroyed, this, [this, socket] { watches_.remove(socket); });
  addPendingConnection(socket);
}

void DevBodyLimitServer::watch(QTcpSocket* socket, Watch& state) {
  // The same bytes would be counted twice if the next reader left some of them unread, so the
  // count relies on it taking all it finds on each arrival.
  QByteArray arrived = socket->peek(socket->bytesAvailable());
  while (!arrived.isEmpty()) {
    if (!state.inBody) {
      state.head += arrived;
      const qsizetype end = state.head.indexOf(headEnd);
      if (end < 0) {
        if (state.head.size() > headLimit) return refuse(socket, state.head.size());
        return;
      }
      arrived = state.head.mid(end + headEnd.size());
      state.head.truncate(end);
      if (!headerValue(state.head, "upgrade").isEmpty()) {
        // Another protocol follows the handshake (the realtime WebSocket): no bodies to count.
        watches_.remove(socket);
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        return;
      }
      state.chunked = headerValue(state.head, "transfer-encoding").toLower().contains("chunked");
      // A missing or unreadable length gives 0, which means no body unless the request is chunked.
      state.declared = headerValue(state.head, "content-length").toLongLong();
      if (state.declared > bodyLimit_) return refuse(socket, state.declared);
      state.inBody = true;
      state.received = 0;
      state.tail.clear();
      if (!state.chunked && state.declared == 0) {
        state = {};
        continue;
      }
    }
    if (state.chunked) {
      // Chunk size lines and line breaks count too, so the sum runs slightly above the decoded
      // body.
      state.received += arrived.size();
      if (state.received > bodyLimit_) return refuse(socket, state.received);
      // Keeping the last seven bytes shows an end split over two arrivals, such as "\r\n0" and
      // then "\r\n\r\n".
      state.tail = (state.tail + arrived).right(chunkedEnd.size());
      const bool ended = state.tail == chunkedEnd;
      arrived.clear();
      if (ended) state = {};
      continue;
    }
    // With 10 bytes declared, 8 received and 5 arriving, 2 finish this body and 3 start the next
    // header block.
    const qint64 taken = std::min<qint64>(arrived.size(), state.declared - state.received);
    state.received += taken;
    arrived = arrived.mid(taken);
    if (state.received >= state.declared) state = {};  // a kept-alive connection's next request follows
  }
}

void DevBodyLimitServer::refuse(QTcpSocket* socket, qint64 size) {
  // This destroys the Watch that watch() holds by reference, so its callers return at once and
  // `size` is passed by value.
  watches_.remove(socket);
  // Qt HttpServer's reader, connected after the watch, is not called for these bytes nor any later.
  disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
  socket->write(refusal());
  socket->readAll();
  auto* idle = new QTimer(socket);
  idle->setSingleShot(true);
  idle->setInterval(drainIdle);
  connect(idle, &QTimer::timeout, socket, &QTcpSocket::disconnectFromHost);
  connect(socket, &QTcpSocket::readyRead, idle, [socket, idle] {
    socket->readAll();
    idle->start();
  });
  idle->start();
  QTimer::singleShot(drainLongest, socket, &QTcpSocket::abort);
  emit refused(size);
}

}  // namespace lumora::dev

#include "moc_DevBodyLimitServer.cpp"
