#include "core/NotificationCenter.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfPreviewView.h"

#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// Qt Quick's software renderer, which a kiosk without usable graphics
// acceleration runs, draws only the scene graph's own kinds of nodes: the
// preview must still show its frame there, darkened by its dimming. A program
// of its own, as the renderer is chosen once per process.
TEST(CanonEvfPreviewSoftwareScreenTest, ShowsTheDimmedFrame) {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  struct Case {
    const char* file;
    double dimming;
  };
  const Case cases[] = {{"canon-evf-software", 0}, {"canon-evf-software-dimmed", 0.15}};
  QImage frame(960, 640, QImage::Format_RGB32);
  frame.fill(QColor(20, 160, 60));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScreenOptions options;
    options.size = QSize(800, 600);
    options.initialProperties = {{"zoom", 1.0},
                                 {"isPortrait", false},
                                 {"isCameraInverted", false},
                                 {"isMirrorEffectEnabled", false},
                                 {"fillScreen", true}};
    options.afterLoad = [&](QQuickView& view) {
      ASSERT_EQ(view.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
      auto* preview = view.rootObject()->findChild<CanonEvfPreviewView*>();
      ASSERT_NE(preview, nullptr);
      preview->setDimming(c.dimming);
      NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
    };
    const ScreenShot shot =
        captureScreen(QStringLiteral("devices/CanonEvfPreview.qml"), QString::fromLatin1(c.file), options);
    EXPECT_EQ(shot.warnings, QStringList{});
    ASSERT_FALSE(shot.image.isNull());
    const QColor middle = shot.image.pixelColor(400, 300);
    EXPECT_NEAR(middle.red(), 20 * (1 - c.dimming), 3);
    EXPECT_NEAR(middle.green(), 160 * (1 - c.dimming), 3);
    EXPECT_NEAR(middle.blue(), 60 * (1 - c.dimming), 3);
  }
}

}  // namespace
}  // namespace lumora::test
