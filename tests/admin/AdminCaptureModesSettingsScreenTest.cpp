/*
 * Drives the capture modes tab as an operator would, with taps and drags on the real screen, at
 * each of the admin window sizes. The fixture places its own section model where the QML finds it
 * and logs the metering calls. Each show() call takes one function that acts on the window and one
 * that inspects the items afterwards; the checks then compare the screen with the settings store.
 * The store lives through the whole loop over sizes, so each round first resets the values it is
 * going to change.
 */
#include "admin/AdminCaptureModesSettingsModel.h"
#include "support/AdminSectionScreen.h"

#include <QTest>

namespace lumora {
namespace {

using test::adminWindowSizes;
using test::shownItem;
using test::sizeSuffix;

// The capture modes tab with two microphones listed and the metering calls recorded.
class AdminCaptureModesSettingsScreenTest : public test::AdminSectionScreen {
 protected:
  // The base class prepares its part first. The section must be registered before the first
  // show(), because the screen takes its model from there.
  void SetUp() override {
    AdminSectionScreen::SetUp();
    QmlInstances::captureModes = &section;
  }

  // Opens this tab by its visible title, so the tests need to name just the size, the picture and
  // their two functions.
  void show(QSize size, const QString& name, std::function<void(QQuickView&)> act,
            std::function<void(QQuickItem*)> inspect) {
    AdminSectionScreen::show(QStringLiteral("Boutons & Capture"), size, name, act, inspect);
  }

  QStringList metering;
  // Two fixed microphones stand in for the hardware. With the mute entry first, usb-mic is entry 1
  // of the picker and hdmi-in entry 2.
  AdminCaptureModesSettingsModel section{
      settings, CaptureModesMicrophone{[] {
                                         return QList<AudioDeviceRecord>{
                                             {QStringLiteral("usb-mic"), QStringLiteral("USB Mic")},
                                             {QStringLiteral("hdmi-in"), QStringLiteral("HDMI Capture")}};
                                       },
                                       [this](const QString& id) { metering << QStringLiteral("start ") + id; },
                                       [this] { metering << QStringLiteral("stop"); }}};
};

TEST_F(AdminCaptureModesSettingsScreenTest, DefaultsShowTheActivitySwitchesAndATapWritesOne) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The tap flips the switch, so each round has to begin with it off. Without this the second
    // size would turn it off again and fail the check for true.
    settings.setConfigValue(QStringLiteral("isVideoEnabled"), false);
    show(size, QStringLiteral("admin-capture-modes"),
         [](QQuickView& view) { ASSERT_TRUE(tap(view, "toggle:isVideoEnabled")); },
         [&](QQuickItem* root) {
           EXPECT_TRUE(shownItem(root, "captureModesSection"));
           // All six switches must be large enough and free to touch at every size, not merely
           // present.
           for (const char* name : {"toggle:isPhotoEnabled", "toggle:isGifEnabled", "toggle:isBoomerangEnabled",
                                    "toggle:isVideoEnabled", "toggle:islivredorEnabled", "toggle:isGalleryEnabled"})
             EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(name)))) << name;
           EXPECT_EQ(settings.configValue(QStringLiteral("isVideoEnabled")), QVariant(true));
           EXPECT_TRUE(shownItem(root, "dockSizeBlock"));
           EXPECT_EQ(test::textOf(root, QStringLiteral("dockSizeText")), QStringLiteral("117 px"));
           EXPECT_EQ(test::textOf(root, QStringLiteral("gifIntervalText")), QStringLiteral("0.5 s"));
           // No microphone is stored, so the level gauge stays hidden.
           EXPECT_FALSE(shownItem(root, "audioLevelGauge"));
           // The stored layout and "Aucun (Muet)" are the pickers' choices.
           EXPECT_EQ(test::findItem(root, QStringLiteral("keyboardLayoutPicker"))->property("currentIndex"), QVariant(1));
           EXPECT_EQ(test::findItem(root, QStringLiteral("microphonePicker"))->property("currentIndex"), QVariant(0));
         });
  }
}

