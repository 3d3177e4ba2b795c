#include "cloud/AuthManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(AuthManagerTest, AGuestSessionOpensTheBoothAndLogoutClosesIt) {
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  AuthManager auth(defaults);
  QSignalSpy changes(&auth, &AuthManager::isAuthenticatedChanged);
  EXPECT_FALSE(auth.isAuthenticated());

  auth.loginAsGuest();
  auth.loginAsGuest();
  EXPECT_TRUE(auth.isAuthenticated());
  EXPECT_EQ(changes.count(), 1);

  auth.logout();
  auth.logout();
  EXPECT_FALSE(auth.isAuthenticated());
  EXPECT_EQ(changes.count(), 2);
}

TEST(AuthManagerTest, ARelaunchReturnsToTheGuestEntryThatWasTaken) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("settings.ini"));
  {
    UserDefaults defaults(file);
    AuthManager(defaults).loginAsGuest();
  }
  {
    UserDefaults defaults(file);
    AuthManager relaunched(defaults);
    EXPECT_TRUE(relaunched.isAuthenticated()) << "no tap needed after a relaunch";
    relaunched.logout();
  }
  UserDefaults defaults(file);
  EXPECT_FALSE(AuthManager(defaults).isAuthenticated()) << "a closed session stays closed";
}

}  // namespace
}  // namespace lumora
