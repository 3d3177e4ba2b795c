#include "CanonTestRig.h"

#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfPreviewView.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

QStringList qmlWarnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) qmlWarnings << message;
}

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
      {"canon-evf-landscape-fill.png", false, false, true, 1.0},
      {"canon-evf-portrait-mirrored-fit.png", true, true, false, 1.0},
      {"canon-evf-landscape-zoomed.png", false, false, true, 1.5},
  };
  registerCanonQmlTypes();
  // Views made by QML listen on the booth's own centre.
  notifications.addObserver(CameraNotification::canonEvfFrame, &observer, [](const QVariantMap& payload) {
    NotificationCenter::shared().post(CameraNotification::canonEvfFrame, payload);
  });
  event.config.canonEvfEnabled = true;
  start();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    qmlWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    QQuickView view;
    view.setInitialProperties({{"zoom", c.zoom},
                               {"isPortrait", c.portrait},
                               {"isCameraInverted", false},
                               {"isMirrorEffectEnabled", c.mirrored},
                               {"fillScreen", c.fill}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(800, 600);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(LUMORA_QML_DIR "/devices/CanonEvfPreview.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();

    const int served = body->liveViewFramesServed();
    while (body->liveViewFramesServed() < served + 3) run(std::chrono::milliseconds(50));
    auto* preview = view.rootObject()->findChild<CanonEvfPreviewView*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->currentFrame().size(), QSize(960, 640));

    const QImage shot = view.grabWindow();
    qInstallMessageHandler(previous);
    EXPECT_THAT(qmlWarnings, ::testing::IsEmpty());
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(QStringLiteral(LUMORA_SCREENSHOT_DIR)).filePath(QString::fromLatin1(c.file))));
    const QColor middle = shot.pixelColor(shot.width() / 2 + 5, shot.height() / 4);
    EXPECT_GT(middle.green(), 60) << "the frame's green card shows";
    if (!c.fill && c.portrait) {
      EXPECT_EQ(shot.pixelColor(3, shot.height() / 2), QColor(Qt::black)) << "a fitted portrait frame leaves bars";
    }
  }
}

}  // namespace
}  // namespace lumora::test

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
