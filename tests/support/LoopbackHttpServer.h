#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

namespace lumora::test {

// A real HTTP/1.1 server on 127.0.0.1 that records every request it receives
// and answers with the status and body it was given (200 and nothing by
// default), or never answers when told to hang.
class LoopbackHttpServer : public QObject {
  Q_OBJECT

 public:
  enum class Answer { ok, hang };

  struct Request {
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };

  explicit LoopbackHttpServer(Answer answer = Answer::ok);

  // "http://127.0.0.1:<port>", without a trailing slash.
  QString baseUrl() const;
  const QList<Request>& requests() const { return requests_; }
  void setResponse(int status, QByteArray body);
  // Answers the next request without a queued answer, ahead of setResponse's.
  void queueResponse(int status, QByteArray body);
  // Queues a redirect (a 3xx `status`) to `location`.
  void queueRedirect(int status, const QString& location);
  // Runs the event loop until `count` requests arrived or the time-out passed.
  bool waitForRequests(qsizetype count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  void accept();
  void read(QTcpSocket* socket);

  Answer answer_;
  int status_ = 200;
  QByteArray body_;
  struct Reply {
    int status;
    QByteArray body;
    QByteArray headers;  // extra header lines, each ending in CRLF
  };
  QList<Reply> queued_;
  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
  QList<Request> requests_;
};

}  // namespace lumora::test
