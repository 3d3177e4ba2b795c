/*
 * Loads the real screensaver screen over a live model and checks both its item tree and its
 * rendered pixels. Each test sets the configuration and media first, then calls capture, which
 * loads the QML, lets a test wait if it needs to, and passes the root item and the image to the
 * test's checks. The QML warnings come back with the screenshot and are checked as well, so a
 * screen that looks right but logs an unexpected problem still fails. Items are found by their
 * object names, which ties these tests to the names in the QML.
 */
#include "MediaFixtures.h"
#include "QmlInstances.h"
#include "app/ShellRig.h"
#include "home/ScreensaverModel.h"
#include "support/ScreenTest.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumora {
namespace {

class ScreensaverViewScreenTest : public ::testing::Test, protected test::ShellRig {
 protected:
  void SetUp() override {
    // The QML side gets its model through this shared pointer, so it has to point at this test's
    // model before a screen is loaded.
    QmlInstances::screensaver = &model;
    editConfig([](EventConfig& c) {
      c.photoSource = "webcam";
      // The prompt is switched on here because several tests look for it.
      c.screensaverOverlayEnabled = true;
    });
  }
  // A picture of one colour with a label, as a design would be.
  QString picture(const QString& name, QColor colour) {
    // At 1200 by 800 the picture has a ratio of 1.5, unlike 16:9, 16:10 or 9:16, so it can fill
    // those windows only by being cropped or stretched.
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QString(), 80));
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    // Painting is finished before the image is written to disk.
    painter.end();
    const QString path = dir.filePath(name + ".jpg");
    image.save(path);
    return path;
  }
  // `settle`, when given, runs once the screen is up and before the screenshot.
  test::ScreenShot capture(const QString& name, std::function<void(QQuickItem*, const QImage&)> inspect,
                           std::function<void(QQuickItem*)> settle = {}, QSize size = {1920, 1080}) {
    test::ScreenOptions options;
    options.size = size;
    // Black makes bare spots stand out: a pixel that nothing covers stays black in the screenshot.
    options.windowColor = Qt::black;
    // An empty settle leaves the hook unset, since calling an empty std::function would throw.
    if (settle) options.afterLoad = [&](QQuickView& view) { settle(view.rootObject()); };
    // The hooks hold references to this call's own parameters, so they must run before capture
    // returns and must not be kept.
    options.inspect = [&](QQuickView& view, const QImage& image) { inspect(view.rootObject(), image); };
    return test::captureScreen(QStringLiteral("home/ScreensaverView.qml"), name, options);
  }

  ScreensaverModel model{settings, scheduler, notifications};
};

// The screensaver draws on the window's black: the slide alone covers the
// whole window, to its corners, on every screen.
TEST_F(ScreensaverViewScreenTest, SlideshowOfTheNewestDesignWithThePrompt) {
  // The blue design comes first in the list and must be the one on screen; the second is reddish,
  // so the colour of a pixel tells which design was drawn.
  model.setMedias({picture("Design 2", QColor(40, 90, 160)), picture("Design 1", QColor(150, 60, 40))});
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    const QString name = QStringLiteral("screensaver-slideshow-%1x%2").arg(size.width()).arg(size.height());
    const test::ScreenShot shot = capture(
        name,
        [](QQuickItem* root, const QImage& image) {
          EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverSlideshow")));
          EXPECT_FALSE(test::isShown(test::findItem(root, "screensaverPlaceholder")));
          EXPECT_EQ(test::textOf(root, "screensaverPrompt"), "TOUCHEZ L'ÉCRAN POUR COMMENCER");
          EXPECT_TRUE(test::drawsOver(image, test::findItem(root, "screensaverPrompt")));
          // Moves the sampled corners two pixels inwards: in a 1920 by 1080 image they lie at x 2
          // and 1917, y 2 and 1077.
          const QRect window = image.rect().adjusted(2, 2, -2, -2);
          for (const QPoint at : {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()}) {
            const QColor shown = image.pixelColor(at);
            // A threshold rather than an exact colour, because JPEG does not keep colours exactly.
            // Black fails it with a blue of 0 and the reddish design with about 40.
            EXPECT_GT(shown.blue(), 120) << "the newest design covers the corner at " << at.x() << "," << at.y();
            EXPECT_GT(shown.blue(), shown.red());
          }
        },
        {}, size);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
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
    // The point lies left of the centred label, on the poster's plain green of about 140.
    EXPECT_GT(image.pixelColor(200, 300).green(), 100);
  });
  EXPECT_EQ(shot.warnings, QStringList{});

  const QString broken = dir.filePath("film.mp4");
  QFile film(broken);
  ASSERT_TRUE(film.open(QIODevice::WriteOnly));
  film.write("not a film");
  // Closing writes the buffered text out, so the player finds a file that is present but
  // unreadable as a film. Presence is what keeps the video item up instead of the placeholder.
  film.close();
  editConfig([&](EventConfig& c) {
    c.screensaverMode = ScreensaverMode::video;
    c.customScreensaverPath = broken;
  });
  shot = capture("screensaver-video", [](QQuickItem* root, const QImage& image) {
    EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverCustomVideo")));
    EXPECT_EQ(image.pixelColor(200, 300), QColor(Qt::black)) << "a video that cannot play stays black";
  });
  // A subset match accepts this one message or none at all, since the player may or may not report
  // it; another text fails the test.
  EXPECT_THAT(test::screenWarnings(shot),
              ::testing::IsSubsetOf({QStringLiteral("Unable to set the pipeline to the paused state.")}))
      << "only the player's own note on a file it cannot open";
}

