/*
 * Checks the backend inside the test process: requests go over HTTP through BackendRig, while the
 * tests reach into the same server's settings and store to set up a case or look at its result.
 * AuthPeer adds the usual path: session signs in by password, the access token from its answer
 * goes into headers, and raw sends the request. Tests make their own peer, some one per case, so
 * accounts, sessions and rows do not carry over. Settings are changed on the running server and
 * must be set before the request they are meant for.
 */
#include "devbackend/DevJwt.h"
#include "devbackend/DevRestService.h"
#include "support/BackendRig.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// A body that is no JSON object gives an empty object, so a lookup in it yields an empty value and
// the comparison fails instead of the test crashing.
QJsonObject objectOf(const QByteArray& body) {
  return QJsonDocument::fromJson(body).object();
}

// The auth service as another client sees it: raw requests, headers as given.
struct AuthPeer : BackendRig {
  // The API version comes last unless a bearer is given; the test of the two error forms relies on
  // this order when it drops the last header. Without a bearer no Authorization header is sent at
  // all.
  QList<std::pair<QByteArray, QByteArray>> headers(const QByteArray& bearer = {}) {
    QList<std::pair<QByteArray, QByteArray>> list = {
        {"apikey", anonKey()}, {"Content-Type", "application/json"}, {"X-Supabase-Api-Version", "2024-01-01"}};
    if (!bearer.isEmpty()) list.emplaceBack("Authorization", "Bearer " + bearer);
    return list;
  }
  // Every call signs in anew and so opens one more session for the same account, which the
  // sign-out test uses to have three of them.
  QJsonObject session() {
    const auto answer = raw(
        "POST", QStringLiteral("/auth/v1/token?grant_type=password"), headers(),
        QJsonDocument(QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}}).toJson());
    EXPECT_EQ(answer.status, 200);
    return objectOf(answer.body);
  }
  // Returns the whole answer without checking its status, because the callers also expect
  // refusals.
  RawAnswer refresh(const QString& token) {
    return raw("POST", QStringLiteral("/auth/v1/token?grant_type=refresh_token"), headers(),
               QJsonDocument(QJsonObject{{QStringLiteral("refresh_token"), token}}).toJson());
  }
};

// Verifies a token from a real sign-in with the server's own secret, then shows the two ways it
// can fail: another secret and a later time.
TEST(DevBackendServerTest, AccessTokensAreSignedHs256WithTheSessionsClaims) {
  AuthPeer peer;
  const QJsonObject session = peer.session();
  const QByteArray token = session.value(QLatin1String("access_token")).toString().toUtf8();
  const auto verified =
      dev::DevJwt::verify(token, peer.server.settings().jwtSecret, QDateTime::currentSecsSinceEpoch());
  EXPECT_EQ(verified.check, dev::DevJwt::Check::valid);
  EXPECT_EQ(verified.claims.value(QLatin1String("sub")).toString(), peer.userID);
  EXPECT_EQ(verified.claims.value(QLatin1String("role")).toString(), QStringLiteral("authenticated"));
  EXPECT_EQ(verified.claims.value(QLatin1String("aud")).toString(), QStringLiteral("authenticated"));
  // The expiry inside the token and the one told to the client must agree, or a client would renew
  // its session too early or too late.
  EXPECT_EQ(verified.claims.value(QLatin1String("exp")).toInteger(),
            session.value(QLatin1String("expires_at")).toInteger());
  EXPECT_FALSE(verified.claims.value(QLatin1String("session_id")).toString().isEmpty());

  EXPECT_EQ(dev::DevJwt::verify(token, "another secret", QDateTime::currentSecsSinceEpoch()).check,
            dev::DevJwt::Check::invalid);
  // The time passed is exactly the expiry, which already counts as expired: the last valid second
  // is exp - 1.
  EXPECT_EQ(dev::DevJwt::verify(token, peer.server.settings().jwtSecret,
                                verified.claims.value(QLatin1String("exp")).toInteger())
                .check,
            dev::DevJwt::Check::expired);
}

