/*
 * Runs a backend server inside the test process and turns its callback-style client calls into
 * plain return values. Construction starts the server and adds the account, after which makeClient
 * can hand out clients for its address. The awaiting helpers pump the event loop until an answer
 * arrives, while raw bypasses the client and talks HTTP directly.
 */
#pragma once

#include "cloud/backend/BackendClient.h"
#include "core/Clock.h"
#include "devbackend/DevBackendServer.h"
#include "devbackend/InMemoryDevBackendStore.h"
#include "support/InMemorySecureStore.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lumora::test {

// The development backend on a loopback port with one account, and clients of it.
struct BackendRig {
  static inline const QString email = QStringLiteral("ana@booth.test");
  static inline const QString password = QStringLiteral("correct horse");

  BackendRig() {
    port = server.listenOnLoopback();
    userID = server.auth().addUser(email, password);
  }

  // Clients given separate stores keep separate sessions; the overload without an argument shares
  // the rig's keyring.
  std::unique_ptr<BackendClient> makeClient(SecureStore& store) {
    return std::make_unique<BackendClient>(server.baseUrl(), server.settings().anonKey, store, Clock::system());
  }
  std::unique_ptr<BackendClient> makeClient() { return makeClient(keyring); }

  // Waits for the completion of a call started by `start`.
  template <class Result>
  static Result await(const std::function<void(std::function<void(const Result&)>)>& start) {
    std::optional<Result> result;
    start([&](const Result& value) { result = value; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000)) << "the call never completed";
    // After a timeout the test is already marked as failed, and a default-made result lets the
    // caller carry on.
    return result.value_or(Result{});
  }
  static BackendClient::Reply reply(const std::function<void(BackendClient::Completion)>& start) {
    return await<BackendClient::Reply>(start);
  }
  // An empty optional means the call succeeded; otherwise it holds the error.
  static std::optional<BackendError> outcome(
      const std::function<void(std::function<void(const std::optional<BackendError>&)>)>& start) {
    return await<std::optional<BackendError>>(start);
  }
  static std::optional<BackendError> signIn(BackendClient& client, const QString& withPassword = password) {
    return outcome([&](auto done) { client.signIn(email, withPassword, done); });
  }

  // A request as another program would send it, headers as given.
  struct RawAnswer {
    // Stays 0 when no HTTP answer came, since a missing status attribute converts to 0.
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers;  // names in lower case
  };
  // The path is appended to the base address as text, so it begins with a slash, as in
  // "/auth/v1/logout?scope=global".
  RawAnswer raw(const QByteArray& verb, const QString& pathAndQuery,
                const QList<std::pair<QByteArray, QByteArray>>& headers = {}, const QByteArray& body = {}) {
    QNetworkRequest request(QUrl(server.baseUrl().toString() + pathAndQuery));
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    QNetworkReply* answer = network.sendCustomRequest(request, verb, body);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer->isFinished(); }, 20000));
    RawAnswer result{answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), answer->readAll(), {}};
    for (const auto& [name, value] : answer->rawHeaderPairs()) result.headers.insert(name.toLower(), value);
    answer->deleteLater();
    return result;
  }
  QByteArray anonKey() { return server.settings().anonKey.toUtf8(); }

  // Declared before the server, which is built on it and so must be destroyed first.
  dev::InMemoryDevBackendStore store;
  dev::DevBackendServer server{store};
  InMemorySecureStore keyring;
  QNetworkAccessManager network;
  quint16 port = 0;
  QString userID;
};

}  // namespace lumora::test
