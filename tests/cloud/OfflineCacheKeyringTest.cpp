/*
 * Signs in through AuthManager with the desktop session's keyring, then starts a separate probe
 * program to see whether it accepts the same credentials from there. The sign-out must make the
 * probe refuse them.
 */
#include "cloud/AccountRig.h"
#include "core/LibsecretStore.h"
#include "core/Log.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The offline cache in the session's real keyring, where the next launch of
// the booth (another process) finds it. Skipped without a Secret Service,
// unless LUMORA_REQUIRE_KEYRING=1 (as scripts/run-tests.sh sets).
TEST(OfflineCacheKeyringTest, ASecondProcessFindsTheCacheUntilTheSignOut) {
  LibsecretStore keyring;
  {
    LogCapture capture;
    // Only the status of this trial read counts, not what the keyring holds.
    if (keyring.read(OfflineCredentialCache::service, OfflineCredentialCache::emailAccount).status ==
        SecureStore::Status::Unavailable) {
      if (qEnvironmentVariable("LUMORA_REQUIRE_KEYRING") == QStringLiteral("1"))
        FAIL() << "LUMORA_REQUIRE_KEYRING=1 but no keyring answered";
      GTEST_SKIP() << "no Secret Service on the session bus";
    }
  }
  test::AccountRig rig;
  AuthManager auth(rig.defaults, *rig.client, keyring, rig.settings,
                   AuthOptions{test::AccountRig::site, test::AccountRig::digestIterations});
  auth.login(QStringLiteral("Ana@Booth.test"), test::BackendRig::password);
  ASSERT_TRUE(QTest::qWaitFor([&] { return auth.isAuthenticated(); }, 20000));

  // execute() blocks until the probe ends and returns its exit code. A probe that can't start or
  // crashes gives a negative number, so expecting 1 doesn't mistake that for a refusal.
  const auto check = [](const QString& email, const QString& password) {
    return QProcess::execute(QStringLiteral(LUMORA_OFFLINE_CACHE_PROBE), {QStringLiteral("check"), email, password});
  };
  EXPECT_EQ(check(QStringLiteral("ANA@booth.test"), test::BackendRig::password), 0);
  EXPECT_EQ(check(QStringLiteral("ana@booth.test"), QStringLiteral("wrong horse")), 1);

  auth.logout();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isAuthenticated(); }, 20000));
  EXPECT_EQ(check(QStringLiteral("ana@booth.test"), test::BackendRig::password), 1) << "gone with the sign-out";
}

}  // namespace
}  // namespace lumora
