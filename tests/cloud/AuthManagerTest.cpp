/*
 * Tests the account manager from sign-in to account deletion, with the development backend, an
 * in-memory keyring and a loopback site around it. A test prepares a Booth, creates the manager
 * with start() or restored(), triggers an action, waits for it to end and then compares the
 * manager's state with the keyring, the settings and the requests the server received. What is
 * stored before the manager is created steers its restore, so the order of preparation and start
 * decides what a test covers. Case tables that need a booth build a new one per row, so nothing
 * leaks between rows. DeletionBooth adds a signed-in account with stored files.
 */
#include "cloud/AuthManager.h"

#include "core/Log.h"
#include "cloud/AccountRig.h"
#include "support/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Taken from the rig so the manager, the primed cache and the digest prefix checked in the Login
// test agree on 64.
constexpr int testIterations = test::AccountRig::digestIterations;

// Expected when the backend gave no answer and the cache did not match either, which is why it
// mentions both the credentials and the connection.
const QString loginFailed =
    QStringLiteral("Email ou mot de passe incorrect, ou connexion internet requise pour la 1ère connexion.");
// What a backend that answered and said no gives: not a word of the connection.
const QString loginRefused = QStringLiteral("Email ou mot de passe incorrect.");

// The account manager of a booth over the development backend, a keyring in
// memory, its settings in a temporary folder and the operator's site on a
// loopback server.
struct Booth : test::AccountRig {
  // Tokens of an hour need no renewal at restore; the restore tests shorten this to provoke one.
  // The two procedures below are those the manager calls while deleting an account.
  Booth() {
    server.settings().accessTokenLifetimeSeconds = 3600;
    // Lists the caller's objects from the live store at the moment of the call, filtered by owner,
    // so objects put there under another owner would not appear.
    server.rest().addProcedure(QStringLiteral("my_storage_objects"), [this](const dev::DevCaller& caller) {
      QJsonArray rows;
      for (const QString& bucket : {QStringLiteral("events-media"), QStringLiteral("event-bundles")})
        for (const auto& object : store.objects(bucket))
          if (object.owner == caller.userID)
            rows.append(QJsonObject{{QStringLiteral("bucket_id"), bucket}, {QStringLiteral("name"), object.name}});
      return std::optional<QJsonValue>(rows);
    });
    // Records who asked and answers without a value. The store's account is left as it is, so
    // tests check deletedAccounts rather than the store.
    server.rest().addProcedure(QStringLiteral("delete_user_account"), [this](const dev::DevCaller& caller) {
      deletedAccounts << caller.userID;
      return std::optional<QJsonValue>();
    });
  }

  // Clearing the log first matters: restoreEnded() would otherwise find the end line of an earlier
  // manager. On a second call the new manager is built before the assignment destroys the old one,
  // and references to the old one become invalid.
  AuthManager& start() {
    log.clear();
    auth = std::make_unique<AuthManager>(defaults, *client, keyring, settings,
                                         AuthOptions{QUrl(welcomeSite.baseUrl()), iterations});
    return *auth;
  }
  // Starts the manager and waits for its restore to end.
  AuthManager& restored() {
    // Whatever is stored by now takes part in the restore, so a cache primed earlier may sign the
    // booth in, and one primed afterwards stays unused until a sign-in.
    start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return restoreEnded(); }, 20000)) << log.lines().join(u'\n').toStdString();
    return *auth;
  }
  // The end of a restore is recognised by its log line: session restored, automatic sign-in from
  // the cache, or no cache. Rewording one of these messages in the manager makes restored() run
  // into its timeout.
  bool restoreEnded() const {
    for (const QString& line : log.lines())
      if (line.startsWith(QStringLiteral("☁️ Session Cloud restaurée")) || line.startsWith(QStringLiteral("✅ Auto-Login")) ||
          line.startsWith(QStringLiteral("ℹ️ Aucun cache")))
        return true;
    return false;
  }
  // Returns at once when nothing is loading, so it belongs after the call that starts the work. It
  // covers sign-in, sign-up and password reset; deletion and logout are awaited separately.
  void settle() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !auth->isLoading(); }, 20000));
  }
  // Leaves in the keyring what an earlier online sign-in would, with the booth's current digest
  // count. Set iterations before calling it.
  void primeCache(const QString& withEmail = email, const QString& withPassword = password) {
    OfflineCredentialCache(keyring, defaults, iterations).save(withEmail, withPassword);
  }
  // Reads through a cache object of its own over the same keyring, so it shows what is really
  // stored, not what the manager remembers.
  std::optional<QString> cached(const QString& account) {
    return OfflineCredentialCache(keyring, defaults, testIterations).value(account);
  }
  // Looks in the keyring rather than at the client, since a session left there could be picked up
  // by the next launch.
  bool hasBackendSession() {
    return keyring.read(BackendClient::sessionService, BackendClient::sessionAccount).status == SecureStore::Status::Ok;
  }
  // Renewals use the same path with another grant type, so the query is part of the match.
  qsizetype signInRequests() const {
    return server.countOf("POST", QStringLiteral("/auth/v1/token"), QStringLiteral("grant_type=password"));
  }

  // Read by start() and primeCache() when they run; changing it later has no effect on a manager
  // already made.
  int iterations = testIterations;
  LogCapture log;
  test::LoopbackHttpServer welcomeSite;
  QStringList deletedAccounts;
  // Declared last so that it is destroyed first, while the client, keyring, settings and log it
  // works with still exist.
  std::unique_ptr<AuthManager> auth;
};

