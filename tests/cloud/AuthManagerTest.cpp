#include "cloud/AuthManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(AuthManagerTest, AGuestSessionOpensTheBoothAndLogoutClosesIt) {
  AuthManager auth;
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

}  // namespace
}  // namespace lumora
