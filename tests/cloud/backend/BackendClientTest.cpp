/*
 * Drives a BackendClient against a development backend through a session's life: sign-in, storage
 * in a keyring, restart, renewal and sign-out. BackendRig supplies the server, an in-memory
 * keyring and helpers that wait for a callback and return its value. Cases change the server's
 * settings or expire its tokens, make a call, then compare what must agree: the client's session,
 * the stored item and the requests the server received. A restart is played by making a second
 * client on the same keyring.
 */
#include "cloud/backend/BackendClient.h"

#include "support/BackendRig.h"
#include "core/LibsecretStore.h"
#include "core/Log.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using Route = dev::DevBackendServer::Route;

// Matches the renewal only: sign-in goes to the auth service with grant_type=password instead.
const Route refreshRoute{"POST", QStringLiteral("/auth/v1/token"), QStringLiteral("grant_type=refresh_token")};

// Looks under the service and account joined by a slash, the form in which InMemorySecureStore
// files its items; an absent item gives an empty array.
QByteArray storedSession(InMemorySecureStore& keyring) {
  return keyring.items.value(BackendClient::sessionService + u'/' + BackendClient::sessionAccount);
}

TEST(BackendClientTest, SignInOpensASessionKeptInItsOwnKeyringItem) {
  BackendRig rig;
  auto client = rig.makeClient();
  LogCapture log;
  EXPECT_EQ(BackendRig::signIn(*client), std::nullopt);

  ASSERT_TRUE(client->session().has_value());
  EXPECT_EQ(client->session()->userID, rig.userID);
  EXPECT_EQ(client->session()->email, BackendRig::email);
  EXPECT_EQ(client->currentUserID(), rig.userID) << "the current user follows the session";
  EXPECT_EQ(BackendSession::fromStoredForm(storedSession(rig.keyring)), client->session());

  const auto& request = rig.server.received().last();
  EXPECT_EQ(request.query, QStringLiteral("grant_type=password")) << "the password travels in the body only";
  EXPECT_EQ(request.headers.value("x-supabase-api-version"), "2024-01-01");
  EXPECT_EQ(request.headers.value("apikey"), rig.anonKey());
  // No user token exists yet at sign-in, so the bearer is the public key itself.
  EXPECT_EQ(request.headers.value("authorization"), "Bearer " + rig.anonKey());
  for (const QString& line : log.lines()) {
    EXPECT_FALSE(line.contains(BackendRig::password));
    EXPECT_FALSE(line.contains(client->session()->accessToken));
  }
}

TEST(BackendClientTest, SignInRefusalsReadInBothErrorForms) {
  struct Case {
    const char* name;
    bool datedForm;
    QString password;
    QString description;
  };
  const Case cases[] = {
      {"wrong password, dated form", true, QStringLiteral("wrong"), QStringLiteral("Invalid login credentials")},
      {"wrong password, old form", false, QStringLiteral("wrong"), QStringLiteral("Invalid login credentials")},
      {"locked by the sign-in hook, dated form", true, BackendRig::password,
       QStringLiteral("ACCOUNT_LOCKED|Compte suspendu par l'organisateur")},
      {"locked by the sign-in hook, old form", false, BackendRig::password,
       QStringLiteral("ACCOUNT_LOCKED|Compte suspendu par l'organisateur")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendRig rig;
    // When off, the server answers in the older error form whatever version the client asks for;
    // the client must read the same text from both.
    rig.server.settings().knowsApiVersions = c.datedForm;
    // These two cases send the right password, so the refusal can come only from the hook, whose
    // text must arrive unchanged.
    if (c.description.startsWith(QLatin1String("ACCOUNT_LOCKED")))
      rig.server.auth().rejectSignIn(BackendRig::email, c.description);
    auto client = rig.makeClient();
    const auto error = BackendRig::signIn(*client, c.password);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->status, 400);
    EXPECT_EQ(error->description, c.description);
    EXPECT_FALSE(client->session().has_value());
    EXPECT_EQ(client->currentUserID(), std::nullopt);
    EXPECT_TRUE(rig.keyring.items.isEmpty());
  }
}

