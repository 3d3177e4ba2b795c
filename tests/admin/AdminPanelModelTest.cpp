/*
 * Checks the admin panel model together with a router, stored defaults and a list of recorded
 * calls, all from one rig. Navigating to the admin mode opens the panel, which takes its tab from
 * the stored title and forgets earlier collapse choices, so stored text is put in place before
 * navigating. The router's admin flag picks the full or the restricted layout. Clicks on tabs
 * write the title back, while resizing, layout changes and panel actions must leave it alone.
 */
#include "admin/AdminPanelModel.h"
#include "shell/FullScreenExit.h"
#include "support/AdminRig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QString lastTab = QStringLiteral("lastAdminTab");

TEST(AdminPanelModelTest, TabFromStoredText) {
  struct Case {
    const char* what;
    std::optional<QString> stored;
    AdminTab tab;
  };
  // Tabs are found by their displayed title. An accent written as a letter plus U+0301 matches the
  // single accented character, but a difference in case does not; text that matches no title falls
  // back to system_diag.
  const Case cases[] = {
      {"absent", std::nullopt, AdminTab::system_diag},
      {"known", QStringLiteral("Événement Actif"), AdminTab::general_event},
      {"decomposed accent", QStringLiteral("E\u0301ve\u0301nement Actif"), AdminTab::general_event},
      {"another version's title", QStringLiteral("Réglages Caméra"), AdminTab::system_diag},
      {"case differs", QStringLiteral("imprimantes"), AdminTab::system_diag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::AdminRig rig;
    // The absent case leaves the key unset, so the check with contains() can tell a missing value
    // from an empty one.
    if (c.stored) rig.defaults.setValue(lastTab, *c.stored);
    rig.router.setIsAdmin(true);
    rig.router.navigate(AppMode::admin);
    EXPECT_EQ(rig.panel.selectedTab(), c.tab);
    EXPECT_EQ(rig.panel.title(), adminTabDisplayName(c.tab));
    // The stored text stays as it was until the operator clicks a tab.
    EXPECT_EQ(rig.defaults.contains(lastTab), c.stored.has_value());
    EXPECT_EQ(rig.defaults.string(lastTab), c.stored.value_or(QString()));
  }
}

TEST(AdminPanelModelTest, AClickStoresTheTitleAtOnceEvenForTheShownTab) {
  test::AdminRig rig;
  rig.defaults.setValue(lastTab, QStringLiteral("Ancien onglet"));
  rig.router.navigate(AppMode::admin);
  QSignalSpy changes(&rig.panel, &AdminPanelModel::selectedTabChanged);

  // The stored text matches no title, so system_diag is already shown. The click changes no
  // selection and gives no signal, yet it must replace the old text.
  rig.panel.selectTab(static_cast<int>(AdminTab::system_diag));
  EXPECT_EQ(rig.defaults.string(lastTab), QStringLiteral("Tableau de Bord & Santé"));
  EXPECT_EQ(changes.count(), 0);

  rig.panel.selectTab(static_cast<int>(AdminTab::hardware_printer));
  EXPECT_EQ(rig.defaults.string(lastTab), QStringLiteral("Imprimantes"));
  EXPECT_EQ(rig.panel.selectedKey(), QStringLiteral("hardware_printer"));
  EXPECT_EQ(changes.count(), 1);

  // The tabs have indexes 0 to 16, so 17 is the first one past the end and must leave the
  // selection as it is.
  rig.panel.selectTab(17);
  EXPECT_EQ(rig.panel.selectedTab(), AdminTab::hardware_printer);
}

TEST(AdminPanelModelTest, TheOpenPanelFollowsATabWrittenElsewhere) {
  test::AdminRig rig;
  rig.defaults.setValue(lastTab, QStringLiteral("Imprimantes"));
  rig.router.setIsAdmin(true);
  rig.router.navigate(AppMode::admin);
  // Created after the panel opened, so the selection made on opening is not counted.
  QSignalSpy changes(&rig.panel, &AdminPanelModel::selectedTabChanged);

  rig.defaults.setValue(lastTab, QStringLiteral("Tableau de Bord & Santé"));
  EXPECT_EQ(rig.panel.selectedTab(), AdminTab::system_diag);
  rig.defaults.setValue(lastTab, QStringLiteral("Monitoring à Distance"));
  rig.defaults.remove(lastTab);
  EXPECT_EQ(rig.panel.selectedTab(), AdminTab::system_diag);
  // Three changes: to system_diag, to the monitoring tab, and back to system_diag when the key is
  // removed.
  EXPECT_EQ(changes.count(), 3);
}

TEST(AdminPanelModelTest, Collapse) {
  struct Case {
    const char* what;
    std::optional<double> width;  // none: not measured yet
    bool toggle;
    bool collapsed;
  };
  // The limit is strict: 899.5 collapses and 900 does not. In the two operator rows the toggle
  // reverses what the width alone would give.
  const Case cases[] = {
      {"unmeasured", std::nullopt, false, false},
      {"just under 900", 899.5, false, true},
      {"exactly 900", 900.0, false, false},
      {"operator collapses a wide panel", 1400.0, true, true},
      {"operator expands a narrow panel", 800.0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::AdminRig rig;
    rig.router.navigate(AppMode::admin);
    if (c.width) rig.panel.setWindowWidth(*c.width);
    if (c.toggle) rig.panel.toggleCollapse();
    EXPECT_EQ(rig.panel.collapsed(), c.collapsed);
  }
}

TEST(AdminPanelModelTest, ACollapseChoiceHoldsAgainstResizingUntilThePanelOpensAgain) {
  test::AdminRig rig;
  rig.router.navigate(AppMode::admin);
  rig.panel.setWindowWidth(1400);
  QSignalSpy changes(&rig.panel, &AdminPanelModel::collapsedChanged);
  rig.panel.toggleCollapse();
  rig.panel.setWindowWidth(2000);
  rig.panel.setWindowWidth(700);
  EXPECT_TRUE(rig.panel.collapsed());
  // Only the toggle signals. At 2000 the width alone would expand the panel, so the operator's
  // choice must outrank it.
  EXPECT_EQ(changes.count(), 1);

  rig.router.navigate(AppMode::home);
  rig.router.navigate(AppMode::admin);
  // The last width given was 700, which would collapse the panel, so reopening drops the measured
  // width along with the choice. The next setWindowWidth() call decides again.
  EXPECT_FALSE(rig.panel.collapsed());
  rig.panel.setWindowWidth(899);
  EXPECT_TRUE(rig.panel.collapsed());
}

TEST(AdminPanelModelTest, Layouts) {
  test::AdminRig rig;
  rig.defaults.setValue(lastTab, QStringLiteral("Imprimantes"));
  rig.router.navigate(AppMode::admin);
  QSignalSpy titles(&rig.panel, &AdminPanelModel::titleChanged);

  EXPECT_TRUE(rig.panel.restricted());
  // The restricted layout has a fixed title, even though another tab is stored and selected.
  EXPECT_EQ(rig.panel.title(), QStringLiteral("Tableau de Bord Système"));
  rig.router.setIsAdmin(true);
  EXPECT_FALSE(rig.panel.restricted());
  EXPECT_EQ(rig.panel.title(), QStringLiteral("Imprimantes"));
  // The selected tab stays the same here; the title changes because the layout does.
  EXPECT_EQ(titles.count(), 1);
  rig.router.setIsAdmin(false);
  // The restricted layout neither uses nor changes the selection.
  EXPECT_EQ(rig.panel.selectedTab(), AdminTab::hardware_printer);
  EXPECT_EQ(rig.defaults.string(lastTab), QStringLiteral("Imprimantes"));
}

TEST(AdminPanelModelTest, Actions) {
  struct Case {
    const char* what;
    void (AdminPanelModel::*action)();
    QStringList calls;
    bool fullScreenFlag;
  };
  const Case cases[] = {
      {"change event", &AdminPanelModel::changeEvent, {QStringLiteral("navigate eventSelection")}, false},
      // Home is reached before the sign-out, which runs in the background, ends.
      {"log out", &AdminPanelModel::logOut, {QStringLiteral("logout"), QStringLiteral("navigate home")}, false},
      {"close", &AdminPanelModel::closeAdmin, {QStringLiteral("navigate home")}, false},
      {"full screen", &AdminPanelModel::toggleFullScreen, {QStringLiteral("toggleFullScreen")}, true},
      {"quit", &AdminPanelModel::quitApplication, {QStringLiteral("quit")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::AdminRig rig;
    rig.defaults.setValue(lastTab, QStringLiteral("Imprimantes"));
    rig.router.setIsAdmin(true);
    rig.router.navigate(AppMode::admin);
    // Opening the panel above goes through the router too, so the list is emptied to hold only
    // what the action itself causes.
    rig.calls.clear();
    // The flag is static and outlives the rig, so each case resets it, and it is reset again after
    // the loop for the tests that follow.
    FullScreenExit::isIntentional = false;

    (rig.panel.*c.action)();
    EXPECT_EQ(rig.calls, c.calls);
    EXPECT_EQ(FullScreenExit::isIntentional, c.fullScreenFlag);
    // This holds for logOut() as well: when it returns, the router still has its admin flag.
    EXPECT_TRUE(rig.router.isAdmin());
    EXPECT_EQ(rig.defaults.string(lastTab), QStringLiteral("Imprimantes"));
  }
  FullScreenExit::isIntentional = false;
}

TEST(AdminPanelModelTest, GroupsHoldEveryTabOnceInOrder) {
  test::AdminRig rig;
  const QVariantList groups = rig.panel.groups();
  ASSERT_EQ(groups.size(), 6);
  EXPECT_EQ(groups[1].toMap()[QStringLiteral("title")].toString(), QStringLiteral("📸 MATÉRIEL & CAPTURE"));
  // The counter runs on across the groups, so a tab that is missing, repeated or out of place
  // breaks the match with its index. Ending at 17 means that indexes 0 to 16 each came once.
  int expected = 0;
  for (const QVariant& group : groups) {
    for (const QVariant& tab : group.toMap()[QStringLiteral("tabs")].toList()) {
      EXPECT_EQ(tab.toMap()[QStringLiteral("index")].toInt(), expected++);
    }
  }
  EXPECT_EQ(expected, 17);
}

}  // namespace
}  // namespace lumora