// Covers the rule of when the offline cache may decide: it is consulted if the backend cannot
// answer, and never overrules a backend that said no. For example, "old horse" matches the cache
// but is refused, because the backend is up and rejects it.
TEST(AuthManagerTest, Login) {
  // A stopped server gives no answer at all, while gatewayDown answers one token request with 503.
  // Both must lead to the cache.
  enum class Backend { up, stopped, gatewayDown };
  struct Case {
    const char* name;
    QString email;
    QString password;
    const char* cachedPassword;  // what an earlier online sign-in left; none when null
    Backend backend;
    QString rejection;  // the backend's refusal of this account
    QString userID;     // empty: still signed out
    QString message;
  };
  // The rows are built before any booth exists, so the real id is not known yet and is put in when
  // the result is compared.
  const QString upper = QStringLiteral("UPPER");  // stands for the account's UUID in upper case
  const char* right = "correct horse";
  const Case cases[] = {
      {"empty e-mail", "", "correct horse", right, Backend::up, {}, {}, "Veuillez remplir tous les champs."},
      {"empty password", "ana@booth.test", "", right, Backend::up, {}, {}, "Veuillez remplir tous les champs."},
      {"capitals online", "Ana@Booth.TEST", "correct horse", nullptr, Backend::up, {}, upper, ""},
      {"backend stopped, other capitals", "ANA@booth.test", "correct horse", right, Backend::stopped, {},
       "offline_user", ""},
      {"gateway says the service is down", "ana@booth.test", "correct horse", right, Backend::gatewayDown, {},
       "offline_user", ""},
      {"backend stopped, wrong password", "ana@booth.test", "wrong horse", right, Backend::stopped, {}, {},
       loginFailed},
      {"backend stopped, no cache", "ana@booth.test", "correct horse", nullptr, Backend::stopped, {}, {}, loginFailed},
      {"surrounding spaces do not match the cache", " ana@booth.test", "correct horse", right, Backend::stopped, {},
       {}, loginFailed},
      {"old password refused by a reachable backend, cache not consulted", "ana@booth.test", "old horse",
       "old horse", Backend::up, {}, {}, loginRefused},
      {"wrong password refused by a reachable backend", "ana@booth.test", "wrong horse", nullptr, Backend::up, {}, {},
       loginRefused},
      {"locked account", "ana@booth.test", "correct horse", right, Backend::up,
       "ACCOUNT_LOCKED|Compte verrouillé après trop d'essais.", {}, "Compte verrouillé après trop d'essais."},
      {"password change required", "ana@booth.test", "correct horse", right, Backend::up,
       "PASSWORD_RESET_REQUIRED|Changez votre mot de passe.", {}, "Changez votre mot de passe."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    AuthManager& auth = booth.restored();
    // Primed after the restore on purpose: a complete cache present at start would already sign
    // the booth in as offline_auto_user.
    if (c.cachedPassword) booth.primeCache(Booth::email, QString::fromUtf8(c.cachedPassword));
    // The rejection holds a code, a bar and a text; the rows expect just the text after the bar as
    // the message shown.
    if (!c.rejection.isEmpty()) booth.server.auth().rejectSignIn(Booth::email, c.rejection);
    if (c.backend == Backend::stopped) booth.server.stop();
    if (c.backend == Backend::gatewayDown) booth.server.failNext({"POST", QStringLiteral("/auth/v1/token"), {}}, 503, "{}");
    QSignalSpy loading(&auth, &AuthManager::isLoadingChanged);
    // Taken after priming, so a failed sign-in can be shown to have changed nothing, whether the
    // cache was filled or empty.
    const auto cacheBefore = booth.cached(OfflineCredentialCache::emailAccount);

    auth.login(c.email, c.password);
    booth.settle();

    const bool filled = !c.email.isEmpty() && !c.password.isEmpty();
    // Two signals are loading on and loading off. An empty field is caught before loading starts,
    // so it gives none.
    EXPECT_EQ(loading.count(), filled ? 2 : 0);
    // The 503 answer still counts as one request received; a stopped server receives none.
    EXPECT_EQ(booth.signInRequests(), filled && c.backend != Backend::stopped ? 1 : 0);
    EXPECT_EQ(auth.errorMessage(), c.message);
    EXPECT_EQ(auth.isAuthenticated(), !c.userID.isEmpty());
    if (c.userID.isEmpty()) {
      EXPECT_EQ(auth.currentUser(), std::nullopt);
      EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), cacheBefore);
      continue;
    }
    ASSERT_TRUE(auth.currentUser());
    EXPECT_EQ(auth.currentUser()->id, c.userID == upper ? booth.userID.toUpper() : c.userID);
    EXPECT_EQ(auth.currentUser()->email, c.email) << "as typed";
    EXPECT_TRUE(auth.animatesAuthenticationChange());
    EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), c.email.toLower());
    if (c.userID == upper) {
      EXPECT_EQ(booth.defaults.string(QStringLiteral("lastActiveAccountID")), booth.userID.toUpper());
      const QString digest = booth.cached(OfflineCredentialCache::passwordAccount).value_or(QString());
      // The stored value names its algorithm and count, here 64, ahead of the digest, and must not
      // contain the password itself.
      EXPECT_TRUE(digest.startsWith(QStringLiteral("pbkdf2-sha256$64$"))) << digest.toStdString();
      EXPECT_FALSE(digest.contains(QStringLiteral("correct horse")));
    } else {
      EXPECT_FALSE(booth.defaults.contains(QStringLiteral("lastActiveAccountID"))) << "no account switch offline";
    }
  }
}