// Goes through a token's life in order: first is exchanged for second, first is tried again within
// the window, then once more after the window has been closed. The last attempt also takes second
// down with it.
TEST(DevBackendServerTest, RefreshTokensRotateAndASpentOneServesOnlyWithinTheReuseWindow) {
  AuthPeer peer;
  const QString first = peer.session().value(QLatin1String("refresh_token")).toString();
  const auto rotated = peer.refresh(first);
  ASSERT_EQ(rotated.status, 200);
  const QString second = objectOf(rotated.body).value(QLatin1String("refresh_token")).toString();
  EXPECT_NE(second, first);

  // A client that lost the answer to its refresh can so repeat it: the repeat succeeds and hands
  // out second again, not a third token.
  const auto reused = peer.refresh(first);
  EXPECT_EQ(reused.status, 200);
  EXPECT_EQ(objectOf(reused.body).value(QLatin1String("refresh_token")).toString(), second)
      << "within the window a spent token gets the session's current one";

  // A window of zero seconds makes the token spent above too old at once, which saves the test a
  // real wait.
  peer.server.settings().refreshReuseWindowSeconds = 0;
  const auto spent = peer.refresh(first);
  EXPECT_EQ(spent.status, 400);
  EXPECT_EQ(objectOf(spent.body).value(QLatin1String("code")).toString(), QStringLiteral("refresh_token_already_used"));
  // second was the session's current token until the attempt just before. Its code is
  // refresh_token_not_found and not refresh_token_already_used, since it was never spent itself.
  const auto ended = peer.refresh(second);
  EXPECT_EQ(ended.status, 400) << "reuse ends the whole session";
  EXPECT_EQ(objectOf(ended.body).value(QLatin1String("code")).toString(), QStringLiteral("refresh_token_not_found"));
}

// Sends the same wrong password with and without the version header. Without it the answer has
// error and error_description; with it, code and message, and the version is repeated in the
// answer's headers.
TEST(DevBackendServerTest, ErrorsTakeTheFormTheApiVersionHeaderAsksFor) {
  AuthPeer peer;
  const QByteArray wrong = R"({"email":"ana@booth.test","password":"nope"})";
  auto old = peer.headers();
  // Takes away the version header, which headers puts last when no bearer is given.
  old.removeLast();
  const auto oldForm = peer.raw("POST", QStringLiteral("/auth/v1/token?grant_type=password"), old, wrong);
  EXPECT_EQ(oldForm.status, 400);
  EXPECT_EQ(objectOf(oldForm.body),
            (QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid_grant")},
                         {QStringLiteral("error_description"), QStringLiteral("Invalid login credentials")}}));
  EXPECT_FALSE(oldForm.headers.contains("x-supabase-api-version"));

  const auto dated = peer.raw("POST", QStringLiteral("/auth/v1/token?grant_type=password"), peer.headers(), wrong);
  EXPECT_EQ(objectOf(dated.body),
            (QJsonObject{{QStringLiteral("code"), QStringLiteral("invalid_credentials")},
                         {QStringLiteral("message"), QStringLiteral("Invalid login credentials")}}));
  EXPECT_EQ(dated.headers.value("x-supabase-api-version"), "2024-01-01");

  // The bearer has the three parts of a token but none that can be read. In the undated form used
  // here code is the number 403 and the name stands in error_code, whereas the dated form has the
  // name in code.
  const auto badJwt = peer.raw("GET", QStringLiteral("/auth/v1/user"),
                               old + QList<std::pair<QByteArray, QByteArray>>{{"Authorization", "Bearer x.y.z"}});
  EXPECT_EQ(badJwt.status, 403);
  EXPECT_EQ(objectOf(badJwt.body).value(QLatin1String("error_code")).toString(), QStringLiteral("bad_jwt"));
  EXPECT_EQ(objectOf(badJwt.body).value(QLatin1String("code")).toInt(), 403);
}

// Three sessions are opened and the first one signs out. Of the 3, local ends only the caller's
// and leaves 2, others ends the remaining two and leaves 1, and global leaves 0.
TEST(DevBackendServerTest, SignOutScopesEndTheirSessions) {
  struct Case {
    const char* scope;
    qsizetype left;
    bool selfLeft;
  };
  const Case cases[] = {{"local", 2, false}, {"others", 1, true}, {"global", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scope);
    AuthPeer peer;
    const QByteArray token = peer.session().value(QLatin1String("access_token")).toString().toUtf8();
    peer.session();
    peer.session();
    const auto user = peer.raw("GET", QStringLiteral("/auth/v1/user"), peer.headers(token));
    // Shows that the token works before the sign-out, so that a 403 afterwards is due to the scope
    // and not to a bad token.
    EXPECT_EQ(objectOf(user.body).value(QLatin1String("id")).toString(), peer.userID);

    EXPECT_EQ(
        peer.raw("POST", QStringLiteral("/auth/v1/logout?scope=") + QLatin1String(c.scope), peer.headers(token)).status,
        204);
    EXPECT_EQ(peer.store.sessionsOf(peer.userID).size(), c.left);
    // The token itself has not expired; it is refused because its session is gone. The user route
    // therefore looks the session up and does not rest on the signature alone.
    const auto after = peer.raw("GET", QStringLiteral("/auth/v1/user"), peer.headers(token));
    EXPECT_EQ(after.status, c.selfLeft ? 200 : 403);
    if (!c.selfLeft) {
      EXPECT_EQ(objectOf(after.body).value(QLatin1String("code")).toString(), QStringLiteral("session_not_found"));
    }
  }
}

