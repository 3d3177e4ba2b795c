/*
 * Shows the lead-capture tab at each admin window size and checks which cards appear with the
 * switch off and on, and that a staff code that is too short is refused on screen. The fixture
 * publishes its model to the page, taps go through the page, and the results are read from shown
 * items, the active event and the defaults.
 */
#include "admin/AdminLeadCaptureSettingsModel.h"
#include "home/HomeController.h"
#include "support/AdminSectionScreen.h"

#include <QImage>

namespace lumora {
namespace {

using test::adminWindowSizes;
using test::shownItem;
using test::sizeSuffix;

// The lead-capture tab; its imports are not made here.
class AdminLeadCaptureSettingsScreenTest : public test::AdminSectionScreen {
 protected:
  // The page finds its model through this pointer, so it is set before any show().
  void SetUp() override {
    AdminSectionScreen::SetUp();
    QmlInstances::leadCapture = &section;
  }

  // Hides the base version and fixes the section title, so the tests give only size, name and
  // callbacks.
  void show(QSize size, const QString& name, std::function<void(QQuickView&)> act,
            std::function<void(QQuickItem*)> inspect) {
    AdminSectionScreen::show(QStringLiteral("Récolte de Données (B2B)"), size, name, act, inspect);
  }

  // The import step answers at once with an empty path and an error text and copies nothing.
  AdminLeadCaptureSettingsModel section{settings, defaults, dir.filePath(QStringLiteral("Pictures")),
                                        [](const QString&, const QString&, auto done) {
                                          done(QString(), QStringLiteral("copie impossible"));
                                        }};
};

// With the switch off the staff code must still be on show, as it does not depend on lead capture.
// No step is needed before the checks, hence the empty callback.
TEST_F(AdminLeadCaptureSettingsScreenTest, OffShowsOnlyTheSwitchAndTheStaffCode) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-lead-capture"), {}, [&](QQuickItem* root) {
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("toggle:leadIsEnabled"))));
      EXPECT_FALSE(shownItem(root, "leadFields"));
      EXPECT_FALSE(shownItem(root, "leadTextsCard"));
      EXPECT_FALSE(shownItem(root, "leadWebCard"));
      EXPECT_TRUE(shownItem(root, "bypassCodeField"));
    });
  }
}

TEST_F(AdminLeadCaptureSettingsScreenTest, OnShowsTheFieldsTextsLogoAndRefusesABadCode) {
  // An actual image is written, because the page has to show a thumbnail of it. The path goes
  // straight into the configuration, past the import.
  const QString logo = dir.filePath(QStringLiteral("logo.png"));
  QImage picture(160, 80, QImage::Format_RGB32);
  picture.fill(QColor(40, 120, 220));
  ASSERT_TRUE(picture.save(logo));
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // Put back for each size. The pass before left both choices on, and the same taps would then
    // switch them off.
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.leadCapture.isEnabled = false;
      event.config.leadCapture.askPhone = false;
      event.config.leadCapture.customWebLogoPath = logo;
    });
    show(size, QStringLiteral("admin-lead-capture-on"),
         [](QQuickView& view) {
           ASSERT_TRUE(tap(view, "toggle:leadIsEnabled"));
           ASSERT_TRUE(tap(view, "check:askPhone"));
           ASSERT_TRUE(bringIntoView(view, "bypassCodeField"));
           QQuickItem* field = test::findItem(view.rootObject(), QStringLiteral("bypassCodeField"));
           // The text is set directly, without a keyboard; two digits are too few, so the save
           // must be refused.
           field->setProperty("text", QStringLiteral("12"));
           ASSERT_TRUE(tap(view, "bypassCodeSave"));
           // Brings the logo card into view last, so it is on screen when the page is inspected.
           bringIntoView(view, "leadWebCard");
         },
         [&](QQuickItem* root) {
           EXPECT_TRUE(settings.activeEvent().config.leadCapture.isEnabled);
           EXPECT_TRUE(settings.activeEvent().config.leadCapture.askPhone);
           EXPECT_EQ(test::textOf(root, QStringLiteral("leadTitleField")), QStringLiteral("Prêt à sourire ?"));
           EXPECT_TRUE(shownItem(root, "logoThumbnail"));
           EXPECT_TRUE(shownItem(root, "clearLogoButton"));
           EXPECT_FALSE(shownItem(root, "noLogoText"));
           EXPECT_EQ(test::textOf(root, QStringLiteral("bypassCodeMessage")),
                     QStringLiteral("Le code doit comporter 4 chiffres."));
           // Reads with the built-in code as fallback: getting that back means that the refused
           // entry was not stored.
           EXPECT_EQ(defaults.value(HomeController::bypassPinCodeKey, HomeController::defaultBypassPinCode).toString(),
                     QStringLiteral("8574"));
         });
  }
}

}  // namespace
}  // namespace lumora