// A quarter of the booth's own digest cost: still long enough to see a frozen screen.
constexpr int slowIterations = OfflineCredentialCache::defaultIterations / 4;

// The two sign-ins that cost a digest, shared by the tests below. The count is raised so the work
// lasts long enough to be measured or interrupted.
struct SlowDigestCase {
  const char* name;
  bool backendUp;  // online sign-in derives a new digest; offline, the cached one is checked

  // The order is needed: the count is set before the manager and the cache read it, and the cache
  // is filled after the restore, which would otherwise sign in from it. The server stops last, so
  // the restore still had a backend.
  AuthManager& ready(Booth& booth) const {
    booth.iterations = slowIterations;
    AuthManager& auth = booth.restored();
    if (!backendUp) {
      booth.primeCache();
      booth.server.stop();
    }
    return auth;
  }
};
const SlowDigestCase slowDigestCases[] = {{"online", true}, {"offline", false}};

// A 10 ms timer stands for the screen, and the longest pause between ticks shows how long the main
// thread was held. With a sign-in of 400 ms and a longest pause of 30 ms, 400 > 120 passes; a
// digest on the main thread would give a pause near 400 ms and fail.
TEST(AuthManagerTest, TheDigestOfASignInIsDerivedWhileTheScreensKeepMoving) {
  for (const SlowDigestCase& c : slowDigestCases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    AuthManager& auth = c.ready(booth);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
      // restart() returns the time since the last tick and begins the next interval in one step.
      longestGap = std::max(longestGap, sinceTick.restart());
    });
    QElapsedTimer signIn;
    signIn.start();
    auth.login(Booth::email, Booth::password);
    sinceTick.start();
    frames.start(10);
    booth.settle();
    frames.stop();

    EXPECT_EQ(auth.currentUser()->id, c.backendUp ? booth.userID.toUpper() : AuthManager::offlineUserID);
    EXPECT_GT(signIn.elapsed(), 4 * longestGap) << "the digest took its time, and the main thread was free meanwhile";
  }
}

TEST(AuthManagerTest, AManagerGoneDuringTheDigestLeavesNothingBehind) {
  for (const SlowDigestCase& c : slowDigestCases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    AuthManager& auth = c.ready(booth);
    // Online there is no digest yet and offline there is the primed one; either way the value must
    // be the same at the end.
    const auto cachedBefore = booth.cached(OfflineCredentialCache::passwordAccount);
    auth.login(Booth::email, Booth::password);
    // The answer, or its absence, starts the digest at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return booth.client->session().has_value() ||
                 !booth.log.lines().filter(QStringLiteral("tentative hors ligne")).isEmpty();
        },
        20000));

    // The manager goes first, then the thread pool finishes its work, then the event loop runs
    // briefly so that a result queued for the main thread would be delivered. Any other order
    // could miss a late write to the cache.
    booth.auth.reset();
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    EXPECT_EQ(booth.cached(OfflineCredentialCache::passwordAccount), cachedBefore) << "nothing ran after the owner went";
  }
}

