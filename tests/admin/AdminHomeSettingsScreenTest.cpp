/*
 * Loads the home settings tab in a real Qt Quick window, taps and types in it, and checks both the
 * items shown and the settings stored. SetUp() hands the two models to the QML before a view is
 * made. Each show() call then takes a window size, the actions to perform and the checks to make
 * afterwards. Most tests repeat this for every admin window size, so those whose taps change
 * settings put them back at the start of each pass.
 */
#include "admin/AdminHomeSettingsModel.h"
#include "admin/AdminRecoveryMenuCardModel.h"
#include "settings/HardwareControllerKeys.h"
#include "support/AdminSectionScreen.h"

#include <QImage>

namespace lumora {
namespace {

using test::adminWindowSizes;
using test::shownItem;
using test::sizeSuffix;

// The home-screen tab; its imports are not made here.
class AdminHomeSettingsScreenTest : public test::AdminSectionScreen {
 protected:
  // The QML finds its models through these static pointers, and each test has its own models, so
  // they are set again for each one before show() loads the page.
  void SetUp() override {
    AdminSectionScreen::SetUp();
    QmlInstances::homeSection = &section;
    QmlInstances::recoveryMenuCard = &recoveryCard;
  }

  void show(QSize size, const QString& name, std::function<void(QQuickView&)> act,
            std::function<void(QQuickItem*)> inspect) {
    AdminSectionScreen::show(QStringLiteral("Écran d'Accueil"), size, name, act, inspect);
  }

  QString picture(const QString& name, QColor colour) {
    const QString path = dir.filePath(name);
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
  }

  // The tap gives the field the focus, without which the key clicks would go elsewhere. Keys are
  // sent one by one, so the field's own input filter applies as it does for a person typing. A
  // failed ASSERT leaves just this helper, not the calling test.
  static void type(QQuickView& view, const char* field, const QString& keys) {
    ASSERT_TRUE(tap(view, field));
    for (const QChar key : keys) QTest::keyClick(&view, key.toLatin1());
  }

  // The import step answers at once with an empty path and an error, so the model can be built
  // without a real importer.
  AdminHomeSettingsModel section{settings, dir.filePath(QStringLiteral("Pictures")),
                                 [](const QString&, const QString&, auto done) {
                                   done(QString(), QStringLiteral("copie impossible"));
                                 }};
  AdminRecoveryMenuCardModel recoveryCard{settings, defaults};
};

TEST_F(AdminHomeSettingsScreenTest, AtItsDefaultsTheLivePreviewIsTheBackgroundAndNothingIsChosen) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-home"), {}, [&](QQuickItem* root) {
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("toggle:showLiveViewOnHome"))));
      // Live view is on by default, and while it is on the fixed background's controls stay
      // hidden.
      EXPECT_FALSE(shownItem(root, "fixedBackground"));
      EXPECT_TRUE(shownItem(root, "recoveryMenuCard"));
      EXPECT_FALSE(shownItem(root, "recoveryMenuDetails"));
      EXPECT_TRUE(shownItem(root, "lockscreenCodeInput"));
      EXPECT_TRUE(shownItem(root, "noLockscreenLogoText"));
      EXPECT_TRUE(shownItem(root, "standard:homeLogoPath"));
      EXPECT_TRUE(shownItem(root, "standard:btnGalleryPath"));
      EXPECT_FALSE(shownItem(root, "chosen:homeOverlayPath"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("homeButtonSizeText")), QStringLiteral("180 px"));
    });
  }
}

