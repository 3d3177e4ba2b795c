#include "devices/webcam/LivePreviewView.h"
#include "devices/webcam/LiveViewManager.h"

#include "support/ScreenTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

// Two previews on the booth's one capture session, as a template's photo
// slots place them: the screen's own, filling, and a second one beside it,
// fitted and mirrored. Both must show the session's frames.
TEST(LivePreviewScreenTest, TwoPreviewsShowTheFramesOfTheOneSession) {
  LiveViewManager& manager = LiveViewManager::shared();
  manager.startPreview(QString(), true);

  ScreenOptions options;
  options.size = QSize(1000, 400);
  options.initialProperties = {{"zoom", 1.0},
                               {"isPortrait", false},
                               {"isCameraInverted", false},
                               {"isMirrorEffectEnabled", false},
                               {"fillScreen", true}};
  QSize firstFrame, secondFrame;
  options.afterLoad = [&](QQuickView& view) {
    QQuickItem* root = view.rootObject();
    auto* first = qobject_cast<LivePreviewView*>(findItem(root, QStringLiteral("livePreview")));
    ASSERT_NE(first, nullptr);
    first->setWidth(500);
    auto* second = new LivePreviewView(manager, root);
    second->setObjectName(QStringLiteral("secondPreview"));
    second->setX(500);
    second->setSize(QSizeF(500, 400));
    second->setFillScreen(false);
    second->setIsMirrorEffectEnabled(true);
    // The camera runs in real time here: wait for its frames, not for a timer.
    const QDeadlineTimer deadline(10000);
    while ((first->currentFrame().isNull() || second->currentFrame().isNull()) && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    firstFrame = first->currentFrame().size();
    secondFrame = second->currentFrame().size();
  };
  const ScreenShot shot =
      captureScreen(QStringLiteral("devices/LivePreview.qml"), QStringLiteral("webcam-two-previews"), options);
  manager.stopPreview();

  EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
  EXPECT_FALSE(firstFrame.isEmpty());
  EXPECT_EQ(secondFrame, firstFrame);
  ASSERT_FALSE(shot.image.isNull());
  const QColor left = shot.image.pixelColor(250, 200);
  const QColor right = shot.image.pixelColor(750, 200);
  EXPECT_NE(left, QColor(Qt::black)) << "the first preview shows a picture";
  EXPECT_NE(right, QColor(Qt::black)) << "the second preview shows a picture";
  EXPECT_EQ(shot.image.pixelColor(750, 5), QColor(Qt::black)) << "the fitted preview leaves bars";
}

}  // namespace
}  // namespace lumora::test