// A launch takes the first source that applies: the guest entry, then the backend session, then
// the offline cache, and otherwise the booth stays signed out. The rows also fix how the change is
// shown: a session restored from the backend appears without animation, the other outcomes with
// it.
TEST(AuthManagerTest, Restore) {
  // Both expired and refused use a short-lived token; refused also loses its session on the
  // server, so the renewal is turned down.
  enum class Stored { none, valid, expired, refused };
  // emailOnly is a cache without a digest, which must not be enough to sign in.
  enum class Cache { none, complete, emailOnly };
  struct Case {
    const char* name;
    Stored session;
    bool backendUp;
    Cache cache;
    bool guest;
    QString userID;  // "UPPER" for the account's UUID; empty: signed out
    bool animated;
    int renewals;
  };
  const Case cases[] = {
      {"valid session", Stored::valid, true, Cache::none, false, "UPPER", false, 0},
      {"expired session renewed", Stored::expired, true, Cache::none, false, "UPPER", false, 1},
      {"refused session, no cache", Stored::refused, true, Cache::none, false, "", true, 1},
      {"left as guest", Stored::none, true, Cache::complete, true, "guest", true, 0},
      {"backend down, complete cache", Stored::expired, false, Cache::complete, false, "offline_auto_user", true, 0},
      {"backend down, e-mail without digest", Stored::expired, false, Cache::emailOnly, false, "", true, 0},
      {"nothing stored, complete cache", Stored::none, true, Cache::complete, false, "offline_auto_user", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    if (c.session != Stored::none) {
      // Thirty seconds is short enough for the client to renew the token at restore, so the test
      // need not wait for a real expiry.
      if (c.session != Stored::valid) booth.server.settings().accessTokenLifetimeSeconds = 30;
      ASSERT_EQ(test::BackendRig::signIn(*booth.client), std::nullopt);
      if (c.session == Stored::refused)
        for (const auto& session : booth.store.sessionsOf(booth.userID)) booth.store.removeSession(session.id);
      booth.client = booth.makeClient();  // a relaunch reads the session back from the keyring
    }
    if (c.cache == Cache::complete) booth.primeCache(QStringLiteral("Ana@Booth.test"));
    if (c.cache == Cache::emailOnly) booth.keyring.store(OfflineCredentialCache::service,
                                                         OfflineCredentialCache::emailAccount, "ana@booth.test");
    if (c.guest) booth.defaults.setValue(AuthManager::guestSessionKey, true);
    if (!c.backendUp) booth.server.stop();
    // Counted here because preparing the row may already have sent a sign-in; the guest check
    // compares against this number.
    const qsizetype requestsBefore = booth.server.received().size();

    // A guest start is not awaited through the log. It gets 50 ms instead, in which an unwanted
    // request would have time to show up.
    AuthManager& auth = c.guest ? booth.start() : booth.restored();
    if (c.guest) QTest::qWait(50);

    EXPECT_FALSE(auth.isRestoringSession()) << "the restore has its answer, or a guest booth has none to wait for";
    EXPECT_EQ(auth.isAuthenticated(), !c.userID.isEmpty());
    if (c.userID.isEmpty()) {
      EXPECT_EQ(auth.currentUser(), std::nullopt);
      continue;
    }
    // Counts renewals alone. With the backend down the request never arrives, hence 0 for a stored
    // session that has expired.
    EXPECT_EQ(booth.server.countOf("POST", QStringLiteral("/auth/v1/token"), QStringLiteral("grant_type=refresh_token")),
              c.renewals);
    ASSERT_TRUE(auth.currentUser());
    // Three kinds of user are told apart: the backend account, which is cached and remembered as
    // last active; the guest, who causes no traffic; and the automatic offline user, who takes the
    // cached address but leaves the last active account unset.
    if (c.userID == QLatin1String("UPPER")) {
      EXPECT_EQ(*auth.currentUser(), (UserProfile{booth.userID.toUpper(), Booth::email}));
      EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), Booth::email);
      EXPECT_EQ(booth.cached(OfflineCredentialCache::passwordAccount), std::nullopt) << "the digest is left alone";
      EXPECT_EQ(booth.defaults.string(QStringLiteral("lastActiveAccountID")), booth.userID.toUpper());
    } else if (c.guest) {
      EXPECT_EQ(*auth.currentUser(), (UserProfile{QStringLiteral("guest"), QStringLiteral("Mode Hors-Ligne")}));
      EXPECT_EQ(booth.server.received().size(), requestsBefore) << "a guest booth asks the backend nothing";
    } else {
      EXPECT_EQ(*auth.currentUser(), (UserProfile{c.userID, QStringLiteral("ana@booth.test")}));
      EXPECT_FALSE(booth.defaults.contains(QStringLiteral("lastActiveAccountID")));
    }
    EXPECT_EQ(auth.animatesAuthenticationChange(), c.animated);
  }
}

