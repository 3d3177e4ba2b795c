/*
 * Runs the development backend as a child process and exchanges raw HTTP/1.1 with it over plain
 * sockets, so a test sees what a real client would. The constructor blocks until the program
 * announces its address, and the port parsed from that line is what later requests and command
 * options rely on. Signing in builds on the request helper, which in turn writes through the raw
 * one. Standard output gathers in one buffer that both the start-up wait and later line checks
 * read. Failed expectations here do not stop the test, so a caller may go on with a zero port or
 * an empty answer.
 */
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora::dev {

// The development backend as a program of its own, and raw HTTP to it.
inline const QString program = QStringLiteral(LUMORA_DEV_BACKEND_PROGRAM);
inline const QString email = QStringLiteral("dev@lumora.test");
inline const QString password = QStringLiteral("Development 1");
inline const QByteArray anonKey = "lumora-local-development-key";
inline constexpr int bodyLimit = 4096;

// Status stays 0 when no status line arrived, which tells a dropped connection from an HTTP error.
struct Answer {
  int status = 0;
  QByteArray body;
};

// lumora-dev-backend as start-booth.sh runs it, on a free loopback port, its
// data in `folder`.
class RunningBackend {
 public:
  // Port 0 leaves the choice to the system, so several backends can run at once. The caller's
  // extra arguments come last, after the fixed ones.
  explicit RunningBackend(const QString& folder, QStringList extra = {}) {
    // Errors stay out of output_, so the port pattern and printed() match against standard output
    // alone.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                     [this] { output_ += process_.readAllStandardOutput(); });
    process_.start(
        program, QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), folder,
                             QStringLiteral("--pbkdf2-iterations"), QStringLiteral("2"), QStringLiteral("--body-limit"),
                             QString::number(bodyLimit), QStringLiteral("--account-email"), email,
                             QStringLiteral("--account-password"), password} +
                     extra);
    // The digits are captured because the chosen port is known only from this line.
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listening.match(QString::fromUtf8(output_)).hasMatch(); }, 60000))
        << output_.toStdString() << process_.readAllStandardError().toStdString();
    port = listening.match(QString::fromUtf8(output_)).captured(1).toUShort();
  }
  ~RunningBackend() {
    // After kill() the process is no longer running, and there is nothing left to stop.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    process_.waitForFinished(10000);
  }

  // Ends the program without giving it a chance to shut down in order, unlike the destructor. The
  // wait makes sure it is gone before a test reopens its folder.
  void kill() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  // Compares whole lines, not parts of them, and also finds a line printed before the call.
  // qWaitFor processes events meanwhile, which lets the output handler run.
  bool printed(const QString& line) {
    return QTest::qWaitFor([&] { return QString::fromUtf8(output_).split(u'\n').contains(line); }, 5000);
  }

  // One request exactly as written, on a connection of its own.
  Answer raw(const QByteArray& request) const {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    EXPECT_TRUE(socket.waitForConnected(5000));
    socket.write(request);
    QByteArray received;
    // The answer is whole once the body is as long as the header promises. With the blank line
    // starting at byte 40 and a length of 5, that takes 49 bytes: 40 + 4 + 5. Without a length
    // header the capture is empty and reads as 0, so the end of the headers is enough.
    const auto complete = [&] {
      const qsizetype end = received.indexOf("\r\n\r\n");
      if (end < 0) return false;
      static const QRegularExpression length(QStringLiteral("(?i)content-length: *(\\d+)"));
      const auto match = length.match(QString::fromLatin1(received.left(end)));
      return received.size() - end - 4 >= match.captured(1).toLongLong();
    };
    while (!complete() && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(5000))) received += socket.readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    // In "HTTP/1.1 200 OK" the three characters from index 9 are the status.
    return {received.mid(9, 3).toInt(), end < 0 ? QByteArray() : received.mid(end + 4)};
  }
  // Each line in `headers` must end in \r\n, since Content-Length is appended directly behind it.
  Answer request(const QByteArray& method, const QByteArray& path, const QByteArray& body = {},
                 const QByteArray& headers = {}) const {
    return raw(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
  }
  // The development account's headers; `id` gets its id.
  QByteArray signIn(QString* id = nullptr) const {
    const Answer session =
        request("POST", "/auth/v1/token?grant_type=password",
                QJsonDocument(QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
                    .toJson(QJsonDocument::Compact),
                "apikey: " + anonKey + "\r\nContent-Type: application/json\r\n");
    EXPECT_EQ(session.status, 200) << session.body.toStdString();
    if (id) {
      *id = QJsonDocument::fromJson(session.body)
                .object()
                .value(QLatin1String("user"))
                .toObject()
                .value(QLatin1String("id"))
                .toString();
    }
    return "apikey: " + anonKey + "\r\nAuthorization: Bearer " +
           QJsonDocument::fromJson(session.body).object().value(QLatin1String("access_token")).toString().toUtf8() +
           "\r\n";
  }
  // The program once more, as a command against this one.
  static int command(const QStringList& arguments, QByteArray* output = nullptr) {
    // Standard output comes first in `output`, then errors, whatever order they were printed in. A
    // crash gives -1, apart from the program's own exit codes.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(20000));
    if (output) *output = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  QStringList portOption() const { return {QStringLiteral("--port"), QString::number(port)}; }

  quint16 port = 0;

 private:
  QProcess process_;
  QByteArray output_;
};

}  // namespace lumora::dev
