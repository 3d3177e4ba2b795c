/*
 * Collects the bytes of each connection in a buffer of its own, cuts complete requests out of it,
 * records them and answers. A queued reply is used up first; with none left, the standing status
 * and body serve again and again. Everything runs from Qt signals, so a test has to let the event
 * loop run for requests to arrive, as waitForRequests() does.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTest>

namespace lumora::test {

void LoopbackHttpServer::setResponse(int status, QByteArray body) {
  status_ = status;
  body_ = std::move(body);
}

void LoopbackHttpServer::queueResponse(int status, QByteArray body) { queued_.append({status, std::move(body), {}}); }

void LoopbackHttpServer::queueRedirect(int status, const QString& location) {
  queued_.append({status, {}, "Location: " + location.toUtf8() + "\r\n"});
}

LoopbackHttpServer::LoopbackHttpServer(Answer answer) : answer_(answer) {
  // Port 0 lets the system pick a free port, which baseUrl() then reports.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

QString LoopbackHttpServer::baseUrl() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

bool LoopbackHttpServer::waitForRequests(qsizetype count, std::chrono::milliseconds timeout) {
  return QTest::qWaitFor([&] { return requests_.size() >= count; }, static_cast<int>(timeout.count()));
}

void LoopbackHttpServer::accept() {
  // One signal may stand for several waiting connections, so take them until none is left.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      buffers_.remove(socket);
      socket->deleteLater();
    });
  }
}

void LoopbackHttpServer::read(QTcpSocket* socket) {
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  // Keep-alive connections carry several requests one after another.
  for (;;) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // The head is still incomplete: its bytes stay in the buffer until the next readyRead.
    if (headEnd < 0) return;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request{requestLine.value(0), requestLine.value(1), {}, {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0)
        request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's CRLFCRLF: a head of 60 bytes with a content-length of 10 needs 74
    // bytes in the buffer before the request counts.
    if (buffer.size() < headEnd + 4 + length) return;
    request.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);
    requests_.append(request);
    // A hanging server has recorded the request by now, so waitForRequests() still sees it.
    if (answer_ != Answer::ok) continue;
    const Reply reply = queued_.isEmpty() ? Reply{status_, body_, {}} : queued_.takeFirst();
    socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(reply.status) + " OK\r\n" + reply.headers +
                  "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
  }
}

}  // namespace lumora::test