// A renewal that succeeds after the user chose the guest entry must not replace the guest with the
// account.
TEST(AuthManagerTest, AGuestEntryDuringASlowRestoreStaysGuest) {
  Booth booth;
  booth.server.settings().accessTokenLifetimeSeconds = 30;
  ASSERT_EQ(test::BackendRig::signIn(*booth.client), std::nullopt);
  booth.client = booth.makeClient();
  // Holds the renewal back for 400 ms, leaving a window in which the restore is still waiting and
  // the guest entry can be taken.
  booth.server.delayNext({"POST", QStringLiteral("/auth/v1/token"), QStringLiteral("refresh_token")}, 400ms);
  // Connected before the manager starts, so the signal cannot be missed.
  QSignalSpy settled(&booth.server, &dev::DevBackendServer::delayedAnswerSettled);

  AuthManager& auth = booth.start();
  // The first request received is the sign-in above, so more than one means the restore has sent
  // its renewal.
  ASSERT_TRUE(QTest::qWaitFor([&] { return booth.server.received().size() > 1; }, 5000)) << "the restore asks";
  EXPECT_TRUE(auth.isRestoringSession());
  auth.loginAsGuest();
  EXPECT_FALSE(auth.isRestoringSession()) << "the guest entry ends the wait for the restore";
  ASSERT_TRUE(settled.wait(5000));
  // The late answer has left the server by now; this gives the client and manager time to process
  // it before the guest is checked again.
  QTest::qWait(100);

  EXPECT_TRUE(auth.isAuthenticated());
  EXPECT_EQ(auth.currentUser()->id, QStringLiteral("guest"));
  EXPECT_TRUE(booth.defaults.boolValue(AuthManager::guestSessionKey));
}

TEST(AuthManagerTest, AGuestSessionOpensTheBoothAndLogoutClosesIt) {
  Booth booth;
  AuthManager& auth = booth.restored();
  // Filled after the restore so that the booth begins signed out yet has a cache the guest entry
  // could disturb.
  booth.primeCache();
  QSignalSpy changes(&auth, &AuthManager::isAuthenticatedChanged);

  auth.loginAsGuest();
  // A repeated entry changes nothing and emits no second signal; the same goes for the second
  // logout below, so the total stays at two.
  auth.loginAsGuest();
  EXPECT_TRUE(auth.isAuthenticated());
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), Booth::email) << "the guest leaves the cache alone";
  EXPECT_EQ(auth.errorMessage(), QString());

  auth.logout();
  auth.logout();
  EXPECT_FALSE(auth.isAuthenticated());
  EXPECT_EQ(auth.currentUser(), std::nullopt);
  EXPECT_EQ(changes.count(), 2);
}

// The guest choice is kept in the settings and survives a new manager until someone signs in.
TEST(AuthManagerTest, ARelaunchReturnsToTheGuestEntryThatWasTakenUntilASignIn) {
  Booth booth;
  booth.restored().loginAsGuest();
  // Checked without any waiting: the guest entry must be in force as soon as the manager is
  // constructed.
  EXPECT_TRUE(booth.start().isAuthenticated()) << "no tap needed after a relaunch";

  booth.auth->login(Booth::email, Booth::password);
  booth.settle();
  EXPECT_EQ(booth.auth->currentUser()->id, booth.userID.toUpper());
  EXPECT_FALSE(booth.defaults.contains(AuthManager::guestSessionKey)) << "a sign-in ends the guest entry";
}

TEST(AuthManagerTest, LogoutWithTheBackendDownStillErasesTheCacheAndTheSession) {
  Booth booth;
  AuthManager& auth = booth.restored();
  auth.login(Booth::email, Booth::password);
  booth.settle();
  ASSERT_TRUE(auth.isAuthenticated());
  // An address kept in the plain settings, outside the keyring, must be erased by logout as well.
  booth.defaults.setValue(QStringLiteral("offline_email_cache"), QStringLiteral("old@booth.test"));
  // Stopped after the sign-in, so the sign-out request cannot reach the backend and the local
  // clean-up has to happen regardless.
  booth.server.stop();
  QSignalSpy ended(&auth, &AuthManager::accountSessionEnded);

  auth.logout();
  // The sign-out ends later than the call, so the cache and keyring are read once the manager
  // reports being signed out.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isAuthenticated(); }, 20000));
  EXPECT_EQ(ended.count(), 0) << "the booth's own sign-out is no session ended by the backend";
  EXPECT_EQ(auth.currentUser(), std::nullopt);
  EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), std::nullopt);
  EXPECT_EQ(booth.cached(OfflineCredentialCache::passwordAccount), std::nullopt);
  EXPECT_FALSE(booth.defaults.contains(QStringLiteral("offline_email_cache")));
  EXPECT_FALSE(booth.hasBackendSession());
  EXPECT_TRUE(booth.log.lines().contains(QStringLiteral("🚪 Déconnexion complète. Cache hors-ligne effacé.")));
}

// A password needs ten characters with a capital, a lower-case letter and a digit, judged by
// Unicode and not by ASCII ranges. Length counts visible characters: in the last row eleven code
// units shrink to eight, because the three accents join the "e" before them.
TEST(AuthManagerTest, ThePasswordRule) {
  struct Case {
    const char* password;
    bool valid;
  };
  const Case cases[] = {
      {"Abcdefgh1", false},         // nine characters
      {"Abcdefgh12", true},         // exactly ten, one of each kind
      {"abcdefgh12", false},        // no capital
      {"ABCDEFGH12", false},        // no lower-case letter
      {"Abcdefghij", false},        // no digit
      {"          ", false},        // ten spaces
      {"Éléphant12", true},         // an accented capital counts
      {"Abcdefgh١٢", true},         // Arabic-Indic digits are decimal digits
      {"Abcde\u0301\u0301\u0301fg1", false},  // combining accents make no new character: eight
  };
  for (const Case& c : cases)
    EXPECT_EQ(AuthManager::isPasswordValid(QString::fromUtf8(c.password)), c.valid) << c.password;
}

