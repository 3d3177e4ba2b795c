/*
 * Drives the slideshow model through a scheduler that moves only when a test advances it, so each
 * turn can be checked to the millisecond. Media turns, the custom slide, branding and reloads run
 * on separate intervals counted from appear(). The tests set the configuration and media first,
 * then call appear() and step through time, reading the slide, the index and the overlay flags.
 */
#include "home/ExternalMonitorModel.h"

#include "app/ShellRig.h"
#include "core/Log.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

class ExternalMonitorModelTest : public ::testing::Test, protected test::ShellRig {
 protected:
  QString slide() const { return model.slideSource().toLocalFile(); }

  int reloads = 0;
  ExternalMonitorModel model{settings, scheduler, [this] { ++reloads; }};
};

TEST_F(ExternalMonitorModelTest, MediaTurnAtTheirIntervalOfAtLeastTwoSecondsAndReloadEveryFifteen) {
  // Half a second is under the floor, so the model uses 2 s: the first slide still stands at 1999
  // ms and changes at 2000 ms.
  editConfig([](EventConfig& c) { c.extMonitorMediaInterval = 0.5; });
  model.setMedias({"/e/c.jpg", "/e/b.gif", "/e/a.mp4"});
  model.appear();
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(slide(), "/e/c.jpg");
  EXPECT_FALSE(model.slideIsAnimated());
  EXPECT_FALSE(model.slideIsGif());
  scheduler.advance(1999ms);
  EXPECT_EQ(slide(), "/e/c.jpg");
  scheduler.advance(1ms);
  EXPECT_EQ(slide(), "/e/b.gif");
  EXPECT_TRUE(model.slideIsAnimated());
  EXPECT_TRUE(model.slideIsGif());
  // Four more turns of 2 s take the index from 1 to 5. The index keeps counting past the end of
  // the list, and 5 modulo 3 picks the third item.
  scheduler.advance(8s);
  EXPECT_EQ(model.currentIndex(), 5);
  EXPECT_EQ(slide(), "/e/a.mp4") << "index 5 of three";
  EXPECT_TRUE(model.slideIsAnimated());
  EXPECT_FALSE(model.slideIsGif()) << "a video goes to the video player";
  // This reaches 2 + 8 + 5 = 15 s, when the second reload is due; the first came with appear().
  scheduler.advance(5s);
  EXPECT_EQ(reloads, 2);
  model.disappear();
  // Leaving the screen must cancel every timer, or callbacks would go on running for a hidden
  // display.
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ExternalMonitorModelTest, TheCustomSlideTakesOneMediaTurnThenTheSameItemComesBack) {
  editConfig([](EventConfig& c) {
    c.extMonitorMediaInterval = 5;
    c.extMonitorCustomSlidePath = "/m/promo.png";
    c.extMonitorCustomSlideInterval = 12;
  });
  model.setMedias({"/e/1.jpg", "/e/2.jpg", "/e/3.jpg"});
  model.appear();
  scheduler.advance(10s);
  EXPECT_EQ(model.currentIndex(), 2);
  scheduler.advance(2s);
  EXPECT_TRUE(model.showCustomSlide()) << "12 s";
  scheduler.advance(3s);
  EXPECT_FALSE(model.showCustomSlide()) << "15 s: the next media tick ends it";
  EXPECT_EQ(model.currentIndex(), 2) << "the item before the custom slide returns";
  scheduler.advance(5s);
  EXPECT_EQ(model.currentIndex(), 3);
}

TEST_F(ExternalMonitorModelTest, BrandingShowsSixSecondsEachIntervalAndNeverAtZero) {
  editConfig([](EventConfig& c) {
    c.extMonitorBrandingPath = "/m/logo.png";
    c.extMonitorBrandingInterval = 30;
  });
  model.appear();
  // The steps add up to 29, 30, 35, 36 and 60 s: shown from 30 s, gone at 36 s and back at 60 s,
  // so the interval runs from one start to the next, not from the end of the last showing.
  const std::pair<std::chrono::milliseconds, bool> timeline[] = {{29s, false}, {1s, true}, {5s, true}, {1s, false}, {24s, true}};
  for (const auto& [step, shown] : timeline) {
    scheduler.advance(step);
    EXPECT_EQ(model.showBranding(), shown) << scheduler.elapsed().count();
  }
  editConfig([](EventConfig& c) { c.extMonitorBrandingInterval = 0; });
  scheduler.advance(10min);
  EXPECT_FALSE(model.showBranding());
}

TEST_F(ExternalMonitorModelTest, AnotherEventStartsAgainFromItsNewestMediaWithoutOverlays) {
  editConfig([](EventConfig& c) {
    c.extMonitorMediaInterval = 5;
    c.extMonitorBrandingPath = "/m/logo.png";
    c.extMonitorBrandingInterval = 20;
  });
  model.setMedias({"/e/1.jpg", "/e/2.jpg", "/e/3.jpg"});
  model.appear();
  // At 20 s four media turns of 5 s have passed and branding has just come on, so both have
  // something to lose when the event changes.
  scheduler.advance(20s);
  ASSERT_TRUE(model.showBranding());
  ASSERT_EQ(model.currentIndex(), 4);

  LogCapture log;
  BoothEvent other = settings.activeEvent();
  other.id = QStringLiteral("OTHER-EVENT");
  settings.setActiveEvent(other);
  EXPECT_EQ(model.currentIndex(), 0);
  EXPECT_FALSE(model.showBranding());
  EXPECT_EQ(reloads, 3) << "on showing, at the 15 s refresh, and for the new event";
  EXPECT_EQ(log.lines(),
            QStringList{QStringLiteral("🔄 Moniteur externe : Changement d'événement détecté. Réinitialisation...")});
  // One millisecond short of the new event's first 5 s turn.
  scheduler.advance(4999ms);
  EXPECT_EQ(model.currentIndex(), 0) << "the timers start again with the new event";
}

}  // namespace
}  // namespace lumora