TEST_F(AdminHomeSettingsScreenTest, AFixedBackgroundAndButtonPicturesShowWhileTheirFilesAreThere) {
  const QString background = picture(QStringLiteral("fond.png"), QColor(30, 60, 140));
  const QString photo = picture(QStringLiteral("photo.png"), QColor(220, 80, 40));
  const QString gif = picture(QStringLiteral("gif.png"), QColor(40, 180, 90));
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The taps below switch live view off and clear the GIF picture, so both are restored for the
    // next window size.
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.showLiveViewOnHome = true;
      event.config.homeBackgroundPath = background;
      event.config.btnPhotoPath = photo;
      event.config.btnGifPath = gif;
      // This file is never written, which gives the page a path that is stored but leads nowhere.
      event.config.btnVideoPath = dir.filePath(QStringLiteral("gone.png"));
      // The overlay uses the same file as the GIF button. Clearing the button must therefore not
      // delete the file, or the overlay would lose its picture too.
      event.config.homeOverlayPath = gif;
    });
    show(size, QStringLiteral("admin-home-pictures"),
         [size](QQuickView& view) {
           ASSERT_TRUE(tap(view, "toggle:showLiveViewOnHome"));
           ASSERT_TRUE(tap(view, "clear:btnGifPath"));
           // Portrait windows are scrolled to the overlay card and landscape ones to the
           // background card.
           bringIntoView(view, size.height() > size.width() ? "homeOverlayCard" : "homeBackgroundCard");
         },
         [&](QQuickItem* root) {
           EXPECT_FALSE(settings.activeEvent().config.showLiveViewOnHome);
           EXPECT_TRUE(shownItem(root, "fixedBackground"));
           EXPECT_TRUE(shownItem(root, "chosen:homeBackgroundPath"));
           EXPECT_FALSE(shownItem(root, "blackBackgroundText"));
           EXPECT_TRUE(shownItem(root, "clear:btnPhotoPath"));
           EXPECT_FALSE(shownItem(root, "standard:btnPhotoPath"));
           EXPECT_EQ(settings.activeEvent().config.btnGifPath, QString());
           EXPECT_TRUE(shownItem(root, "standard:btnGifPath"));
           EXPECT_TRUE(QFileInfo::exists(gif));
           EXPECT_EQ(test::textOf(root, QStringLiteral("status:btnVideoPath")), QStringLiteral("⚠️ Fichier introuvable"));
           // A picture whose file has gone can still be cleared, so the user can get rid of the
           // dead path.
           EXPECT_TRUE(shownItem(root, "clear:btnVideoPath"));
           EXPECT_TRUE(shownItem(root, "chosen:homeOverlayPath"));
         });
  }
}

TEST_F(AdminHomeSettingsScreenTest, TheRecoveryCardShowsTheArduinoBoxAndRefusesAShortCode) {
  // The Arduino box appears with this power switch on, so it is set before the page is loaded.
  defaults.setValue(enableArduinoPowerKey, true);
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // Both taps below are toggles: without this reset, the second window size would switch the
    // button off again and show the action it had hidden.
    settings.updateActiveEvent([](BoothEvent& event) {
      event.config.photoSource = QStringLiteral("canon");
      event.config.showRecoveryButton = false;
      event.config.recoveryMenu = RecoveryMenuConfig{QStringLiteral("2468"), {}};
    });
    show(size, QStringLiteral("admin-home-recovery"),
         [](QQuickView& view) {
           ASSERT_TRUE(tap(view, "toggle:showRecoveryButton"));
           ASSERT_TRUE(tap(view, "recoveryAction:openMirror"));
           // The letter is dropped by the field, leaving "12". Two digits are short of the four
           // required, so the message appears and the stored 2468 stays.
           type(view, "recoveryCodeInput", QStringLiteral("1a2"));
           bringIntoView(view, "recoveryMenuCard");
         },
         [&](QQuickItem* root) {
           const RecoveryMenuConfig& menu = settings.activeEvent().config.recoveryMenu;
           EXPECT_TRUE(settings.activeEvent().config.showRecoveryButton);
           // The set holds what is hidden, not what is shown: tapping an action that was visible
           // adds it.
           EXPECT_EQ(menu.hiddenActions, QSet<QString>{QStringLiteral("openMirror")});
           EXPECT_EQ(menu.pinCode, QStringLiteral("2468"));
           EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryCodeInput")), QStringLiteral("12"));
           EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryCodeMessage")),
                     QStringLiteral("Le code doit comporter 4 chiffres."));
           EXPECT_TRUE(shownItem(root, "arduinoActionsBox"));
           EXPECT_TRUE(shownItem(root, "recoveryAction:rebootCamera"));
           EXPECT_FALSE(shownItem(root, "recoveryAction:alertOrganizer"));
           EXPECT_FALSE(shownItem(root, "recoveryNothingShown"));
         });
  }
}

TEST_F(AdminHomeSettingsScreenTest, FourTypedDigitsBecomeTheLockCodeWithoutShowingIt) {
  // The admin code is set to the very digits typed below. The lock code is still stored, and the
  // match brings up a notice instead of a refusal.
  settings.updateActiveEvent([](BoothEvent& event) { event.config.adminPinCode = QStringLiteral("4455"); });
  show(QSize(1280, 800), QStringLiteral("admin-home-lock-code"),
       [](QQuickView& view) { type(view, "lockscreenCodeInput", QStringLiteral("4455")); },
       [&](QQuickItem* root) {
         EXPECT_EQ(settings.activeEvent().config.lockscreen.pinCode, QStringLiteral("4455"));
         EXPECT_EQ(test::textOf(root, QStringLiteral("lockscreenCodeMessage")),
                   QStringLiteral("Ce code est identique au code admin."));
         // 2 is TextInput.Password in Qt Quick, which masks the digits as they are typed.
         EXPECT_EQ(test::findItem(root, QStringLiteral("lockscreenCodeInput"))->property("echoMode").toInt(), 2);
       });
}

}  // namespace
}  // namespace lumora