// Covers the two ways a sign-up can succeed, signed in at once or waiting for confirmation, and
// shows that a failed profile update does not undo the first.
TEST(AuthManagerTest, SignUp) {
  struct Case {
    const char* name;
    bool confirmEmail;
    bool profileFails;
  };
  const Case cases[] = {
      {"session at once", false, false},
      {"e-mail confirmation first", true, false},
      {"failing profile update", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    booth.server.settings().confirmEmail = c.confirmEmail;
    // The account already exists when this update fails, so the checks further down still expect a
    // signed-in user and an empty message.
    if (c.profileFails) booth.server.failNext({"PATCH", QStringLiteral("/rest/v1/users"), {}}, 500, R"({"message":"boom"})");
    AuthManager& auth = booth.restored();

    auth.registerAccount(QStringLiteral("Léa"), QStringLiteral("Martin"), QStringLiteral("Lea@Studio.test"),
                         QStringLiteral("Motdepasse1"), QString(), QStringLiteral("de"), true);
    // Loading must be on as soon as the call returns; settle() below relies on that and would
    // otherwise end before the sign-up.
    EXPECT_TRUE(auth.isLoading());
    booth.settle();

    const auto newUser = booth.store.userByEmail(QStringLiteral("lea@studio.test"));
    ASSERT_TRUE(newUser);
    // The table is addressed by the lower-case id although the manager shows the upper-case one. A
    // failed update counts too, since the server received it.
    const qsizetype profileUpdates =
        booth.server.countOf("PATCH", QStringLiteral("/rest/v1/users"), QStringLiteral("id=eq.") + newUser->id.toLower());
    if (c.confirmEmail) {
      // A notice, not an error: it travels in the same message property and is marked by the
      // success flag.
      EXPECT_EQ(auth.errorMessage(), QStringLiteral("Compte créé ! Vérifiez votre email pour confirmer votre "
                                                    "inscription, puis connectez-vous."));
      EXPECT_TRUE(auth.errorMessageIsSuccess());
      EXPECT_FALSE(auth.isAuthenticated());
      EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), std::nullopt);
      EXPECT_EQ(profileUpdates, 0);
      // Time for an unwanted welcome request to arrive; without it, the empty list would prove
      // little.
      QTest::qWait(100);
      EXPECT_TRUE(booth.welcomeSite.requests().isEmpty()) << "no welcome before the address is confirmed";
      continue;
    }
    EXPECT_EQ(auth.errorMessage(), QString());
    EXPECT_TRUE(auth.isAuthenticated());
    EXPECT_EQ(*auth.currentUser(), (UserProfile{newUser->id.toUpper(), QStringLiteral("Lea@Studio.test")}));
    EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), QStringLiteral("lea@studio.test"));
    EXPECT_EQ(profileUpdates, 1) << "the row of the account, by its lower-case id";
    EXPECT_EQ(booth.defaults.string(QStringLiteral("lastActiveAccountID")), newUser->id.toUpper());
    // The welcome call is not part of loading, so it may arrive after settle() and needs its own
    // wait.
    ASSERT_TRUE(booth.welcomeSite.waitForRequests(1));
    const auto& welcome = booth.welcomeSite.requests().first();
    EXPECT_EQ(welcome.method, "POST");
    EXPECT_EQ(welcome.path, "/api/welcome-notify");
    // The site receives the access token of the new session, so this call depends on a sign-up
    // that returned one.
    EXPECT_EQ(welcome.headers.value("authorization"), "Bearer " + booth.client->session()->accessToken.toUtf8());
  }
}