// Runs the same sign-up under both settings. Without confirmation the answer is a session and the
// account can sign in at once; with it, there is no token and a sign-in is turned down.
TEST(DevBackendServerTest, SignUpOpensASessionOrAwaitsConfirmation) {
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmation asked" : "no confirmation");
    AuthPeer peer;
    peer.server.settings().confirmEmail = confirm;
    const QByteArray body = R"({"email":"new@booth.test","password":"long enough","data":{"first_name":"Léa"}})";
    const auto answer = peer.raw("POST", QStringLiteral("/auth/v1/signup"), peer.headers(), body);
    EXPECT_EQ(answer.status, 200);
    const QJsonObject object = objectOf(answer.body);
    EXPECT_EQ(object.contains(QLatin1String("access_token")), !confirm);
    // The user is the whole answer when confirmation is asked, but sits under the key user when a
    // session is opened.
    const QJsonObject user = confirm ? object : object.value(QLatin1String("user")).toObject();
    EXPECT_EQ(user.value(QLatin1String("user_metadata")).toObject().value(QLatin1String("first_name")).toString(),
              QStringLiteral("Léa"));
    // A second sign-up with the same address is refused in both modes, so also while the first one
    // is unconfirmed.
    const auto again = peer.raw("POST", QStringLiteral("/auth/v1/signup"), peer.headers(), body);
    EXPECT_EQ(again.status, 422);
    const auto signIn = peer.raw("POST", QStringLiteral("/auth/v1/token?grant_type=password"), peer.headers(),
                                 R"({"email":"new@booth.test","password":"long enough"})");
    EXPECT_EQ(signIn.status, confirm ? 400 : 200);
    if (confirm) {
      EXPECT_EQ(objectOf(signIn.body).value(QLatin1String("code")).toString(), QStringLiteral("email_not_confirmed"))
          << "no session before the address is confirmed";
      // The profile check needs an access token, which this mode does not give.
      continue;
    }
    const QString id = user.value(QLatin1String("id")).toString();
    // Uses the token from the sign-up answer itself, not one from the later sign-in, so it also
    // shows that this token is good for the table routes.
    const auto profile = peer.raw("GET", QStringLiteral("/rest/v1/users?select=id,email&id=eq.") + id,
                                  peer.headers(object.value(QLatin1String("access_token")).toString().toUtf8()));
    EXPECT_EQ(QJsonDocument::fromJson(profile.body).array(),
              (QJsonArray{QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("email"), "new@booth.test"}}}))
        << "the account's profile row exists from its creation";
  }
}

// Weak passwords get 422 and unusable addresses 400, each with its own code. The password of 73
// characters is one past the limit of 72.
TEST(DevBackendServerTest, SignUpRefusesWhatTheHostedAuthRefuses) {
  struct Case {
    const char* name;
    QString email;
    QString password;
    int status;
    const char* code;
  };
  const Case cases[] = {
      {"a password of spaces", QStringLiteral("a@booth.test"), QString(6, u' '), 422, "weak_password"},
      {"a password past 72 characters", QStringLiteral("b@booth.test"), QString(73, u'p'), 422, "weak_password"},
      {"an address of 100 000 characters", QString(100000, u'e') + QStringLiteral("@booth.test"),
       QStringLiteral("long enough"), 400, "validation_failed"},
      {"an address with a NUL", QStringLiteral("c") + QChar(0) + QStringLiteral("@booth.test"),
       QStringLiteral("long enough"), 400, "validation_failed"},
      {"an address without a domain", QStringLiteral("d@"), QStringLiteral("long enough"), 400, "validation_failed"},
  };
  // One peer serves all cases: each is refused, and their addresses differ, so none can get in the
  // way of the next.
  AuthPeer peer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The body is built as a JSON document and not as text, so the NUL character travels escaped
    // and the request is still valid JSON; the refusal then concerns the address.
    const auto answer = peer.raw(
        "POST", QStringLiteral("/auth/v1/signup"), peer.headers(),
        QJsonDocument(QJsonObject{{QStringLiteral("email"), c.email}, {QStringLiteral("password"), c.password}})
            .toJson());
    // The answer is cut to 200 bytes to keep a failure readable, given an address of 100 000
    // characters.
    EXPECT_EQ(answer.status, c.status) << answer.body.left(200).toStdString();
    EXPECT_EQ(objectOf(answer.body).value(QLatin1String("code")).toString(), QLatin1String(c.code));
  }
}

