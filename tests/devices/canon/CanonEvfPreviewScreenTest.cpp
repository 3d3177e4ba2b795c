/*
 * Shows live-view frames in a real window for three layouts: filled landscape, fitted mirrored
 * portrait and zoomed landscape. Frames go from the simulated body through the rig's controller to
 * the rig's own notification centre, and a forwarding observer passes them on to the shared centre
 * the view listens on. Each case loads the screen, lets new frames arrive in virtual time, then
 * checks the screenshot and the size of the frame the view holds.
 */
#include "CanonTestRig.h"

#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfPreviewView.h"

#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

// The live-view display in a real window, fed by the controller with frames
// from the simulated body; each case leaves a screenshot next to the test.
class CanonEvfPreviewScreenTest : public CanonTestRig {};

TEST_F(CanonEvfPreviewScreenTest, ShowsTheLiveViewFromTheSimulatedBody) {
  struct Case {
    const char* file;
    bool portrait;
    bool mirrored;
    bool fill;
    double zoom;
  };
  const Case cases[] = {
      {"canon-evf-landscape-fill", false, false, true, 1.0},
      {"canon-evf-portrait-mirrored-fit", true, true, false, 1.0},
      {"canon-evf-landscape-zoomed", false, false, true, 1.5},
  };
  // Views made by QML listen on the booth's own centre.
  notifications.addObserver(CameraNotification::canonEvfFrame, &observer, [](const QVariantMap& payload) {
    NotificationCenter::shared().post(CameraNotification::canonEvfFrame, payload);
  });
  event.config.canonEvfEnabled = true;
  start();

  // The controller is started once and keeps streaming across the cases; only the window is new
  // each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScreenOptions options;
    options.size = QSize(800, 600);
    options.initialProperties = {{"zoom", c.zoom},
                                 {"isPortrait", c.portrait},
                                 {"isCameraInverted", false},
                                 {"isMirrorEffectEnabled", c.mirrored},
                                 {"fillScreen", c.fill}};
    QSize frameSize;
    options.afterLoad = [&](QQuickView& view) {
      // Counts from the frames already served, so the three awaited here are served after this
      // window has loaded.
      const int served = body->liveViewFramesServed();
      while (body->liveViewFramesServed() < served + 3) run(std::chrono::milliseconds(50));
      // If the view is not found, frameSize stays an invalid QSize and the 960x640 check after the
      // capture fails.
      if (auto* preview = view.rootObject()->findChild<CanonEvfPreviewView*>()) frameSize = preview->currentFrame().size();
    };
    options.inspect = [](QQuickView& view, const QImage& image) {
      const QQuickItem* preview = findItem(view.rootObject(), QStringLiteral("canonEvfPreview"));
      EXPECT_TRUE(isShown(preview));
      EXPECT_TRUE(drawsOver(image, preview)) << "the frame is drawn, not a flat colour";
    };
    const ScreenShot shot = captureScreen(QStringLiteral("devices/CanonEvfPreview.qml"), QString::fromLatin1(c.file), options);
    EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
    EXPECT_EQ(frameSize, QSize(960, 640));
    ASSERT_FALSE(shot.image.isNull());
    // The lit curtain in the middle, below the simulated body's badge.
    const QColor middle = shot.image.pixelColor(shot.image.width() / 2 + 5, shot.image.height() / 2);
    EXPECT_GT(middle.green(), 60) << "the frame's picture shows";
    // A 960x640 frame turned upright and fitted into 800x600 is 400 wide, leaving 200 on each
    // side, so column 3 lies in a bar.
    if (!c.fill && c.portrait) {
      EXPECT_EQ(shot.image.pixelColor(3, shot.image.height() / 2), QColor(Qt::black))
          << "a fitted portrait frame leaves bars";
    }
  }
}

}  // namespace
}  // namespace lumora::test