// A picture never chosen, or taken off the disk, leaves the booth's own
// attract screen rather than a black one.
TEST_F(ScreensaverViewScreenTest, ImageModeWithoutItsPictureShowsTheWordmark) {
  // The two ways a picture can be lacking, never chosen and missing from disk, must lead to the
  // same screen.
  for (const QString& path : {QString(), dir.filePath("gone.jpg")}) {
    SCOPED_TRACE(path.toStdString());
    editConfig([&](EventConfig& c) {
      c.screensaverMode = ScreensaverMode::image;
      c.customScreensaverPath = path;
    });
    const test::ScreenShot shot = capture("screensaver-image-missing", [](QQuickItem* root, const QImage&) {
      EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverWordmark")));
      EXPECT_FALSE(test::isShown(test::findItem(root, "screensaverCustomImage")));
      // The prompt belongs to the screensaver as a whole, so it stays up over the wordmark too.
      EXPECT_TRUE(test::isShown(test::findItem(root, "screensaverPromptBox")));
    });
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

TEST_F(ScreensaverViewScreenTest, VideosPlayMutedOnALoopAndACustomGifAnimates) {
  // At 30 frames a second, 600 ms is 18 frames, so the clip soon reaches its end and has to loop
  // to keep moving.
  const QString clip = test::writeClip(dir.filePath("film.mp4"), QColor(170, 40, 120), 600);
  const QString gif = test::writeGif(dir.filePath("anim.gif"), {QColor(30, 120, 200), QColor(220, 150, 30)});
  ASSERT_FALSE(clip.isEmpty());
  ASSERT_FALSE(gif.isEmpty());
  const QString design = picture("Design", QColor(40, 90, 160));
  enum class Plays { video, gif };
  struct Case {
    const char* name;
    std::function<void(EventConfig&)> configure;
    QStringList medias;
    const char* holder;
    Plays plays;
  };
  // The custom GIF is configured in video mode and sits in the same holder as a custom video; only
  // the kind of player inside differs. In the slideshow row the clip comes first, which puts it
  // into slideA.
  const Case cases[] = {
      {"screensaver-custom-video",
       [&](EventConfig& c) {
         c.screensaverMode = ScreensaverMode::video;
         c.customScreensaverPath = clip;
       },
       {},
       "screensaverCustomVideo",
       Plays::video},
      {"screensaver-custom-gif",
       [&](EventConfig& c) {
         c.screensaverMode = ScreensaverMode::video;
         c.customScreensaverPath = gif;
       },
       {},
       "screensaverCustomVideo",
       Plays::gif},
      {"screensaver-slideshow-video",
       [](EventConfig& c) { c.slideshowIncludeVideo = true; },
       {clip, design},
       "slideA",
       Plays::video},
      {"screensaver-placeholder-video",
       [&](EventConfig& c) {
         c.screensaverPlaceholderEnabled = true;
         c.screensaverPlaceholderPath = clip;
       },
       {},
       "screensaverPlaceholder",
       Plays::video},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editConfig([&](EventConfig& config) {
      // Starts from default settings so that nothing set by the row before leaks in. This also
      // drops what SetUp configured, hence the source is set again.
      config = EventConfig{};
      config.photoSource = "webcam";
      c.configure(config);
    });
    model.setMedias(c.medias);
    const test::ScreenShot shot = capture(
        c.name,
        [&](QQuickItem* root, const QImage&) {
          QQuickItem* holder = test::findItem(root, c.holder);
          // A failed ASSERT leaves only this lambda, which is enough to keep the player checks
          // below from using a missing holder.
          ASSERT_TRUE(test::isShown(holder));
          if (c.plays == Plays::gif) {
            // The GIF row ends here, because the check further down looks for the film clip.
            EXPECT_TRUE(test::gifAdvances(holder));
            return;
          }
          test::expectLoopingMutedPlayer(holder, clip);
        },
        [&](QQuickItem* root) {
          // Only films need the wait for first pictures; it happens before the screenshot, so the
          // saved image has a chance to show the clip.
          if (c.plays == Plays::video) test::awaitPicture(test::findItem(root, c.holder));
        });
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

TEST_F(ScreensaverViewScreenTest, AGifInTheSlideshowIsAStillOfItsFirstFrame) {
  const QString gif = test::writeGif(dir.filePath("anim.gif"), {QColor(30, 120, 200), QColor(220, 150, 30)});
  ASSERT_FALSE(gif.isEmpty());
  model.setMedias({gif});
  const test::ScreenShot shot = capture("screensaver-slideshow-gif", [](QQuickItem* root, const QImage& image) {
    QQuickItem* slide = test::findItem(root, "slideA");
    ASSERT_TRUE(test::isShown(slide));
    // The search is limited to the slide itself: a GIF here must be drawn without the animated
    // player that the custom GIF uses.
    EXPECT_EQ(test::findItem(slide, "gifPlayer"), nullptr);
    // The sampled point is away from the label. The first frame has blue 200 against red 30 and
    // the second blue 30 against red 220, so comparing the two channels tells the frames apart.
    const QColor centre = image.pixelColor(200, 300);
    EXPECT_GT(centre.blue(), centre.red()) << "the first frame is the blue one";
  });
  EXPECT_EQ(shot.warnings, QStringList{});
}

}  // namespace
}  // namespace lumora
