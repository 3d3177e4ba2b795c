/*
 * Checks how the recovery menu guards its actions with an optional code. The rig supplies the
 * menu, the recovery manager and a virtual clock; the tests write a code into the configuration,
 * open the menu, type on its pad and read the state. Closing starts a delay after which the
 * accepted code is forgotten, so the order of closing, waiting and reopening matters.
 */
#include "home/HomeRig.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

class RecoveryMenuModelTest : public ::testing::Test, protected test::HomeRig {
 protected:
  RecoveryMenuModel& menu = *home.recoveryMenu();

  void typeCode(const char* code) {
    for (const char* digit = code; *digit; ++digit) menu.pad()->addDigit(QString(QChar(*digit)));
  }
};

TEST_F(RecoveryMenuModelTest, WithoutACodeTheListShowsAtOnce) {
  menu.open();
  EXPECT_TRUE(menu.isPresented());
  EXPECT_FALSE(menu.showsPad());
  EXPECT_EQ(menu.actions().size(), 4);
}

TEST_F(RecoveryMenuModelTest, TheCodeIsAskedOnEveryOpeningEvenWithinHalfASecond) {
  editConfig([](EventConfig& c) { c.recoveryMenu.pinCode = QStringLiteral("1357"); });
  menu.open();
  EXPECT_TRUE(menu.showsPad());
  typeCode("1357");
  EXPECT_FALSE(menu.showsPad());
  EXPECT_TRUE(menu.isPresented()) << "the list replaces the pad in the same popover";

  menu.close();
  scheduler.advance(Scheduler::Duration(100));
  menu.open();
  EXPECT_TRUE(menu.showsPad());
  typeCode("1357");
  // The clock now stands 600 ms after the first closing, and the code accepted since must still
  // hold.
  scheduler.advance(Scheduler::Duration(500));
  EXPECT_FALSE(menu.showsPad()) << "the earlier closing's reset does not undo this opening's code";

  menu.close();
  scheduler.advance(RecoveryMenuModel::forgetCodeAfter);
  EXPECT_FALSE(menu.isAuthenticated());
}

TEST_F(RecoveryMenuModelTest, PadCancelClosesThePopover) {
  editConfig([](EventConfig& c) { c.recoveryMenu.pinCode = QStringLiteral("1357"); });
  menu.open();
  menu.pad()->cancel();
  EXPECT_FALSE(menu.isPresented());
}

TEST_F(RecoveryMenuModelTest, AnActionClosesThePopoverThenRuns) {
  menu.open();
  bool closedWhenRun = false;
  // Samples the popover while recovery is starting; a check after runAction returns could not tell
  // closing first from closing last.
  QObject::connect(&recovery, &RecoveryManager::isRecoveringChanged, &recovery,
                   [&] { closedWhenRun = !menu.isPresented(); });
  menu.runAction(QStringLiteral("reconnectCamera"));
  EXPECT_TRUE(closedWhenRun);
  EXPECT_EQ(recording.calls.value(0), QStringLiteral("detectCanon"));
  EXPECT_EQ(recovery.currentMessage(), QStringLiteral("Recherche de l'appareil photo..."));
}

TEST_F(RecoveryMenuModelTest, ActionsBehindTheCodeDoNotRunBeforeIt) {
  editConfig([](EventConfig& c) { c.recoveryMenu.pinCode = QStringLiteral("1357"); });
  menu.open();
  // The pad is still waiting for its code, so this call must start nothing.
  menu.runAction(QStringLiteral("openMirror"));
  EXPECT_FALSE(recovery.isRecovering());
}

}  // namespace
}  // namespace lumora
