/*
 * Loads the second display's QML screen at 1920 by 1080 with a real model behind it, then checks
 * both the item tree and the pixels of the screenshot. Each test fills the model first, since the
 * view reads it through QmlInstances while loading. Media are generated in the rig's directory, so
 * a test knows which colours or clip to expect. Where time or a video picture matters, a settle
 * step runs between loading and the screenshot.
 */
#include "QmlInstances.h"
#include "app/ShellRig.h"
#include "MediaFixtures.h"
#include "home/ExternalMonitorModel.h"
#include "support/ScreenTest.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class ExternalMonitorViewScreenTest : public ::testing::Test, protected test::ShellRig {
 protected:
  // The QML side finds its model through this pointer, so it has to be set before any test loads
  // the screen.
  void SetUp() override { QmlInstances::secondDisplay = &model; }
  // A landscape design: warm on its left half, cool on its right.
  QString design() {
    QImage image(1500, 1000, QImage::Format_RGB32);
    image.fill(QColor(200, 80, 40));
    QPainter painter(&image);
    painter.fillRect(750, 0, 750, 1000, QColor(40, 80, 200));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QString(), 90));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Mariage"));
    // Painting has to end before the image is saved, so that the file holds the finished drawing.
    painter.end();
    const QString path = dir.filePath("design.jpg");
    image.save(path);
    return path;
  }
  // `settle`, when given, runs once the screen is up and before the screenshot.
  test::ScreenShot capture(const QString& name, std::function<void(QQuickItem*, const QImage&)> inspect,
                           std::function<void(QQuickItem*)> settle = {}) {
    test::ScreenOptions options;
    options.size = {1920, 1080};
    // The lambdas hold settle and inspect by reference, so they are valid only during this call.
    // With no settle given, afterLoad is left unset rather than wrapping an empty function, which
    // would throw when called.
    if (settle) options.afterLoad = [&](QQuickView& view) { settle(view.rootObject()); };
    options.inspect = [&](QQuickView& view, const QImage& image) { inspect(view.rootObject(), image); };
    return test::captureScreen(QStringLiteral("home/ExternalMonitorView.qml"), name, options);
  }

  // The reload callback is empty because the tests hand over their media themselves.
  ExternalMonitorModel model{settings, scheduler, {}};
};

TEST_F(ExternalMonitorViewScreenTest, WaitingMessageWithoutMedia) {
  const test::ScreenShot shot = capture("second-display-waiting", [](QQuickItem* root, const QImage&) {
    EXPECT_TRUE(test::isShown(test::findItem(root, "externalWaiting")));
    EXPECT_EQ(test::textOf(root, "externalWaitingText"), "Le diaporama va commencer...");
  });
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(ExternalMonitorViewScreenTest, LandscapeAndPortrait) {
  model.setMedias({design()});
  test::ScreenShot shot = capture("second-display-landscape", [](QQuickItem* root, const QImage& image) {
    EXPECT_FALSE(test::isShown(test::findItem(root, "externalWaiting")));
    // Both points lie at mid-height, 260 pixels either side of the centre at x = 960, so each
    // falls well inside one colour half.
    const QColor left = image.pixelColor(700, 540), right = image.pixelColor(1220, 540);
    EXPECT_GT(left.red(), left.blue()) << "warm half on the left";
    EXPECT_GT(right.blue(), right.red());
  });
  EXPECT_EQ(shot.warnings, QStringList{});

  editConfig([](EventConfig& c) { c.extMonitorPortrait = true; });
  shot = capture("second-display-portrait", [](QQuickItem* root, const QImage& image) {
    QQuickItem* frame = test::findItem(root, "externalMonitorFrame");
    // A failed ASSERT inside the lambda leaves only the lambda; the rest of the test still runs.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 1080);
    EXPECT_EQ(frame->height(), 1920);
    // Turned a quarter counter-clockwise: the design's left half now lies at the bottom.
    const QColor top = image.pixelColor(960, 300), bottom = image.pixelColor(960, 780);
    // The points are 240 pixels above and below the centre at y = 540. The cool right half must be
    // on top; a clockwise turn would swap the two colours and fail both checks.
    EXPECT_GT(top.blue(), top.red());
    EXPECT_GT(bottom.red(), bottom.blue());
  });
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(ExternalMonitorViewScreenTest, GifsAnimateAndVideosPlayMutedOnALoop) {
  const QString gif = test::writeGif(dir.filePath("anim.gif"), {QColor(30, 120, 200), QColor(220, 150, 30)});
  const QString clip = test::writeClip(dir.filePath("message.mp4"), QColor(170, 40, 120), 600);
  // An empty path means the fixture could not be written, so the test stops before blaming the
  // view for a missing file.
  ASSERT_FALSE(gif.isEmpty());
  ASSERT_FALSE(clip.isEmpty());
  model.setMedias({gif, clip});
  test::ScreenShot shot = capture("second-display-gif", [](QQuickItem* root, const QImage&) {
    QQuickItem* slide = test::findItem(root, "externalSlideA");
    ASSERT_TRUE(test::isShown(slide));
    EXPECT_TRUE(test::gifAdvances(slide));
  });
  EXPECT_EQ(shot.warnings, QStringList{});

  // The same two files in reverse order make the clip the first slide, so slide A now has to carry
  // a video.
  model.setMedias({clip, gif});
  shot = capture(
      "second-display-video",
      [&](QQuickItem* root, const QImage&) {
        test::expectLoopingMutedPlayer(test::findItem(root, "externalSlideA"), clip);
      },
      [](QQuickItem* root) { test::awaitPicture(test::findItem(root, "externalSlideA")); });
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
}

TEST_F(ExternalMonitorViewScreenTest, AVideoCustomSlidePlaysWhileItShows) {
  const QString clip = test::writeClip(dir.filePath("promo.mov"), QColor(30, 160, 90), 600);
  ASSERT_FALSE(clip.isEmpty());
  editConfig([&](EventConfig& c) {
    c.extMonitorCustomSlidePath = clip;
    c.extMonitorCustomSlideInterval = 7;
  });
  model.setMedias({design()});
  const test::ScreenShot shot = capture(
      "second-display-custom-video",
      [&](QQuickItem* root, const QImage&) {
        EXPECT_TRUE(test::isShown(test::findItem(root, "externalCustomSlide")));
        test::expectLoopingMutedPlayer(test::findItem(root, "externalCustomSlide"), clip);
        EXPECT_FALSE(test::isShown(test::findItem(root, "externalSlideA")));
      },
      [this](QQuickItem* root) {
        // Settle starts before the scheduler has moved, so the slideshow is still on its design
        // and the custom slide must not hold a player yet.
        EXPECT_EQ(test::findItem(test::findItem(root, "externalCustomSlide"), "videoPlayer"), nullptr)
            << "no player runs behind the slideshow";
        // Seven seconds is the custom slide's interval. The test never calls appear() itself;
        // loading the screen has already set the model's timers going. Scheduler time then stands
        // still, so the custom slide stays up for the screenshot.
        scheduler.advance(std::chrono::seconds(7));
        test::awaitPicture(test::findItem(root, "externalCustomSlide"));
      });
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
}

}  // namespace
}  // namespace lumora
