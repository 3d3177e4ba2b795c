#pragma once

#include "cloud/AuthManager.h"
#include "settings/AppSettings.h"
#include "support/BackendRig.h"

#include <memory>

namespace lumora::test {

// A booth signed in to the development backend whose account's session the
// backend then ended: a second client signed every session of the account
// out, and the booth's next renewal was refused. The booth keeps its account
// and waits for a new sign-in, as its screens say.
struct EndedSessionRig : BackendRig {
  EndedSessionRig(UserDefaults& defaults, AppSettings& settings)
      : client(makeClient()), auth(defaults, *client, keyring, settings) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !auth.isRestoringSession(); }, 20000));
    auth.login(email, password);
    EXPECT_TRUE(QTest::qWaitFor([&] { return auth.currentUser().has_value(); }, 20000)) << "signed in";
    InMemorySecureStore dashboardKeyring;
    const auto dashboard = makeClient(dashboardKeyring);
    EXPECT_EQ(signIn(*dashboard), std::nullopt);
    const RawAnswer logout =
        raw("POST", QStringLiteral("/auth/v1/logout?scope=global"),
            {{"apikey", anonKey()}, {"Authorization", "Bearer " + dashboard->session()->accessToken.toUtf8()}});
    EXPECT_EQ(logout.status, 204);
    EXPECT_NE(outcome([&](auto done) { client->renewSession(done); }), std::nullopt) << "the renewal is refused";
    EXPECT_TRUE(QTest::qWaitFor([&] { return auth.sessionEnded(); }, 20000));
  }

  std::unique_ptr<BackendClient> client;
  AuthManager auth;
};

}  // namespace lumora::test