TEST_F(AdminCaptureModesSettingsScreenTest, ForcedBlackAndWhitePortraitDockAndAMeteredMicrophone) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // Both switches are put back to off because the taps of the round before left them on.
    settings.setConfigValue(QStringLiteral("isCaptureBlackAndWhite"), false);
    settings.setConfigValue(QStringLiteral("dockPortraitMode"), false);
    // Stored before the screen opens, so metering has to begin from the opening itself and without
    // a choice in the picker.
    settings.setConfigValue(QStringLiteral("audioInputDeviceID"), QStringLiteral("hdmi-in"));
    metering.clear();
    show(size, QStringLiteral("admin-capture-modes-open"),
         [&](QQuickView& view) {
           // A failed ASSERT leaves this function only, not the whole test, so its message comes
           // first when later checks fail as well.
           ASSERT_TRUE(tap(view, "toggle:isCaptureBlackAndWhite"));
           ASSERT_TRUE(tap(view, "toggle:dockPortraitMode"));
           // A tap on the dimmed filter choice changes nothing.
           ASSERT_TRUE(tap(view, "toggle:enablePreCaptureFilterSelection"));
           // Stands in for the microphone controller: -25 dB fills half of the gauge.
           section.setAudioLevel(-25);
           bringIntoView(view, "stepper:boomerangDuration");
         },
         [&](QQuickItem* root) {
           EXPECT_EQ(settings.configValue(QStringLiteral("isCaptureBlackAndWhite")), QVariant(true));
           EXPECT_EQ(settings.configValue(QStringLiteral("enablePreCaptureFilterSelection")), QVariant(true));
           EXPECT_EQ(test::textOf(root, QStringLiteral("filterCaption")),
                     QStringLiteral("Indisponible : Le mode Glamour (Noir & Blanc forcé) est activé."));
           EXPECT_FALSE(shownItem(root, "dockSizeBlock"));
           EXPECT_TRUE(shownItem(root, "audioLevelGauge"));
           EXPECT_EQ(test::findItem(root, QStringLiteral("microphonePicker"))->property("currentIndex"), QVariant(2));
           QQuickItem* fill = test::findItem(root, QStringLiteral("audioLevelFill"));
           // Ends the inspection when the item is missing, since the next line reads its width.
           ASSERT_TRUE(fill);
           // Half a gauge is expected for -25 dB, with one pixel of tolerance for the layout.
           EXPECT_NEAR(fill->width(), 125, 1);
           // Exactly one start: neither the taps nor the new level may start metering again.
           EXPECT_EQ(metering, QStringList{QStringLiteral("start hdmi-in")});
         });
    // Read after show() has returned, when the tab has been left. The check inside show() found
    // the start alone, so this stop belongs to the leaving.
    EXPECT_EQ(metering.last(), QStringLiteral("stop"));
  }
}

// A slider sits in a panel that scrolls, so a drag up or down that begins on its track has to move
// the panel and leave the value alone. This is tried with both kinds of input, because a touch
// screen may report a finger as a mouse pointer.
TEST_F(AdminCaptureModesSettingsScreenTest, TheSlidersTakeAFingertipAndADragFromOneScrollsThePanel) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // Remembered before the drags and compared at the end, whatever the current values are.
    const QVariant dockSize = settings.configValue(QStringLiteral("dockButtonSize"));
    const QVariant gifInterval = settings.configValue(QStringLiteral("gifInterval"));
    show(
        size, QStringLiteral("admin-capture-sliders"),
        [&](QQuickView& view) {
          QQuickItem* detail = test::findItem(view.rootObject(), QStringLiteral("adminDetail"));
          const auto contentY = [&] { return detail->property("contentY").toDouble(); };
          const auto settled = [&] {
            // The panel may glide on after the finger is lifted. The position is compared once it
            // rests, with a limit of 3 seconds.
            return QTest::qWaitFor([&] { return !detail->property("moving").toBool(); }, 3000);
          };
          for (const char* name : {"dockSizeSlider", "gifIntervalSlider"}) {
            SCOPED_TRACE(name);
            QQuickItem* slider = bringIntoView(view, name);
            ASSERT_TRUE(slider);
            EXPECT_TRUE(test::isTouchable(test::findItem(slider, QStringLiteral("sliderHandle"))));
            // From the track's far end, away from the handle: down with the
            // pointer of a touch screen driven as a mouse, then up with a finger.
            const double top = contentY();
            // One slider height in from the right end and halfway down. The handle has to lie
            // elsewhere, or the drag would begin on it and not on the bare track.
            QPointF track = slider->mapToScene(QPointF(slider->width() - slider->height(), slider->height() / 2));
            test::fingerDrag(view, track, track + QPointF(0, 100), test::Finger::pointer);
            EXPECT_TRUE(settled());
            // Pulling down by 100 brings earlier content into view, so contentY gets smaller.
            // Pulling up later makes it grow.
            EXPECT_LT(contentY(), top);
            const double lower = contentY();
            // Worked out again because the panel has scrolled: the slider is now at another place
            // in the scene, and the old point could miss it.
            track = slider->mapToScene(QPointF(slider->width() - slider->height(), slider->height() / 2));
            test::fingerDrag(view, track, track - QPointF(0, 100), test::Finger::touch);
            EXPECT_TRUE(settled());
            EXPECT_GT(contentY(), lower);
          }
        },
        [&](QQuickItem*) {
          // Checked after both sliders have been dragged over in both directions, so one
          // comparison for each setting covers all four drags.
          EXPECT_EQ(settings.configValue(QStringLiteral("dockButtonSize")), dockSize) << "no drag moved a slider";
          EXPECT_EQ(settings.configValue(QStringLiteral("gifInterval")), gifInterval);
        });
  }
}

}  // namespace
}  // namespace lumora