TEST(DevBackendServerTest, AServerThatRecordsNothingKeepsNoRequestNorToken) {
  AuthPeer peer;
  // Switched off before the sign-in, since that request carries the password and a later switch
  // would leave it in the record.
  peer.server.settings().recordRequests = false;
  const QJsonObject session = peer.session();
  EXPECT_EQ(peer.raw("GET", QStringLiteral("/rest/v1/events"),
                     peer.headers(session.value(QLatin1String("access_token")).toString().toUtf8()))
                .status,
            200);
  EXPECT_TRUE(peer.server.received().isEmpty());
}

// A password sign-in derives its key off the event loop: other callers are
// answered meanwhile, and an unknown address takes the same work as a known one.
TEST(DevBackendServerTest, ASignInHoldsUpNobodyAndItsTimeDoesNotTellWhetherTheAddressExists) {
  AuthPeer peer;
  // Set before the account is added, so that its password is hashed with this many rounds. The
  // high number makes one sign-in slow enough for another request to overtake it.
  peer.server.settings().passwordIterations = 300000;
  const QString slow = QStringLiteral("slow@booth.test");
  peer.server.auth().addUser(slow, BackendRig::password);
  // Posts a sign-in with a wrong password and returns the reply unfinished. The raw helper gives
  // back a complete answer, so it could not leave this request pending.
  const auto signIn = [&](const QString& address) {
    QNetworkRequest request(
        QUrl(peer.server.baseUrl().toString() + QStringLiteral("/auth/v1/token?grant_type=password")));
    for (const auto& [name, value] : peer.headers()) request.setRawHeader(name, value);
    return peer.network.post(request, QJsonDocument(QJsonObject{{QStringLiteral("email"), address},
                                                                {QStringLiteral("password"), QStringLiteral("wrong")}})
                                          .toJson());
  };
  QElapsedTimer known;
  known.start();
  QNetworkReply* pending = signIn(slow);
  // Sent while the sign-in is under way. Were the key derived on the event loop, this answer would
  // come only after it, and the check below would find the sign-in finished.
  const auto other = peer.raw("GET", QStringLiteral("/rest/v1/events"), peer.headers());
  EXPECT_EQ(other.status, 200);
  EXPECT_FALSE(pending->isFinished()) << "answered while the sign-in still derives its key";
  ASSERT_TRUE(QTest::qWaitFor([&] { return pending->isFinished(); }, 60000));
  const qint64 knownMs = known.elapsed();
  EXPECT_EQ(pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
  pending->deleteLater();

  QElapsedTimer unknown;
  unknown.start();
  QNetworkReply* nobody = signIn(QStringLiteral("nobody@booth.test"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return nobody->isFinished(); }, 60000));
  // A third of the first time is a loose bound that allows for a machine of uneven speed: if the
  // known address took 900 ms, the unknown one must take more than 300 ms. An answer given without
  // deriving a key would come far sooner.
  EXPECT_GT(unknown.elapsed(), knownMs / 3) << "an unknown address is answered after the same derivation";
  // A wrong password and an unknown address must not differ in the code either.
  EXPECT_EQ(objectOf(nobody->readAll()).value(QLatin1String("code")).toString(), QStringLiteral("invalid_credentials"));
  nobody->deleteLater();
}