TEST(BackendClientTest, ASessionComesBackFromTheRealKeyringAfterARestart) {
  LibsecretStore keyring;
  if (keyring.read(BackendClient::sessionService, BackendClient::sessionAccount).status ==
      SecureStore::Status::Unavailable) {
    // A machine that must have a keyring sets this variable to 1, so a missing one fails there
    // instead of passing as a skip.
    if (qEnvironmentVariable("LUMORA_REQUIRE_KEYRING") == QLatin1String("1")) FAIL() << "no keyring answered";
    GTEST_SKIP() << "no Secret Service on the session bus";
  }
  BackendRig rig;
  // Kept as the server stored it; the restarted client must read back this very row, which shows
  // that its restored token still works for the account.
  const QJsonObject event = rig.server.rest().insertRowAs(rig.userID, QStringLiteral("events"),
                                                          {{QStringLiteral("name"), QStringLiteral("Gala")}});
  std::optional<BackendSession> before;
  {
    auto client = rig.makeClient(keyring);
    ASSERT_EQ(BackendRig::signIn(*client), std::nullopt);
    before = client->session();
  }
  // The first client is gone by now, so what this one knows can come only from the keyring.
  auto restarted = rig.makeClient(keyring);
  EXPECT_EQ(restarted->session(), before);
  EXPECT_EQ(restarted->currentUserID(), rig.userID);
  EXPECT_EQ(BackendRig::outcome([&](auto done) { restarted->currentSession(done); }), std::nullopt);
  const auto rows = BackendRig::reply([&](auto done) { restarted->select(RestQuery(QStringLiteral("events")), done); });
  EXPECT_EQ(rows.json(), QJsonArray{event});

  // Signing out also takes the item out of the machine's own keyring, which outlives the test.
  EXPECT_EQ(BackendRig::outcome([&](auto done) { restarted->signOut(done); }), std::nullopt);
  EXPECT_EQ(keyring.read(BackendClient::sessionService, BackendClient::sessionAccount).status,
            SecureStore::Status::NotFound);
  EXPECT_EQ(rig.makeClient(keyring)->session(), std::nullopt) << "a signed-out session never comes back";
}

