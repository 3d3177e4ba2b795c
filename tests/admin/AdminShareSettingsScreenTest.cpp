/*
 * Opens the sharing tab at each admin window size, taps its switches as a finger would, and checks
 * both the items shown and the settings stored. The fixture adds the sharing model to the common
 * section screen and hands it to QML. Settings outlast a pass of the size loop, so each pass first
 * resets what its taps change.
 */
#include "admin/AdminShareSettingsModel.h"
#include "support/AdminSectionScreen.h"

#include <QImage>

namespace lumora {
namespace {

using test::adminWindowSizes;
using test::shownItem;
using test::sizeSuffix;

// The sharing tab; its imports are not made here.
class AdminShareSettingsScreenTest : public test::AdminSectionScreen {
 protected:
  void SetUp() override {
    // The base sets up first; the model's pointer then has to be in place before show() loads the
    // view.
    AdminSectionScreen::SetUp();
    QmlInstances::share = &section;
  }

  void show(QSize size, const QString& name, std::function<void(QQuickView&)> act,
            std::function<void(QQuickItem*)> inspect) {
    AdminSectionScreen::show(QStringLiteral("Options de Partage"), size, name, act, inspect);
  }

  AdminShareSettingsModel section{
      settings, dir.filePath(QStringLiteral("Pictures")),
      [](const QString&, const QString&, auto done) { done(QString(), QStringLiteral("copie impossible")); }};
};

// This system has no AirDrop: its switch is not offered, and the stored choice stays as it was.
TEST_F(AdminShareSettingsScreenTest, DefaultsShowThePrintAndQrSwitchesAndNoInstagramBlock) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    settings.setConfigValue(QStringLiteral("enableAirdrop"), true);
    // Back to true on each pass, because the tap flips it and the check expects false.
    settings.setConfigValue(QStringLiteral("enableManualPrint"), true);
    show(
        size, QStringLiteral("admin-share"),
        [](QQuickView& view) { ASSERT_TRUE(tap(view, "toggle:enableManualPrint")); },
        [&](QQuickItem* root) {
          for (const char* name : {"toggle:enableManualPrint", "toggle:enableQRCode", "toggle:enableInstagramShare"})
            EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(name)))) << name;
          EXPECT_EQ(settings.configValue(QStringLiteral("enableManualPrint")), QVariant(false));
          EXPECT_FALSE(shownItem(root, "toggle:enableAirdrop"));
          EXPECT_EQ(settings.configValue(QStringLiteral("enableAirdrop")), QVariant(true));
          EXPECT_FALSE(shownItem(root, "instagramDisclosure"));
        });
  }
}

TEST_F(AdminShareSettingsScreenTest, InstagramBlockOpenShowsTheStoredValuesButNeverTheToken) {
  const QString overlay = dir.filePath(QStringLiteral("overlay.png"));
  QImage picture(120, 60, QImage::Format_ARGB32);
  picture.fill(QColor(255, 120, 0, 160));
  // A real image on disk, since the thumbnail is expected to show and a missing file would give
  // none.
  ASSERT_TRUE(picture.save(overlay));
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The switch has to start off for the tap to turn it on, and the type starts as story so that
    // choosing post is a visible change.
    settings.setConfigValue(QStringLiteral("enableInstagramShare"), false);
    settings.setConfigValue(QStringLiteral("instagramOverlayPath"), overlay);
    settings.setConfigValue(QStringLiteral("instagramShareType"), QStringLiteral("story"));
    // With a token stored, the clear button shows while the token field stays empty.
    settings.updateActiveEvent(
        [](BoothEvent& event) { event.config.instagramAccessToken = QStringLiteral("EAAGsecret"); });
    show(
        size, QStringLiteral("admin-share-instagram"),
        [](QQuickView& view) {
          // The order is fixed: the block appears only once Instagram is on, and its header has to
          // be opened before the share type inside it can be tapped.
          ASSERT_TRUE(tap(view, "toggle:enableInstagramShare"));
          ASSERT_TRUE(tap(view, "disclosureHeader"));
          ASSERT_TRUE(tap(view, "shareType:post"));
          bringIntoView(view, "instagramDisclosure");
        },
        [&](QQuickItem* root) {
          EXPECT_EQ(settings.configValue(QStringLiteral("instagramShareType")), QStringLiteral("post"));
          EXPECT_TRUE(shownItem(root, "instagramTokenField"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("instagramTokenField")), QString());
          EXPECT_EQ(test::textOf(root, QStringLiteral("instagramHandleField")), QStringLiteral("@ZarUdivoDeziv"));
          EXPECT_TRUE(shownItem(root, "clearTokenButton"));
          EXPECT_TRUE(shownItem(root, "overlayThumbnail"));
          EXPECT_FALSE(shownItem(root, "noOverlayText"));
        });
  }
}

}  // namespace
}  // namespace lumora