// A guests' site published on another origin is tried against this backend
// as against the hosted one: the browser's preflight is answered without a
// key, and the answers may be read by the page.
TEST(DevBackendServerTest, APreflightOfAnotherOriginIsAnsweredAsTheHostedGatewayAnswersIt) {
  AuthPeer peer;
  // Carries no apikey, because a browser sends its preflight without the page's own headers;
  // asking for one here would block the request that follows.
  const auto preflight = peer.raw("OPTIONS", QStringLiteral("/rest/v1/rpc/public_photo"),
                                  {{"Origin", "https://photos.example"},
                                   {"Access-Control-Request-Method", "POST"},
                                   {"Access-Control-Request-Headers", "apikey,authorization,content-type"}});
  EXPECT_EQ(preflight.status, 200);
  EXPECT_EQ(preflight.headers.value("access-control-allow-origin"), "*");
  EXPECT_TRUE(preflight.headers.value("access-control-allow-methods").contains("POST"));
  // The list the browser asked for is returned word for word.
  EXPECT_EQ(preflight.headers.value("access-control-allow-headers"), "apikey,authorization,content-type");
  // The ordinary answer needs the header too: a browser that passed the preflight still hides an
  // answer without it from the page.
  const auto answered = peer.raw("GET", QStringLiteral("/rest/v1/events"), peer.headers());
  EXPECT_EQ(answered.headers.value("access-control-allow-origin"), "*");
}

