/*
 * Checks the decisions behind the screensaver without drawing it: which slide is up, when the
 * placeholder, zoom and branding apply, and when the camera rests. Tests edit the shared
 * configuration, hand the model a list of media and bracket a showing with appear and disappear.
 * The virtual scheduler drives the timers, and the observers set up for each test note what was
 * posted and when. Questions that depend only on settings and media are asked without calling
 * appear.
 */
#include "home/ScreensaverModel.h"

#include "app/ShellRig.h"
#include "home/Posted.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using Duration = Scheduler::Duration;

class ScreensaverModelTest : public ::testing::Test, protected test::ShellRig {
 protected:
  void SetUp() override {
    for (const char* name : {"cameraShouldSleep", "cameraShouldWake", "liveViewShouldRestart"}) {
      const QString text = QString::fromUtf8(name);
      // The name is captured by value because the loop's own text is gone by the time a
      // notification arrives.
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) {
        posted.push_back({text, scheduler.elapsed()});
      });
    }
  }
  // Turns the model's URL back into a plain path, so it compares directly with the texts given to
  // setMedias.
  QString slide() const { return model.slideSource().toLocalFile(); }
  // A file of that name in the test's folder, whose content does not matter.
  QString presentFile(const char* name) const {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return path;
  }

  ScreensaverModel model{settings, scheduler, notifications};
  std::vector<Posted> posted;
};

TEST_F(ScreensaverModelTest, TheSlideshowRunsNewestFirstAndStartsAgainAtEachAppearance) {
  editConfig([](EventConfig& c) { c.slideshowInterval = 5.0; });
  model.setMedias({"/e/3.jpg", "/e/2.gif", "/e/1.jpg"});
  model.appear();
  EXPECT_EQ(slide(), "/e/3.jpg");
  scheduler.advance(4999ms);
  EXPECT_EQ(slide(), "/e/3.jpg");
  scheduler.advance(1ms);
  EXPECT_EQ(slide(), "/e/2.gif");
  // Two more steps of five seconds take the index from 1 to 3, and 3 modulo three slides is 0, the
  // first one.
  scheduler.advance(10s);
  EXPECT_EQ(slide(), "/e/3.jpg") << "round again";

  // Replacing the list keeps the running index: 3 modulo two slides is 1, so the second entry
  // shows. Starting over at this point would give 4.jpg instead.
  model.setMedias({"/e/4.jpg", "/e/3.jpg"});
  EXPECT_EQ(slide(), "/e/3.jpg") << "index 3 over the new list";
  model.disappear();
  scheduler.advance(1min);
  // Appearing puts the index back to 0, whatever it was when the screensaver went away.
  model.appear();
  EXPECT_EQ(slide(), "/e/4.jpg");
}

