#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>
#include <csignal>

namespace lumora::test {

// Debian's Chromium without a screen, driven over its DevTools protocol: it
// opens a page, runs a line of script in it and reads the result back, as a
// guest's phone would run the page. Every wait pumps the event loop, so a
// server of the test's own keeps answering the browser meanwhile.
class HeadlessBrowser {
 public:
  static QString program() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

  HeadlessBrowser() {
    // Its complaints about the missing system bus and the like are no test's business.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // A group of its own, so that its helper processes end with it.
    process_.setChildProcessModifier([] { ::setsid(); });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& message) {
      const QJsonObject answer = QJsonDocument::fromJson(message.toUtf8()).object();
      if (answer.contains(QLatin1String("id"))) answers_.insert(answer[QLatin1String("id")].toInt(), answer);
    });
    process_.start(program(),
                   {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                    QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                    QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                    QStringLiteral("--user-data-dir=") + profile_.path(), QStringLiteral("--remote-debugging-port=0"),
                    QStringLiteral("about:blank")});
    // The browser writes the port it listens on into its profile.
    QFile portFile(profile_.path() + QStringLiteral("/DevToolsActivePort"));
    if (!QTest::qWaitFor([&] { return portFile.exists() && portFile.size() > 0; }, 30000)) {
      ADD_FAILURE() << "the browser never opened its DevTools port";
      return;
    }
    portFile.open(QIODevice::ReadOnly);
    const QByteArray port = portFile.readLine().trimmed();
    const std::optional<QJsonArray> targets = listTargets(port);
    if (!targets) return;
    for (const QJsonValue& target : *targets)
      if (target[QLatin1String("type")].toString() == QLatin1String("page")) {
        socket_.open(QUrl(target[QLatin1String("webSocketDebuggerUrl")].toString()));
        break;
      }
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::ConnectedState; }, 10000))
        << "the browser's page never took the DevTools connection";
    // A guest's phone: its width, its touch screen, its mobile layout.
    send(QStringLiteral("Emulation.setDeviceMetricsOverride"), {{QStringLiteral("width"), 390},
                                                                {QStringLiteral("height"), 844},
                                                                {QStringLiteral("deviceScaleFactor"), 2},
                                                                {QStringLiteral("mobile"), true}});
  }
  ~HeadlessBrowser() {
    socket_.close();
    const pid_t group = static_cast<pid_t>(process_.processId());
    if (group <= 0) return;
    ::kill(-group, SIGTERM);
    process_.waitForFinished(10000);
    // Its profile folder goes once no helper writes into it any more.
    if (!QTest::qWaitFor([&] { return ::kill(-group, 0) != 0; }, 10000)) ::kill(-group, SIGKILL);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(-group, 0) != 0; }, 5000)) << "the browser outlived its kill";
  }
  HeadlessBrowser(const HeadlessBrowser&) = delete;
  HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

  // Opens `url` and waits until the page and its scripts have loaded.
  bool open(const QUrl& url) {
    send(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url.toString()}});
    return waitFor(
        QStringLiteral("document.readyState === 'complete' && location.href === ") +
        QString::fromUtf8(QJsonDocument(QJsonArray{url.toString()}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
  }

  // The value of a script expression in the page (a promise is awaited).
  QJsonValue evaluate(const QString& expression) {
    const QJsonObject answer = send(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), expression},
                                                                         {QStringLiteral("returnByValue"), true},
                                                                         {QStringLiteral("awaitPromise"), true}});
    const QJsonObject result = answer[QLatin1String("result")].toObject();
    if (result.contains(QLatin1String("exceptionDetails")))
      ADD_FAILURE() << expression.toStdString() << " threw: "
                    << QJsonDocument(result[QLatin1String("exceptionDetails")].toObject()).toJson().toStdString();
    return result[QLatin1String("result")].toObject()[QLatin1String("value")];
  }
  QString text(const QString& expression) { return evaluate(expression).toString(); }

  // Saves what the page shows as a PNG file, to look at as the guest would see it.
  void screenshot(const QString& path) {
    const QJsonObject answer = send(QStringLiteral("Page.captureScreenshot"), {{QStringLiteral("format"), "png"}});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QByteArray::fromBase64(answer[QLatin1String("result")][QLatin1String("data")].toString().toLatin1()));
  }

  // Waits until `expression` is true in the page.
  bool waitFor(const QString& expression, int timeoutMs = 20000) {
    return QTest::qWaitFor([&] { return evaluate(expression).toBool(); }, timeoutMs);
  }

 private:
  std::optional<QJsonArray> listTargets(const QByteArray& port) {
    QNetworkReply* reply = network_.get(QNetworkRequest(
        QUrl(QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(port) + QStringLiteral("/json/list"))));
    const bool finished = QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
    reply->deleteLater();
    if (!finished || reply->error() != QNetworkReply::NoError) {
      ADD_FAILURE() << "the browser's DevTools list did not answer";
      return std::nullopt;
    }
    return QJsonDocument::fromJson(reply->readAll()).array();
  }

  QJsonObject send(const QString& method, const QJsonObject& params) {
    const int id = ++lastID_;
    socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                                                        {QStringLiteral("method"), method},
                                                                        {QStringLiteral("params"), params}})
                                                  .toJson(QJsonDocument::Compact)));
    if (!QTest::qWaitFor([&] { return answers_.contains(id); }, 20000)) {
      ADD_FAILURE() << method.toStdString() << " never answered";
      return {};
    }
    return answers_.take(id);
  }

  QTemporaryDir profile_;
  QProcess process_;
  QNetworkAccessManager network_;
  QWebSocket socket_;
  QHash<int, QJsonObject> answers_;
  int lastID_ = 0;
};

}  // namespace lumora::test