// An account's upload of markup never runs as a page of the origin the
// guests' site shares with this backend.
TEST(DevBackendServerTest, AStoredObjectIsServedAsAMediumNeverAsAPage) {
  AuthPeer peer;
  const QByteArray token = peer.session().value(QLatin1String("access_token")).toString().toUtf8();
  struct Case {
    QByteArray sentAs;
    QByteArray servedAs;
  };
  // Types that a browser could run as a document are served as plain bytes, SVG among them since
  // it can hold scripts; an image and a video keep their type.
  const Case cases[] = {{"text/html", "application/octet-stream"},
                        {"image/svg+xml", "application/octet-stream"},
                        {"image/jpeg", "image/jpeg"},
                        {"video/mp4", "video/mp4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentAs.toStdString());
    // The path is the same in every case, which is why the upload asks for x-upsert: without it
    // the later cases would meet an object that already exists.
    const QString path = peer.userID.toLower() + QStringLiteral("/e/object");
    auto headers = peer.headers(token);
    // Drops the JSON type that headers adds, so that the request carries a single Content-Type.
    headers.removeIf([](const auto& header) { return header.first == "Content-Type"; });
    headers.emplaceBack("Content-Type", c.sentAs);
    headers.emplaceBack("x-upsert", "true");
    // The body is markup whatever type is declared, even for image/jpeg, so the type served
    // follows from the declared one and not from the content.
    ASSERT_EQ(peer.raw("POST", QStringLiteral("/storage/v1/object/events-media/") + path, headers,
                       "<script>fetch('/config.js')</script>")
                  .status,
              200);
    const auto served = peer.raw("GET", QStringLiteral("/storage/v1/object/public/events-media/") + path);
    EXPECT_EQ(served.headers.value("content-type"), c.servedAs);
    // Forbids the browser to guess a type from the content, which matters for the markup stored as
    // image/jpeg.
    EXPECT_EQ(served.headers.value("x-content-type-options"), "nosniff");
    // A second barrier: if the object is opened as a document all the same, the sandbox keeps its
    // scripts from running with this origin's rights.
    EXPECT_TRUE(served.headers.value("content-security-policy").contains("sandbox"));
  }
}

// Writes of any size cost time in proportion to their rows; past the bound a
// write is refused whole, and nothing of it is kept.
TEST(DevBackendServerTest, AnInsertOfManyRowsIsWrittenOrRefusedWhole) {
  AuthPeer peer;
  // The leads name the event E, so it is put in place first, as a row of the account.
  peer.server.rest().insertRowAs(peer.userID, QStringLiteral("events"), {{QStringLiteral("id"), QStringLiteral("E")}});
  // Builds rows with distinct session ids by padding the counter to 12 digits: row 7 ends in
  // 000000000007.
  const auto leads = [](qsizetype count) {
    QJsonArray rows;
    for (qsizetype i = 0; i < count; ++i)
      rows.append(QJsonObject{{QStringLiteral("session_id"), QStringLiteral("7d0c5b2e-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0'))},
                              {QStringLiteral("event_id"), QStringLiteral("E")},
                              {QStringLiteral("name"), QStringLiteral("x")}});
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
  };
  auto headers = peer.headers();
  headers.emplaceBack("Authorization", "Bearer " + peer.anonKey());
  // One row past the bound is enough for the refusal, and the empty table after it shows that the
  // rows within the bound were not kept either.
  const auto refused = peer.raw("POST", QStringLiteral("/rest/v1/leads"), headers,
                                leads(dev::DevRestService::mostRowsPerWrite + 1));
  EXPECT_EQ(refused.status, 413);
  EXPECT_TRUE(peer.store.rows(QStringLiteral("leads")).isEmpty());
  // The bound itself is still allowed. The count below equals it exactly, so no row was dropped.
  const auto written =
      peer.raw("POST", QStringLiteral("/rest/v1/leads"), headers, leads(dev::DevRestService::mostRowsPerWrite));
  EXPECT_EQ(written.status, 201) << written.body.toStdString();
  EXPECT_EQ(peer.store.rows(QStringLiteral("leads")).size(), dev::DevRestService::mostRowsPerWrite);
}

// A query the service cannot read is refused, rows or none, as the hosted
// service refuses it: a misspelt query in the booth fails its tests.
TEST(DevBackendServerTest, AQueryTheServiceCannotReadIsRefused) {
  AuthPeer peer;
  const QByteArray token = peer.session().value(QLatin1String("access_token")).toString().toUtf8();
  struct Case {
    const char* query;
    const char* code;
  };
  // A filter, list or order that cannot be parsed gives PGRST100, while a well-formed one that
  // names an unknown column gives 42703. The table has no events here, so the checks cannot depend
  // on rows being examined.
  const Case cases[] = {{"id=equals.E", "PGRST100"},     {"id=E", "PGRST100"},        {"idd=eq.E", "42703"},
                        {"id=in.(E", "PGRST100"},        {"id=is.maybe", "PGRST100"}, {"select=nom", "42703"},
                        {"order=nom.desc", "42703"},     {"order=id.sideways", "PGRST100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const auto answer =
        peer.raw("GET", QStringLiteral("/rest/v1/events?") + QLatin1String(c.query), peer.headers(token));
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(objectOf(answer.body).value(QLatin1String("code")).toString(), QLatin1String(c.code));
  }
  // The same parts written correctly, a list, a selection and an order, pass on the empty table,
  // so the refusals above come from the mistakes and not from the features.
  EXPECT_EQ(peer.raw("GET", QStringLiteral("/rest/v1/events?id=in.(E,F)&select=id,name&order=id.desc"),
                     peer.headers(token))
                .status,
            200);
}

// Anyone with the public key adds a heartbeat row per new booth key: rows
// that stopped a week ago go at the next heartbeat, as on the hosted schema.
TEST(DevBackendServerTest, AHeartbeatRowAWeekOldIsRemoved) {
  AuthPeer peer;
  const QString table = QStringLiteral("booth_heartbeat");
  // Written straight into the store, because the test needs rows with a time in the past. 8 and 6
  // days lie on either side of the limit of 7, so the first must go and the second stay.
  peer.store.insertRow(table, {},
                       {{QStringLiteral("key_digest"), QStringLiteral("00")},
                        {QStringLiteral("booth_id"), QStringLiteral("stopped.local")},
                        {QStringLiteral("updated_at"),
                         QDateTime::currentDateTimeUtc().addDays(-8).toString(Qt::ISODateWithMs)}});
  peer.store.insertRow(table, {},
                       {{QStringLiteral("key_digest"), QStringLiteral("01")},
                        {QStringLiteral("booth_id"), QStringLiteral("recent.local")},
                        {QStringLiteral("updated_at"),
                         QDateTime::currentDateTimeUtc().addDays(-6).toString(Qt::ISODateWithMs)}});
  auto headers = peer.headers();
  headers.emplaceBack("Authorization", "Bearer " + peer.anonKey());
  // The heartbeat of a third booth sets off the cleaning; no timer is involved.
  EXPECT_EQ(peer.raw("POST", QStringLiteral("/rest/v1/rpc/send_heartbeat"), headers,
                     R"({"booth_key":"booth-b-key-0000-0002","booth_id":"booth-b.local","event_name":null,)"
                     R"("app_version":"1.0"})")
                .status,
            204);
  QStringList booths;
  for (const auto& row : peer.store.rows(table)) booths.append(row.values.value(QLatin1String("booth_id")).toString());
  // The comparison covers the order as well: the row that stayed comes first, the new one after
  // it.
  EXPECT_EQ(booths, (QStringList{QStringLiteral("recent.local"), QStringLiteral("booth-b.local")}));
}

}  // namespace
}  // namespace lumora::test
