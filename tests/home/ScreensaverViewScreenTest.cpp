#include "QmlInstances.h"
#include "app/ShellRig.h"
#include "home/ScreensaverModel.h"
#include "support/ScreenTest.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class ScreensaverViewScreenTest : public ::testing::Test, protected test::ShellRig {
 protected:
  void SetUp() override {
    QmlInstances::screensaver = &model;
    editConfig([](EventConfig& c) {
      c.photoSource = "webcam";
      c.screensaverOverlayEnabled = true;
    });
  }
  // A picture of one colour with a label, as a design would be.
  QString picture(const QString& name, QColor colour) {
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QString(), 80));
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    painter.end();
    const QString path = dir.filePath(name + ".jpg");
    image.save(path);
    return path;
  }
  test::ScreenShot capture(const QString& name, std::function<void(QQuickItem*, const QImage&)> inspect) {
    test::ScreenOptions options;
    options.size = {1920, 1080};
    options.inspect = [&](QQuickView& view, const QImage& image) { inspect(view.rootObject(), image); };
    return test::captureScreen(QStringLiteral("home/ScreensaverView.qml"), name, options);
  }

  ScreensaverModel model{settings, scheduler, notifications};
};

TEST_F(ScreensaverViewScreenTest, SlideshowOfTheNewestDesignWithThePrompt) {
  model.setMedias({picture("Design 2", QColor(40, 90, 160)), picture("Design 1", QColor(150, 60, 40))});
  const test::ScreenShot shot = capture("screensaver-slideshow", [](QQuickItem* root, const QImage& image) {
    EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverSlideshow")));
    EXPECT_FALSE(test::isShown(test::findItem(root, "screensaverPlaceholder")));
    EXPECT_EQ(test::textOf(root, "screensaverPrompt"), "TOUCHEZ L'ÉCRAN POUR COMMENCER");
    const QColor centre = image.pixelColor(200, 300);
    EXPECT_GT(centre.blue(), centre.red()) << "the newest design shows first";
  });
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(ScreensaverViewScreenTest, EmptySlideshowShowsTheWordmark) {
  const test::ScreenShot shot = capture("screensaver-placeholder", [](QQuickItem* root, const QImage&) {
    EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverWordmark")));
    EXPECT_EQ(test::textOf(root, "screensaverWordmark"), "LUMORA");
  });
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(ScreensaverViewScreenTest, ImageModeAndVideoMode) {
  const QString still = picture("Affiche", QColor(30, 140, 60));
  editConfig([&](EventConfig& c) {
    c.screensaverMode = ScreensaverMode::image;
    c.customScreensaverPath = still;
    c.screensaverOverlayText = "VENEZ VOUS AMUSER";
  });
  test::ScreenShot shot = capture("screensaver-image", [](QQuickItem* root, const QImage& image) {
    EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverCustomImage")));
    EXPECT_FALSE(test::isShown(test::findItem(root, "screensaverSlideshow")));
    EXPECT_EQ(test::textOf(root, "screensaverPrompt"), "VENEZ VOUS AMUSER");
    EXPECT_GT(image.pixelColor(200, 300).green(), 100);
  });
  EXPECT_EQ(shot.warnings, QStringList{});

  editConfig([](EventConfig& c) {
    c.screensaverMode = ScreensaverMode::video;
    c.customScreensaverPath = "/nowhere/film.mp4";
  });
  shot = capture("screensaver-video", [](QQuickItem* root, const QImage& image) {
    EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverCustomVideo")));
    EXPECT_EQ(image.pixelColor(200, 300), QColor(Qt::black)) << "a video that cannot play stays black";
  });
  EXPECT_EQ(shot.warnings, QStringList{});
}

}  // namespace
}  // namespace lumora