// Each row breaks one rule, and the manager must answer on the spot: loading never turns on and
// the backend sees no sign-up.
TEST(AuthManagerTest, SignUpChecksStopBeforeAnyRequest) {
  struct Case {
    const char* name;
    QString first, last, email, password;
    bool terms;
    QString message;
  };
  const QString strong = QStringLiteral("Motdepasse1");
  const Case cases[] = {
      {"missing last name", "Léa", "", "lea@studio.test", strong, true,
       "Veuillez remplir tous les champs obligatoires."},
      {"weak password", "Léa", "Martin", "lea@studio.test", "motdepasse1", true,
       "Le mot de passe doit contenir au moins 10 caractères, avec une majuscule, une minuscule et un chiffre."},
      {"terms not accepted", "Léa", "Martin", "lea@studio.test", strong, false,
       "Veuillez accepter les CGU et la politique de confidentialité pour continuer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    AuthManager& auth = booth.restored();
    QSignalSpy loading(&auth, &AuthManager::isLoadingChanged);
    auth.registerAccount(c.first, c.last, c.email, c.password, {}, QStringLiteral("fr"), c.terms);
    EXPECT_EQ(auth.errorMessage(), c.message);
    EXPECT_EQ(loading.count(), 0);
    EXPECT_EQ(booth.server.countOf("POST", QStringLiteral("/auth/v1/signup")), 0);
  }
}

// A refused sign-up says why in the booth's language when the auth service's
// code names the reason, and in the backend's own words otherwise.
TEST(AuthManagerTest, AFailedSignUpSaysWhy) {
  // Where a known error code is present it decides the text, whatever the body's own message says.
  // Without a code the body's message is shown as it is, as in the last row, and a 503 reads as a
  // server that does not answer.
  struct Case {
    const char* name;
    int status;  // 0: the backend's own answer
    QByteArray body;
    QString reason;
  };
  const Case cases[] = {
      {"the address is taken", 0, {}, "un compte existe déjà pour cette adresse e-mail"},
      {"the backend is down", 503, "{}", "le serveur ne répond pas, vérifiez la connexion internet"},
      {"too many sign-ups", 429, R"({"error_code":"over_email_send_rate_limit","msg":"email rate limit exceeded"})",
       "trop de demandes, réessayez dans quelques minutes"},
      {"sign-ups closed", 422, R"({"error_code":"signup_disabled","msg":"Signups not allowed for this instance"})",
       "le serveur n'accepte pas de nouveaux comptes"},
      {"the address is taken, as the hosted service says it", 422,
       R"({"code":422,"error_code":"email_exists","msg":"Email address already registered by another user"})",
       "un compte existe déjà pour cette adresse e-mail"},
      {"an address the service refuses", 400,
       R"({"code":400,"error_code":"email_address_invalid","msg":"Email address \"a@b\" is invalid"})",
       "adresse e-mail refusée par le serveur"},
      {"an address that does not read as one", 422,
       R"({"code":422,"error_code":"validation_failed","msg":"Unable to validate email address: invalid format"})",
       "adresse e-mail refusée par le serveur"},
      {"a password the service finds weak", 422,
       R"({"code":422,"error_code":"weak_password","msg":"Password should contain at least one character of each"})",
       "mot de passe jugé trop faible par le serveur"},
      {"too many requests", 429, R"({"code":429,"error_code":"over_request_rate_limit","msg":"Request rate limit reached"})",
       "trop de demandes, réessayez dans quelques minutes"},
      {"a reason without a code", 500, R"({"msg":"Database error saving new user"})",
       "Database error saving new user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    AuthManager& auth = booth.restored();
    // Status 0 injects nothing: the address belongs to the rig's existing account, so the backend
    // refuses it by itself.
    if (c.status != 0) booth.server.failNext({"POST", QStringLiteral("/auth/v1/signup"), {}}, c.status, c.body);
    auth.registerAccount(QStringLiteral("Ana"), QStringLiteral("B"), Booth::email, QStringLiteral("Motdepasse1"), {},
                         QStringLiteral("fr"), true);
    booth.settle();
    EXPECT_EQ(auth.errorMessage(), QStringLiteral("Erreur lors de la création du compte : ") + c.reason);
    EXPECT_FALSE(auth.errorMessageIsSuccess());
    EXPECT_FALSE(auth.isAuthenticated());
  }
}

