#include "admin/AdminAccountSettingsModel.h"
#include "admin/OnScreenKeyboardSetting.h"
#include "app/AppUpdater.h"
#include "support/AdminSectionScreen.h"

#include <QQuickItem>
#include <QQuickView>

namespace lumora {
namespace {

using test::findItem;

// The account tab with the virtual keyboard as the run's input method (the
// suite starts with it in its environment).
class AdminKeyboardScreenTest : public test::AdminSectionScreen {
 protected:
  void SetUp() override {
    AdminSectionScreen::SetUp();
    ASSERT_TRUE(OnScreenKeyboardSetting::drawnInThisRun());
    QmlInstances::accountSettings = &accountSettings;
    QmlInstances::defaults = &defaults;
    QmlInstances::auth = &auth;
    QmlInstances::updater = &updater;
  }
  void TearDown() override { QmlInstances::defaults = nullptr; }

  AdminAccountSettingsModel accountSettings{{auth,
                                             settings,
                                             QUrl(QStringLiteral("https://lumora.app")),
                                             {},
                                             dir.filePath(QStringLiteral("backend.ini")),
                                             [](const QUrl&) {}}};
  AppUpdater updater{QStringLiteral("1.4.0"), QString(), nullptr, scheduler};
};

TEST_F(AdminKeyboardScreenTest, TurningTheKeyboardOffSaysItHoldsFromTheNextStart) {
  show(
      QStringLiteral("Mon Compte & Abonnement"), QSize(1280, 800), QStringLiteral("admin-keyboard-setting"),
      [&](QQuickView& view) {
        EXPECT_FALSE(test::isShown(findItem(view.rootObject(), QStringLiteral("keyboardRestartNote"))));
        ASSERT_TRUE(tap(view, "toggle:onScreenKeyboard"));
        test::drawn(view);
      },
      [&](QQuickItem* root) {
        EXPECT_FALSE(defaults.boolValue(OnScreenKeyboardSetting::enabledKey, true));
        EXPECT_TRUE(test::isShown(findItem(root, QStringLiteral("keyboardRestartNote"))));
        EXPECT_TRUE(test::isTouchable(findItem(root, QStringLiteral("toggle:onScreenKeyboard"))));
      });
  EXPECT_EQ(defaults.value(OnScreenKeyboardSetting::enabledKey), QVariant(false));
}

}  // namespace
}  // namespace lumora