TEST_F(ScreensaverModelTest, VideosJoinTheSlideshowOnlyWhenAskedAndAnEmptyListShowsThePlaceholder) {
  struct Case {
    const char* shows;
    QStringList medias;
    bool includeVideo;
    QStringList playlist;
  };
  // The upper-case MP4 in the first row must be filtered like the lower-case one. In the third row
  // the filter empties a list that had an entry, and the placeholder follows the filtered list
  // rather than the one handed in.
  const Case cases[] = {
      {"videos left out", {"/e/c.mp4", "/e/b.jpg", "/e/a.MP4"}, false, {"/e/b.jpg"}},
      {"videos in", {"/e/c.mp4", "/e/b.jpg"}, true, {"/e/c.mp4", "/e/b.jpg"}},
      {"only videos, left out", {"/e/c.mp4"}, false, {}},
      {"nothing yet", {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    editConfig([&](EventConfig& config) { config.slideshowIncludeVideo = c.includeVideo; });
    model.setMedias(c.medias);
    EXPECT_EQ(model.playlist(), c.playlist);
    EXPECT_EQ(model.showsPlaceholder(), c.playlist.isEmpty());
  }
  model.setMedias({"/e/c.mp4"});
  editConfig([](EventConfig& c) { c.slideshowIncludeVideo = true; });
  // The model has not appeared in this test, so the current slide must already be known from the
  // playlist alone.
  EXPECT_TRUE(model.slideIsVideo());
}

TEST_F(ScreensaverModelTest, ACustomPictureOrVideoNotChosenOrGoneShowsThePlaceholder) {
  const QString present = presentFile("poster.jpg");
  struct Case {
    ScreensaverMode mode;
    QString path;
    bool placeholder;
  };
  // The folder exists on disk yet still gives the placeholder, so a path has to name a file, not
  // just exist. In video mode the same small file is enough: neither its extension nor its content
  // counts in this decision.
  const Case cases[] = {
      {ScreensaverMode::image, QString(), true},
      {ScreensaverMode::image, dir.filePath("gone.jpg"), true},
      {ScreensaverMode::image, dir.path(), true},
      {ScreensaverMode::image, present, false},
      {ScreensaverMode::video, dir.filePath("gone.mp4"), true},
      {ScreensaverMode::video, present, false},
  };
  // With a slide available, a placeholder in the cases below can only come from the custom path,
  // not from an empty slideshow.
  model.setMedias({"/e/1.jpg"});
  for (const Case& c : cases) {
    SCOPED_TRACE((rawValue(c.mode) + u' ' + c.path).toStdString());
    editConfig([&](EventConfig& config) {
      config.screensaverMode = c.mode;
      config.customScreensaverPath = c.path;
    });
    EXPECT_EQ(model.showsPlaceholder(), c.placeholder);
  }
}

// The slow zoom's clock runs only while something on screen follows it.
TEST_F(ScreensaverModelTest, TheZoomRunsOnlyForWhatFollowsIt) {
  const QString poster = presentFile("poster.jpg");
  struct Case {
    const char* name;
    ScreensaverMode mode;
    ScreensaverTransition transition;
    QStringList medias;
    QString custom;
    QString placeholder;
    bool prompt;
    bool zooms;
  };
  const auto kenBurns = ScreensaverTransition::kenBurns;
  const auto crossfade = ScreensaverTransition::crossfade;
  const auto slideshow = ScreensaverMode::slideshow;
  const QStringList slides{"/e/1.jpg"};
  // Slides need the slow-zoom transition, while a custom or placeholder picture zooms under either
  // one. A video or the plain word does not zoom by itself. The prompt follows the same clock, so
  // it keeps the zoom running even over cross-faded slides. The custom video row reuses the poster
  // file: the mode decides there, not the extension.
  const Case cases[] = {
      {"slides with the slow zoom", slideshow, kenBurns, slides, {}, {}, false, true},
      {"slides cross-faded", slideshow, crossfade, slides, {}, {}, false, false},
      {"slides cross-faded under the prompt", slideshow, crossfade, slides, {}, {}, true, true},
      {"the plain word", slideshow, kenBurns, {}, {}, {}, false, false},
      {"a placeholder picture", slideshow, kenBurns, {}, {}, "/e/rest.png", false, true},
      {"a placeholder video", slideshow, kenBurns, {}, {}, "/e/rest.MOV", false, false},
      {"the custom picture", ScreensaverMode::image, crossfade, slides, poster, {}, false, true},
      {"the custom video", ScreensaverMode::video, kenBurns, slides, poster, {}, false, false},
      {"a custom picture gone: the plain word",
       ScreensaverMode::image,
       kenBurns,
       slides,
       "/gone.jpg",
       {},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.setMedias(c.medias);
    editConfig([&](EventConfig& config) {
      config.screensaverMode = c.mode;
      config.slideshowTransition = c.transition;
      config.customScreensaverPath = c.custom;
      // An empty placeholder path also switches the placeholder off, which is how a row asks for
      // the plain word.
      config.screensaverPlaceholderEnabled = !c.placeholder.isEmpty();
      config.screensaverPlaceholderPath = c.placeholder;
      config.screensaverOverlayEnabled = c.prompt;
    });
    EXPECT_EQ(model.zooms(), c.zooms);
  }
}

TEST_F(ScreensaverModelTest, BrandingShowsEachIntervalForItsDuration) {
  editConfig([](EventConfig& c) {
    c.screensaverBrandingEnabled = true;
    c.screensaverBrandingPath = "/m/logo.MOV";
    c.screensaverBrandingInterval = 60;
    c.screensaverBrandingDuration = 10;
  });
  EXPECT_TRUE(model.brandingIsVideo()) << "the extension's case does not matter";
  model.appear();
  // The steps add up to 59, 60, 69, 70 and 120 s. The second showing begins at 120 s, 60 s after
  // the first one began and not 60 s after it ended, so the interval runs from start to start.
  const std::pair<Duration, bool> timeline[] = {{59s, false}, {1s, true}, {9s, true}, {1s, false}, {50s, true}};
  for (const auto& [step, shown] : timeline) {
    scheduler.advance(step);
    EXPECT_EQ(model.showBranding(), shown) << scheduler.elapsed().count();
  }
  model.disappear();
  // Long enough for the live-view restart, which comes 1.5 s after disappearing, to run and leave
  // the queue.
  scheduler.advance(1500ms);
  EXPECT_EQ(scheduler.pendingCount(), 0u) << "no timer outlives the screensaver and its live-view restart";
}

TEST_F(ScreensaverModelTest, BrandingStaysUpWhenItLastsAsLongAsItsIntervalAndNeedsAFile) {
  editConfig([](EventConfig& c) {
    c.screensaverBrandingEnabled = true;
    c.screensaverBrandingPath = "/m/logo.png";
    c.screensaverBrandingInterval = 10;
    c.screensaverBrandingDuration = 10;
  });
  model.appear();
  scheduler.advance(10s);
  // The checks fall at 15, 20, 25, 30 and 35 s. At 20 and 30 s one showing ends just as the next
  // begins, and the end of the old one must not hide the new one.
  for (int i = 0; i < 5; ++i) {
    scheduler.advance(5s);
    EXPECT_TRUE(model.showBranding());
  }
  model.disappear();

  editConfig([](EventConfig& c) { c.screensaverBrandingPath.clear(); });
  model.appear();
  // An hour spans hundreds of the ten-second intervals, so a branding timer started without a file
  // would have shown itself.
  scheduler.advance(1h);
  EXPECT_FALSE(model.showBranding());
  EXPECT_EQ(scheduler.pendingCount(), 1u) << "only the slide timer";
}

TEST_F(ScreensaverModelTest, OnlyTheCanonSourceWithTheMirrorRestRestsTheCamera) {
  struct Case {
    const char* source;
    bool mirrorDown;
    bool rests;
  };
  // The source name is compared with its case, so Canon with a capital does not count, and the
  // mirror setting alone is not enough for another source.
  const Case cases[] = {{"canon", true, true},
                        {"canon", false, false},
                        {"Canon", true, false},
                        {"sony", true, false},
                        {"webcam", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + (c.mirrorDown ? " mirror down" : " mirror kept"));
    editConfig([&](EventConfig& config) {
      config.photoSource = QString::fromLatin1(c.source);
      config.screensaverCanonMirrorDown = c.mirrorDown;
    });
    posted.clear();
    // The clock runs on from case to case, so the expected times are counted from this case's own
    // start.
    const Duration start = scheduler.elapsed();
    model.appear();
    scheduler.advance(30s);
    model.disappear();
    scheduler.advance(2s);
    // The restart follows the wake-up by 1.5 s: 30 s on screen plus 1.5 s gives 31.5 s, inside the
    // 2 s waited after disappearing.
    const std::vector<Posted> expected = c.rests ? std::vector<Posted>{{"cameraShouldSleep", start},
                                                                       {"cameraShouldWake", start + 30s},
                                                                       {"liveViewShouldRestart", start + 31500ms}}
                                                 : std::vector<Posted>{};
    EXPECT_EQ(posted, expected);
  }
}

TEST_F(ScreensaverModelTest, TheFileExtensionDecidesWhatIsAVideo) {
  for (const char* path : {"/a.mp4", "/a.MOV", "/a.m4v", "/a.avi", "/a.mkv"})
    EXPECT_TRUE(ScreensaverModel::isVideo(path)) << path;
  // A bare name such as /mp4 has no dot and therefore no extension, so matching the end of the
  // text would be wrong.
  for (const char* path : {"/a.webm", "/a.gif", "/a.jpg", "/mp4", ""})
    EXPECT_FALSE(ScreensaverModel::isVideo(path)) << path;
  for (const char* path : {"/a.gif", "/a.GIF"}) EXPECT_TRUE(ScreensaverModel::isGif(path)) << path;
  for (const char* path : {"/a.mp4", "/a.jpg", "/gif", ""}) EXPECT_FALSE(ScreensaverModel::isGif(path)) << path;
}

}  // namespace
}  // namespace lumora