TEST(BackendClientTest, ATokenRefusedMidCallRenewsTheSessionOnceAndSendsTheCallOnceMore) {
  struct Case {
    const char* name;
    QByteArray verb;
    QString path;
    std::function<std::optional<BackendError>(BackendClient&)> call;
  };
  // Adapts a call that ends in a Reply to the error-only shape of Case::call; signOut reports its
  // error directly and goes through outcome instead.
  const auto viaReply = [](const std::function<void(BackendClient&, BackendClient::Completion)>& start) {
    return [start](BackendClient& client) {
      return BackendRig::reply([&](auto done) { start(client, done); }).error;
    };
  };
  // The path says {user} because these rows are built before any rig, and so before its userID,
  // exists.
  const Case cases[] = {
      {"table read", "GET", QStringLiteral("/rest/v1/events"),
       viaReply([](BackendClient& c, auto done) { c.select(RestQuery(QStringLiteral("events")), done); })},
      {"storage upload", "POST", QStringLiteral("/storage/v1/object/event-bundles/{user}/b.json"),
       viaReply([](BackendClient& c, auto done) {
         const QString folder = c.currentUserID().value_or(QString()).toLower();
         c.uploadObject(QStringLiteral("event-bundles"), folder + QStringLiteral("/b.json"), "{}", {}, done);
       })},
      {"sign-out", "POST", QStringLiteral("/auth/v1/logout"),
       [](BackendClient& c) { return BackendRig::outcome([&](auto done) { c.signOut(done); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendRig rig;
    auto client = rig.makeClient();
    ASSERT_EQ(BackendRig::signIn(*client), std::nullopt);
    const QString firstRefreshToken = client->session()->refreshToken;
    // The client is not told, so its call goes out with the old token, is refused, and only then
    // is the session renewed.
    rig.server.auth().expireAccessTokens();

    EXPECT_EQ(c.call(*client), std::nullopt);
    EXPECT_EQ(rig.server.countOf("POST", QStringLiteral("/auth/v1/token"), QStringLiteral("refresh_token")), 1);
    EXPECT_EQ(rig.server.countOf(c.verb, QString(c.path).replace(QStringLiteral("{user}"), rig.userID)), 2)
        << "refused once, then sent with the new token";
    // Signing out leaves no session, so only the other two cases have a pair to compare.
    if (client->session()) {
      EXPECT_NE(client->session()->refreshToken, firstRefreshToken);
      EXPECT_EQ(BackendSession::fromStoredForm(storedSession(rig.keyring)), client->session())
          << "the new pair is stored";
    }
  }
}

TEST(BackendClientTest, CallsMeetingAnExpiredTokenTogetherShareOneRenewal) {
  struct Case {
    const char* name;
    bool shortLifetime;  // else the backend refuses the token
  };
  const Case cases[] = {{"refused by the backend", false}, {"running out within the renewal margin", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendRig rig;
    rig.server.settings().refreshReuseWindowSeconds = 0;  // a second renewal with the spent token would fail
    // A 60-second token is already within the renewal margin, so both calls need a renewal before
    // they are sent and not after a refusal.
    if (c.shortLifetime) rig.server.settings().accessTokenLifetimeSeconds = 60;
    auto client = rig.makeClient();
    ASSERT_EQ(BackendRig::signIn(*client), std::nullopt);
    if (!c.shortLifetime) rig.server.auth().expireAccessTokens();

    std::optional<BackendClient::Reply> first, second;
    // Both calls start before the test waits on either, so the second one meets the same worn-out
    // token as the first.
    client->select(RestQuery(QStringLiteral("events")), [&](const auto& reply) { first = reply; });
    client->rpc(QStringLiteral("missing_procedure"), [&](const auto& reply) { second = reply; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return first && second; }, 20000));
    EXPECT_EQ(first->error, std::nullopt);
    ASSERT_TRUE(second->error.has_value());
    EXPECT_EQ(second->error->code, QStringLiteral("PGRST202")) << "the procedure's own answer, not a token refusal";
    EXPECT_EQ(rig.server.countOf("POST", QStringLiteral("/auth/v1/token"), QStringLiteral("refresh_token")), 1);
    EXPECT_TRUE(client->session().has_value());
  }
}

TEST(BackendClientTest, OnlyARenewalRefusedByTheBackendEndsTheSession) {
  struct Case {
    const char* name;
    int status;  // 0: the backend is stopped
    QByteArray body;
    bool ends;
  };
  // A refused refresh token (400, 401, 403) ends the session; an overloaded, failing or absent
  // backend may recover, so the session must outlive it.
  const Case cases[] = {
      {"400 spent token", 400,
       R"({"code":"refresh_token_already_used","message":"Invalid Refresh Token: Already Used"})", true},
      {"401", 401, R"({"code":"no_authorization","message":"Unauthorized"})", true},
      {"403", 403, R"({"code":"bad_jwt","message":"invalid JWT"})", true},
      {"429 too many requests", 429, R"({"code":"over_request_rate_limit","message":"Rate limit"})", false},
      {"503 unavailable", 503, "upstream connect error", false},
      {"backend stopped", 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendRig rig;
    rig.server.settings().accessTokenLifetimeSeconds = 60;  // every call renews first
    auto client = rig.makeClient();
    ASSERT_EQ(BackendRig::signIn(*client), std::nullopt);
    const QByteArray stored = storedSession(rig.keyring);
    // Done after sign-in, which needs a working server; failNext spoils the next renewal and
    // leaves password sign-ins alone.
    if (c.status == 0) rig.server.stop();
    else rig.server.failNext(refreshRoute, c.status, c.body);

    const auto reply = BackendRig::reply([&](auto done) { client->select(RestQuery(QStringLiteral("events")), done); });
    ASSERT_TRUE(reply.error.has_value());
    // The select reports what its renewal met, with 0 when no HTTP answer came.
    EXPECT_EQ(reply.error->status, c.status);
    EXPECT_FALSE(reply.error->description.isEmpty());
    EXPECT_EQ(client->session().has_value(), !c.ends);
    EXPECT_EQ(client->currentUserID().has_value(), !c.ends);
    // Compared byte for byte with the form saved at sign-in, so a renewal that failed for a
    // passing reason must leave the item untouched.
    EXPECT_EQ(storedSession(rig.keyring), c.ends ? QByteArray() : stored);
    EXPECT_EQ(rig.makeClient()->session().has_value(), !c.ends) << "what a restart finds";
  }
}

TEST(BackendClientTest, SigningOutEndsThisBoothsSessionOnly) {
  BackendRig rig;
  // A keyring of its own, or the second sign-in would overwrite the first booth's item under the
  // same service and account.
  InMemorySecureStore otherKeyring;
  auto booth = rig.makeClient();
  auto otherBooth = rig.makeClient(otherKeyring);
  ASSERT_EQ(BackendRig::signIn(*booth), std::nullopt);
  ASSERT_EQ(BackendRig::signIn(*otherBooth), std::nullopt);

  EXPECT_EQ(BackendRig::outcome([&](auto done) { booth->signOut(done); }), std::nullopt);
  // The local scope limits the sign-out to the calling session; Supabase's default scope would end
  // the account's other sessions too.
  EXPECT_EQ(rig.server.received().last().query, QStringLiteral("scope=local"));
  EXPECT_FALSE(booth->session().has_value());
  EXPECT_TRUE(rig.keyring.items.isEmpty());
  EXPECT_EQ(rig.store.sessionsOf(rig.userID).size(), 1);

  // Forces the other booth through a renewal, which would fail had its refresh token been revoked
  // with the first booth's.
  rig.server.auth().expireAccessTokens();
  EXPECT_EQ(BackendRig::reply([&](auto done) { otherBooth->select(RestQuery(QStringLiteral("events")), done); }).error,
            std::nullopt)
      << "the other booth still reads and renews its session";

  // With no server the sign-out reports an error, yet the session and the keyring item must go all
  // the same.
  rig.server.stop();
  EXPECT_TRUE(BackendRig::outcome([&](auto done) { otherBooth->signOut(done); }).has_value());
  EXPECT_FALSE(otherBooth->session().has_value()) << "signed out here whatever the network did";
  EXPECT_TRUE(otherKeyring.items.isEmpty());
}

TEST(BackendClientTest, WithoutAKeyringTheSessionLastsThisRunAndSaysSoOnce) {
  BackendRig rig;
  rig.keyring.available = false;
  auto client = rig.makeClient();
  LogCapture log;
  ASSERT_EQ(BackendRig::signIn(*client), std::nullopt);
  // The renewal yields a new pair to store and meets the unavailable keyring a second time; the
  // exact one-line log below shows that no second warning follows.
  rig.server.auth().expireAccessTokens();
  EXPECT_EQ(BackendRig::reply([&](auto done) { client->select(RestQuery(QStringLiteral("events")), done); }).error,
            std::nullopt);
  EXPECT_TRUE(client->session().has_value());
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                             "⚠️ Trousseau indisponible : la session Cloud ne sera pas gardée après un redémarrage.")});
}

}  // namespace
}  // namespace lumora::test
