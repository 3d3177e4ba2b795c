#include "admin/AdminScreensaverSettingsModel.h"
#include "support/AdminSectionScreen.h"

#include <QDir>
#include <QImage>

namespace lumora {
namespace {

using test::adminWindowSizes;
using test::shownItem;
using test::sizeSuffix;

class AdminScreensaverSettingsScreenTest : public test::AdminSectionScreen {
 protected:
  void SetUp() override {
    AdminSectionScreen::SetUp();
    QmlInstances::screensaverSection = &section;
  }

  void show(QSize size, const QString& name, std::function<void(QQuickView&)> act,
            std::function<void(QQuickItem*)> inspect) {
    AdminSectionScreen::show(QStringLiteral("Écran de Veille"), size, name, act, inspect);
  }

  AdminScreensaverSettingsModel section{settings, dir.filePath(QStringLiteral("Pictures"))};
};

TEST_F(AdminScreensaverSettingsScreenTest, DefaultsShowTheSlideshowAndItsValues) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-screensaver"), {}, [&](QQuickItem* root) {
      EXPECT_TRUE(shownItem(root, "toggle:screensaverCanonMirrorDown"));
      EXPECT_TRUE(shownItem(root, "slideshowBlock"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("value:slideshowInterval")), QStringLiteral("5s"));
      // "Zoom lent (Ken Burns)", the stored transition, is the picker's choice.
      EXPECT_EQ(test::findItem(root, QStringLiteral("transitionPicker"))->property("currentIndex"), QVariant(2));
      EXPECT_FALSE(shownItem(root, "chosen:custom"));
      EXPECT_FALSE(shownItem(root, "brandingBlock"));
    });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, VideoModeBrandingAndOverlayOpenWithTheirFiles) {
  const QString folder = dir.filePath(QStringLiteral("media"));
  QDir().mkpath(folder);
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::darkMagenta);
  const QString branding = QDir(folder).filePath(QStringLiteral("intro.png"));
  ASSERT_TRUE(picture.save(branding));
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.screensaverMode = ScreensaverMode::slideshow;
      event.config.customScreensaverPath = QDir(folder).filePath(QStringLiteral("gone.mp4"));
      event.config.screensaverBrandingEnabled = false;
      event.config.screensaverBrandingPath = branding;
      event.config.screensaverOverlayEnabled = true;
      event.config.photoSource = QStringLiteral("sony");
    });
    show(
        size, QStringLiteral("admin-screensaver-open"),
        [](QQuickView& view) {
          ASSERT_TRUE(tap(view, "mode:video"));
          ASSERT_TRUE(tap(view, "toggle:screensaverBrandingEnabled"));
          bringIntoView(view, "screensaverModeCard");
        },
        [&](QQuickItem* root) {
          EXPECT_EQ(settings.activeEvent().config.screensaverMode, ScreensaverMode::video);
          EXPECT_FALSE(shownItem(root, "toggle:screensaverCanonMirrorDown"));
          EXPECT_FALSE(shownItem(root, "slideshowBlock"));
          EXPECT_TRUE(shownItem(root, "chosen:custom"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("chosenName:custom")), QStringLiteral("gone.mp4"));
          EXPECT_TRUE(shownItem(root, "brandingBlock"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("chosenName:branding")), QStringLiteral("intro.png"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("value:screensaverBrandingInterval")),
                    QStringLiteral("toutes les 60s"));
          EXPECT_TRUE(shownItem(root, "overlayTextField"));
        });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, AStillPictureModeWithoutAFileSaysNoneIsChosen) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.screensaverMode = ScreensaverMode::slideshow;
      event.config.customScreensaverPath.clear();
    });
    show(
        size, QStringLiteral("admin-screensaver-image-none"),
        [](QQuickView& view) {
          EXPECT_TRUE(test::isTouchable(bringIntoView(view, "check:slideshowIncludeVideo")));
          QQuickItem* slider = bringIntoView(view, "slider:slideshowInterval");
          ASSERT_TRUE(slider);
          EXPECT_TRUE(test::isTouchable(test::findItem(slider, QStringLiteral("sliderHandle"))));
          ASSERT_TRUE(tap(view, "mode:image"));
          bringIntoView(view, "screensaverModeCard");
        },
        [&](QQuickItem* root) {
          EXPECT_EQ(settings.activeEvent().config.screensaverMode, ScreensaverMode::image);
          EXPECT_TRUE(shownItem(root, "nothingChosen:custom"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("nothingChosen:custom")),
                    QStringLiteral("Aucun fichier choisi."));
          EXPECT_FALSE(shownItem(root, "chosen:custom"));
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("choose:custom"))));
        });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, SwitchedOffLeavesOnlyTheActivationCard) {
  settings.setConfigValue(QStringLiteral("screensaverEnabled"), true);
  show(
      QSize(1280, 800), QStringLiteral("admin-screensaver-off"),
      [](QQuickView& view) { ASSERT_TRUE(tap(view, "toggle:screensaverEnabled")); },
      [&](QQuickItem* root) {
        EXPECT_EQ(settings.configValue(QStringLiteral("screensaverEnabled")), QVariant(false));
        for (const char* name : {"stepper:screensaverTimeout", "screensaverModeCard", "placeholderCard", "brandingCard",
                                 "overlayCard", "toggle:screensaverCanonMirrorDown"})
          EXPECT_FALSE(shownItem(root, name)) << name;
      });
}

}  // namespace
}  // namespace lumora
