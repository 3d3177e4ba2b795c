#include "platform/power/LogindPowerControl.h"

#include "support/LoginManagerStandIn.h"

#include <gtest/gtest.h>

namespace lumora::power {
namespace {

class LogindPowerControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "the tests run in a D-Bus session";
    ASSERT_TRUE(loginManager_.isPublished());
  }

  test::LoginManagerOnBus loginManager_;
  // Refers into `loginManager_`, so it must stay declared after it.
  test::LoginManagerStandIn& standIn_ = loginManager_.standIn;
};

TEST_F(LogindPowerControlTest, AsksTheLoginManagerWithoutAPromptAndReportsItsAnswer) {
  struct Case {
    const char* shows;
    bool refuses;
    bool (PowerControl::*request)();
    bool granted;
    const char* call;
  };
  const Case cases[] = {
      {"power-off granted", false, &PowerControl::powerOff, true, "PowerOff quiet"},
      {"reboot granted", false, &PowerControl::reboot, true, "Reboot quiet"},
      {"power-off refused by polkit", true, &PowerControl::powerOff, false, "PowerOff quiet"},
      {"reboot refused by polkit", true, &PowerControl::reboot, false, "Reboot quiet"},
  };
  LogindPowerControl control(QDBusConnection::sessionBus());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    standIn_.setRefuses(c.refuses);
    EXPECT_EQ((control.*c.request)(), c.granted);
    // With no call recorded the index is -1, and `value` gives an empty string: a failed
    // comparison rather than an out-of-range access.
    EXPECT_EQ(standIn_.calls().value(standIn_.calls().size() - 1), QString::fromLatin1(c.call));
  }
  // Four cases, one call each: a refusal is not retried.
  EXPECT_EQ(standIn_.calls().size(), 4);
}

TEST_F(LogindPowerControlTest, NoLoginManagerOnTheBusIsARefusal) {
  loginManager_.withdraw();
  LogindPowerControl control(QDBusConnection::sessionBus());
  EXPECT_FALSE(control.powerOff());
  EXPECT_TRUE(standIn_.calls().isEmpty());
}

}  // namespace
}  // namespace lumora::power
