#include "platform/display/GlDriverPreload.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The booth's start: the driver loads on its own thread, the first window is
// made once the load is over and draws with the driver it finds loaded.
TEST(GlDriverPreloadTest, TheWindowMadeAfterTheLoadDrawsWithIt) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  EXPECT_TRUE(GlDriverPreload::drawsThroughGlx());
  GlDriverPreload preload;
  preload.start();
  preload.start();
  preload.wait();
  preload.wait();

  QQuickWindow window;
  window.setColor(QColor(200, 30, 60));
  window.resize(64, 48);
  QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
  window.show();
  ASSERT_TRUE(drawn.wait(30'000));
  const QImage picture = window.grabWindow();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(200, 30, 60));
}

TEST(GlDriverPreloadTest, NeverStartedItWaitsForNothing) {
  GlDriverPreload preload;
  preload.wait();
}

}  // namespace
}  // namespace lumora
