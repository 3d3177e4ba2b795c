#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

namespace lumora::dev {

// The listening socket of the development backend, which watches every
// connection before Qt HttpServer reads it. Qt HttpServer holds a whole
// request body (in up to three copies) before its handler runs and has no
// limit of its own, so a check there bounds nothing: here the header block is
// peeked at as it arrives, and a request whose declared length, or whose body
// bytes received so far, pass the limit is answered 413 at once. Qt HttpServer
// then reads that connection no more: the rest of the body is read and
// dropped until the client closes (or stays silent for `drainIdle`), so a
// client still sending gets to read its answer, where a reset connection
// would lose it. A connection upgraded to another protocol is left alone.
class DevBodyLimitServer : public QTcpServer {
  Q_OBJECT

 public:
  explicit DevBodyLimitServer(qint64 bodyLimit, QObject* parent = nullptr);

  // A refused connection is closed after this long without a byte, and after drainLongest whatever comes.
  static constexpr std::chrono::milliseconds drainIdle{1000};
  static constexpr std::chrono::milliseconds drainLongest{60000};

  // The answer a request too large gets (storage's error body).
  static QByteArray refusal();

 signals:
  void refused(qint64 declaredOrReceived);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  // What is known of the request arriving on one connection.
  struct Watch {
    QByteArray head;  // bytes of the header block seen so far
    bool inBody = false;
    bool chunked = false;  // no declared length: every body byte counts
    qint64 declared = 0;
    qint64 received = 0;  // body bytes so far
    QByteArray tail;      // last bytes of a chunked body, to see its end
  };

  void watch(QTcpSocket* socket, Watch& state);
  void refuse(QTcpSocket* socket, qint64 size);

  qint64 bodyLimit_;
  QHash<QTcpSocket*, Watch> watches_;
};

}  // namespace lumora::dev
