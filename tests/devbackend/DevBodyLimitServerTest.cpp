/*
 * Sends raw HTTP over loopback to a server with a small body limit and checks which connections
 * get a 413 and are closed, and which stay open. Accepted sockets are read by a handler that
 * throws the bytes away, so the refusal has to come from the server's own count. Server and client
 * objects live in the test's thread, which is why the tests wait with QTest calls that keep the
 * event loop running.
 */
#include "devbackend/DevBodyLimitServer.h"

#include "cloud/backend/BackendClient.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace lumora::dev {
namespace {

// In bytes of one request's body; a body of exactly this size is still accepted.
constexpr qint64 limit = 1000;

// Leaves out the closing zero chunk, so that a body can be spread over several writes. The size
// line is hexadecimal: 300 bytes go out as "12c", then the data, then a line break.
QByteArray chunks(int count, int size) {
  QByteArray body;
  for (int i = 0; i < count; ++i) body += QByteArray::number(size, 16) + "\r\n" + QByteArray(size, 'c') + "\r\n";
  return body;
}

QByteArray chunked(int count, int size) {
  // The zero chunk ends the body, so that another request can follow on the same connection.
  return chunks(count, size) + "0\r\n\r\n";
}

QByteArray post(const QByteArray& body) {
  return "POST /x HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Whatever the reader behind it does, the watch counts what arrives: here a
// reader that takes every byte, as Qt HttpServer does.
TEST(DevBodyLimitServerTest, RefusesABodyPastTheLimitAsItArrives) {
  // The writes go out one after another with a pause between them; refused says whether the server
  // must step in.
  struct Case {
    const char* name;
    QList<QByteArray> writes;
    bool refused;
  };
  const QByteArray upgrade = "GET /realtime HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n";
  // With a limit of 1000, a declared 1001 is refused before a body byte is sent. The chunked case
  // passes at 600 and is refused at 1200. The kept-alive case sends 800, 800, 700 and 900 bytes,
  // well over 1000 together, so the count has to restart with each request. After the upgrade, 100
  // KiB may flow, since that stream is no request body.
  const Case cases[] = {
      {"declared length over the limit", {"POST /x HTTP/1.1\r\nContent-Length: 1001\r\n\r\n"}, true},
      {"declared length at the limit", {post(QByteArray(limit, 'a'))}, false},
      {"chunked body over the limit in pieces",
       {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", chunks(2, 300), chunks(2, 300)},
       true},
      {"kept-alive requests each under the limit",
       {post(QByteArray(800, 'a')) + post(QByteArray(800, 'b')),
        "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(1, 700), post(QByteArray(900, 'c'))},
       false},
      {"a header block without end past 64 KiB", {"GET /x HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'h')}, true},
      {"an upgraded connection's stream", {upgrade, QByteArray(100 * 1024, 'w')}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DevBodyLimitServer server(limit);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
      QTcpSocket* accepted = server.nextPendingConnection();
      QObject::connect(accepted, &QTcpSocket::readyRead, accepted, [accepted] { accepted->readAll(); });
    });
    // Set up before the client connects, so that an early refusal is not missed.
    QSignalSpy refused(&server, &DevBodyLimitServer::refused);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(client.waitForConnected(5000));
    for (const QByteArray& write : c.writes) {
      client.write(write);
      // Lets the event loop send this piece and the server take it in before the next one follows.
      QTest::qWait(50);
    }
    if (c.refused) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return refused.size() == 1; }, 2000));
      EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() != QAbstractSocket::ConnectedState; }, 10000))
          << "closed once the client falls silent";
      // Bytes already received stay readable in the socket after the other side has closed.
      EXPECT_TRUE(client.readAll().startsWith("HTTP/1.1 413 Payload Too Large\r\n"));
    } else {
      // That nothing happens can be checked only by giving it time to happen first.
      QTest::qWait(100);
      EXPECT_EQ(refused.size(), 0);
      EXPECT_EQ(client.state(), QAbstractSocket::ConnectedState);
    }
  }
}

// A client that sends its whole body before it reads, as most do, still
// finds the answer: the connection is drained, not reset under it.
TEST(DevBodyLimitServerTest, AClientStillSendingReadsTheRefusalAfterItsLastByte) {
  DevBodyLimitServer server(limit);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
    QTcpSocket* accepted = server.nextPendingConnection();
    QObject::connect(accepted, &QTcpSocket::readyRead, accepted, [accepted] { accepted->readAll(); });
  });
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(client.waitForConnected(5000));
  // 16 MiB against a limit of 1000 bytes: the header alone decides the refusal, while nearly all
  // of the body is still to be sent.
  const QByteArray body(16 * 1024 * 1024, 'b');
  client.write(post(body));
  // Zero means that the whole request has been handed to the system, which needs a server that
  // goes on reading after it has refused.
  EXPECT_TRUE(QTest::qWaitFor([&] { return client.bytesToWrite() == 0; }, 30000))
      << "every byte was taken: " << client.errorString().toStdString();
  QByteArray answer;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        answer += client.readAll();
        return client.state() != QAbstractSocket::ConnectedState;
      },
      10000));
  // Picks up what came in between the last read in the loop and the change of state.
  answer += client.readAll();
  EXPECT_TRUE(answer.startsWith("HTTP/1.1 413 Payload Too Large\r\n")) << answer.left(200).toStdString();
  EXPECT_TRUE(answer.contains("Connection: close\r\n"));
  // Checking the end as well as the start shows that the answer arrived whole.
  EXPECT_TRUE(answer.endsWith("\"statusCode\":\"413\"}"));
}

// The booth's own client, uploading a body past the limit as a large video
// does, reads the refusal and its reason rather than a reset connection.
TEST(DevBodyLimitServerTest, TheBoothsClientReadsTheRefusalOfAnUploadPastTheLimit) {
  DevBodyLimitServer server(limit);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
    QTcpSocket* accepted = server.nextPendingConnection();
    QObject::connect(accepted, &QTcpSocket::readyRead, accepted, [accepted] { accepted->readAll(); });
  });
  BackendClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())), QStringLiteral("key"));
  // Empty until the callback has run, which is what the wait below looks for.
  std::optional<BackendClient::Reply> answer;
  client.uploadObject(QStringLiteral("events-media"), QStringLiteral("folder/clip.mp4"),
                      QByteArray(16 * 1024 * 1024, 'v'),
                      {.cacheControl = {},
                       .contentType = QStringLiteral("video/mp4"),
                       .upsert = false,
                       .identity = BackendClient::Identity::publicKey},
                      [&](const BackendClient::Reply& reply) { answer = reply; });
  // Must stop the test on failure, since the lines below dereference the answer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60000));
  EXPECT_EQ(answer->status, 413) << (answer->error ? answer->error->description.toStdString() : std::string());
  EXPECT_TRUE(answer->body.endsWith("\"statusCode\":\"413\"}")) << answer->body.left(200).toStdString();
}

}  // namespace
}  // namespace lumora::dev