// The notice for an unknown address equals the one for a known address, so it does not tell
// whether an account exists.
TEST(AuthManagerTest, ResetPassword) {
  struct Case {
    const char* name;
    QString email;
    bool backendFails;
    QString message;
    bool success;
  };
  const Case cases[] = {
      {"empty address", "", false, "Veuillez d'abord saisir votre adresse email.", false},
      {"sent", "ana@booth.test", false, "Si cet email existe, un lien de réinitialisation a été envoyé.", true},
      {"unknown address gets the same notice", "nobody@booth.test", false,
       "Si cet email existe, un lien de réinitialisation a été envoyé.", true},
      {"backend error", "ana@booth.test", true, "Erreur réseau lors de la demande.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    AuthManager& auth = booth.restored();
    if (c.backendFails) booth.server.failNext({"POST", QStringLiteral("/auth/v1/recover"), {}}, 500, "{}");
    QSignalSpy loading(&auth, &AuthManager::isLoadingChanged);
    auth.resetPassword(c.email);
    booth.settle();
    // An empty address is turned away before loading starts; the other rows switch it on and off
    // once.
    EXPECT_EQ(loading.count(), c.email.isEmpty() ? 0 : 2);
    EXPECT_EQ(auth.errorMessage(), c.message);
    EXPECT_EQ(auth.errorMessageIsSuccess(), c.success);
    EXPECT_FALSE(auth.isAuthenticated());
    if (c.success) {
      EXPECT_EQ(booth.server.auth().recoveryRequests(), QStringList{c.email});
    }
    // Writes back the very same text: the flag must fall even though the message does not change.
    auth.setErrorMessage(auth.errorMessage());
    EXPECT_FALSE(auth.errorMessageIsSuccess()) << "any write turns the success look off";
  }
}

// A booth signed in to an account with 1201 files in one bucket and 3 in the other, enough to need
// several removal batches. It notes the state of the bucket after each storage removal the server
// answers.
struct DeletionBooth : Booth {
  DeletionBooth() {
    restored();
    auth->login(email, password);
    settle();
    putObjects(QStringLiteral("events-media"), 1201);
    putObjects(QStringLiteral("event-bundles"), 3);
    // The signal comes once the server has answered, so the count taken here is what the batch
    // left behind. A refused removal is recorded as well, with its count unchanged.
    QObject::connect(&server, &dev::DevBackendServer::answered, [this](const QByteArray& method, const QString& path, int) {
      if (method != "DELETE" || !path.startsWith(QStringLiteral("/storage/v1/object/"))) return;
      // Splitting "/storage/v1/object/events-media" at the slashes gives an empty part first, so
      // the bucket is part 4.
      const QString bucket = path.section(u'/', 4);
      removals.append({bucket, int(store.objects(bucket).size())});
      // Runs before the next batch is sent, which lets a test arrange for that batch to fail.
      if (onRemoval) onRemoval();
    });
  }
  // The owner must be the account itself, since the listing procedure filters by it; the object
  // names are made unique by their number.
  void putObjects(const QString& bucket, int count) {
    for (int i = 0; i < count; ++i)
      store.putObject({bucket, QStringLiteral("%1/%2.jpg").arg(userID.toLower()).arg(i), QString::number(i), userID,
                       "x", QStringLiteral("image/jpeg"), {}, 0, 0});
  }
  // The outer optional tells whether the callback ran, the inner one holds its error, empty on
  // success. A deletion that does not end in time thus yields "never ended" and cannot be taken
  // for a success.
  std::optional<QString> deleteAccount() {
    std::optional<std::optional<QString>> outcome;
    auth->deleteAccount([&](const std::optional<QString>& error) { outcome = error; });
    EXPECT_TRUE(auth->isDeletingAccount());
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    return outcome.value_or(QStringLiteral("never ended"));
  }

  QList<std::pair<QString, int>> removals;  // bucket, objects left after each removal
  std::function<void()> onRemoval;
};

// Storage is emptied before the account goes, because the listing and the removals are made in the
// account's own name.
TEST(AuthManagerTest, DeletingTheAccountEmptiesItsStorageInBatchesThenDeletesIt) {
  DeletionBooth booth;
  EXPECT_EQ(booth.deleteAccount(), std::nullopt);

  // 1201 - 500 = 701, 701 - 500 = 201, and the last 201 leave 0; the second bucket's 3 objects fit
  // in one batch. A batch never mixes buckets.
  const QList<std::pair<QString, int>> expected{
      {"events-media", 701}, {"events-media", 201}, {"events-media", 0}, {"event-bundles", 0}};
  EXPECT_EQ(booth.removals, expected) << "batches of 500, 500, 201 and 3, one after another";
  EXPECT_EQ(booth.deletedAccounts, QStringList{booth.userID});
  EXPECT_FALSE(booth.auth->isAuthenticated());
  EXPECT_FALSE(booth.auth->isDeletingAccount());
  EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), std::nullopt);
  EXPECT_FALSE(booth.hasBackendSession()) << "a deleted account is never restored";
  booth.auth.reset();  // a relaunch: a new manager over a new client
  booth.client = booth.makeClient();
  EXPECT_FALSE(booth.restored().isAuthenticated());
}

// An error halfway stops the deletion: the account, its session and its offline cache stay, so the
// user can still use the booth and try again.
TEST(AuthManagerTest, AFailingSecondBatchKeepsTheAccountAndReportsTheError) {
  DeletionBooth booth;
  booth.onRemoval = [&] {
    // Set after the first removal, so the failure meets the second one. The size check keeps it
    // from being set again when that refused removal is recorded too.
    if (booth.removals.size() == 1)
      booth.server.failNext({"DELETE", QStringLiteral("/storage/v1/object/"), {}}, 500,
                            R"({"statusCode":"500","error":"internal","message":"Stockage indisponible"})");
  };
  // The text reported is the "message" field of the storage answer, without a prefix.
  EXPECT_EQ(booth.deleteAccount(), QStringLiteral("Stockage indisponible"));

  EXPECT_EQ(booth.store.objects(QStringLiteral("events-media")).size(), 701) << "the first 500 stay removed";
  // The second bucket is never reached, and the account procedure is not called either.
  EXPECT_EQ(booth.store.objects(QStringLiteral("event-bundles")).size(), 3);
  EXPECT_TRUE(booth.deletedAccounts.isEmpty());
  EXPECT_TRUE(booth.auth->isAuthenticated());
  EXPECT_FALSE(booth.auth->isDeletingAccount());
  EXPECT_EQ(booth.cached(OfflineCredentialCache::emailAccount), Booth::email);
  EXPECT_TRUE(booth.hasBackendSession());
}

}  // namespace
}  // namespace lumora
