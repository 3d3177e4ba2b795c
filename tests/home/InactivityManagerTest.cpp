/*
 * Pins down, in virtual time, when the manager declares the booth idle, what ends that state, and
 * what it posts and logs on the way. Each test builds an InactivityRig, calls startMonitoring()
 * and moves the rig's scheduler forward, so delays of minutes cost no real waiting. Input is sent
 * to a Receiver the manager was never told about, so these tests hold only if the manager sees
 * events bound for any object. Whether an event was passed on or withheld is read from what the
 * Receiver recorded.
 */
#include "home/InactivityManager.h"

#include "core/Log.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTouchEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::VirtualScheduler;

// Any object of the application; records what reaches it.
class Receiver : public QObject {
 public:
  // Types in order of arrival. A withheld event leaves no entry, which is how the tests tell it
  // from one passed on.
  std::vector<QEvent::Type> received;

 protected:
  // Overriding event() catches every type in one place, before Qt splits them into handlers.
  // Application event filters run earlier, so an event they stop never gets here.
  bool event(QEvent* e) override {
    received.push_back(e->type());
    return QObject::event(e);
  }
};

// Member order matters: the manager comes last because it is built from the members above it, and
// so it is also destroyed first, while they still exist. Its callbacks and the observers capture
// this, so a rig must stay where it was built.
struct InactivityRig {
  InactivityRig() {
    for (const char* name : {"cameraShouldSleep", "cameraShouldWake"}) {
      const QString text = QString::fromUtf8(name);
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) { posted.append(text); });
    }
  }

  VirtualScheduler scheduler;
  NotificationCenter notifications;
  // Both switches start on, so idleness posts to the camera unless a test turns one of them off.
  EventConfig config = [] {
    EventConfig c;
    c.screensaverEnabled = true;
    c.screensaverCanonMirrorDown = true;
    return c;
  }();
  QStringList posted;
  // Read through a callback, so a test can flip it in mid-run without telling the manager.
  bool capturing = false;
  InactivityManager manager{{scheduler, notifications, [this] { return config; }, [this] { return capturing; }}};
};

std::unique_ptr<QEvent> mouse(QEvent::Type type, Qt::MouseButton button) {
  return std::make_unique<QMouseEvent>(type, QPointF(10, 10), QPointF(10, 10), button, button, Qt::NoModifier);
}

// The left button's events at a spot, at a time of the window system's clock
// in milliseconds.
std::unique_ptr<QEvent> pointer(QEvent::Type type, QPointF at, ulong timestamp) {
  // As in Qt's own events, a move names no button and a release no longer counts the released
  // button as held. Moves between a press and its release report no held button here either.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  auto event = std::make_unique<QMouseEvent>(type, at, at, button, held, Qt::NoModifier);
  // The scheduler stands still while a case's steps run, so this stamp alone tells how far apart
  // two pointer events are.
  event->setTimestamp(timestamp);
  return event;
}

// Checks both sides of the limit: awake at 19,999 ms, idle at 20,000 ms. Ten more idle minutes
// must not signal the change again.
TEST(InactivityManagerTest, TheBoothBecomesIdleOnceWhenNoInputCameForTheTimeout) {
  InactivityRig rig;
  QSignalSpy changes(&rig.manager, &InactivityManager::isInactiveChanged);
  rig.manager.startMonitoring(20);
  rig.scheduler.advance(19'999ms);
  EXPECT_FALSE(rig.manager.isInactive());
  rig.scheduler.advance(1ms);
  EXPECT_TRUE(rig.manager.isInactive());
  rig.scheduler.advance(10min);
  EXPECT_EQ(changes.count(), 1);
}

// The event comes at 9 s and the check at 11 s. Activity leaves only 2 s of the 10 s delay used,
// so the booth is awake; an event that doesn't count leaves the first delay to run out at 10 s.
TEST(InactivityManagerTest, WatchedInputRestartsTheDelayAndEveryEventIsPassedOn) {
  struct Case {
    const char* name;
    // A factory, because an initializer list copies its elements and a unique_ptr can't be copied.
    std::function<std::unique_ptr<QEvent>()> make;
    bool isActivity;
  };
  const std::vector<Case> cases = {
      {"left press", [] { return mouse(QEvent::MouseButtonPress, Qt::LeftButton); }, true},
      {"mouse move", [] { return mouse(QEvent::MouseMove, Qt::NoButton); }, true},
      {"key press", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, true},
      {"touch", [] { return std::make_unique<QTouchEvent>(QEvent::TouchBegin); }, true},
      {"right press", [] { return mouse(QEvent::MouseButtonPress, Qt::RightButton); }, false},
      {"left release", [] { return mouse(QEvent::MouseButtonRelease, Qt::LeftButton); }, false},
      {"key release", [] { return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
      {"scroll",
       [] {
         return std::make_unique<QWheelEvent>(QPointF(), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton,
                                              Qt::NoModifier, Qt::NoScrollPhase, false);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InactivityRig rig;
    Receiver receiver;
    rig.manager.startMonitoring(10);
    rig.scheduler.advance(9s);
    const std::unique_ptr<QEvent> event = c.make();
    // sendEvent() delivers at once and leaves ownership here, so the event can still be asked for
    // its type below.
    QCoreApplication::sendEvent(&receiver, event.get());
    rig.scheduler.advance(2s);
    EXPECT_EQ(rig.manager.isInactive(), !c.isActivity);
    EXPECT_EQ(receiver.received, std::vector<QEvent::Type>{event->type()});
  }
}

TEST(InactivityManagerTest, TheFirstActivityEndsTheIdleState) {
  InactivityRig rig;
  Receiver receiver;
  rig.manager.startMonitoring(10);
  rig.scheduler.advance(10s);
  ASSERT_TRUE(rig.manager.isInactive());
  QCoreApplication::sendEvent(&receiver, mouse(QEvent::MouseMove, Qt::NoButton).get());
  EXPECT_FALSE(rig.manager.isInactive());
  rig.scheduler.advance(10s);
  EXPECT_TRUE(rig.manager.isInactive()) << "the full delay runs again";
}

TEST(InactivityManagerTest, TheMirrorFollowsIdlenessOnlyWithScreensaverAndMirrorDownOn) {
  struct Case {
    bool screensaverEnabled;
    bool mirrorDown;
    QStringList posted;
    QStringList log;
  };
  const std::vector<Case> cases = {
      {true,
       true,
       {"cameraShouldSleep", "cameraShouldWake"},
       {"💤 Screensaver activé : Fermeture du miroir Canon",
        "👁️ Screensaver interrompu : Ouverture du miroir Canon"}},
      {false, true, {}, {}},
      {true, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screensaver " << c.screensaverEnabled << ", mirror down " << c.mirrorDown);
    InactivityRig rig;
    rig.config.screensaverEnabled = c.screensaverEnabled;
    rig.config.screensaverCanonMirrorDown = c.mirrorDown;
    // Set up before monitoring starts, so the comparison covers the whole run; with either switch
    // off, not a single line may appear.
    LogCapture log;
    rig.manager.startMonitoring(10);
    rig.scheduler.advance(10s);
    // Ends the idle state without an input event, which is what must post the wake notification.
    rig.manager.resetTimer();
    EXPECT_EQ(rig.posted, c.posted);
    EXPECT_EQ(log.lines(), c.log);
  }
}

// At the second call the old 60 s delay still has 30 s to run. Idleness 10 s later shows that the
// new delay replaced it and counts from the call.
TEST(InactivityManagerTest, ANewTimeoutRestartsTheDelayAtOnce) {
  InactivityRig rig;
  rig.manager.startMonitoring(60);
  rig.scheduler.advance(30s);
  rig.manager.startMonitoring(10);
  EXPECT_EQ(rig.manager.timeout(), 10);
  rig.scheduler.advance(9s);
  EXPECT_FALSE(rig.manager.isInactive());
  rig.scheduler.advance(1s);
  EXPECT_TRUE(rig.manager.isInactive());
}

TEST(InactivityManagerTest, ATimeoutShorterThanTenSecondsIsRaisedToTenWithALogLine) {
  for (const int timeout : {0, -5, 9}) {
    SCOPED_TRACE(timeout);
    InactivityRig rig;
    // Must exist before startMonitoring(), the call that logs the raised timeout.
    LogCapture log;
    rig.manager.startMonitoring(timeout);
    EXPECT_EQ(rig.manager.timeout(), 10);
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("⚠️ Délai d'inactivité de %1 s relevé à 10 s").arg(timeout)});
    rig.scheduler.advance(9'999ms);
    EXPECT_FALSE(rig.manager.isInactive());
    rig.scheduler.advance(1ms);
    EXPECT_TRUE(rig.manager.isInactive());
  }
}

TEST(InactivityManagerTest, ACaptureUnderWayKeepsTheBoothAwakeAndTheMirrorUp) {
  InactivityRig rig;
  rig.manager.startMonitoring(60);
  rig.capturing = true;
  // Ten times the 60 s delay, so putting idleness off just once would not be enough to pass.
  rig.scheduler.advance(10min);
  EXPECT_FALSE(rig.manager.isInactive());
  EXPECT_TRUE(rig.posted.isEmpty()) << "no sleep in the middle of a shot or a clip";

  rig.capturing = false;
  rig.scheduler.advance(60s);
  EXPECT_TRUE(rig.manager.isInactive()) << "idle one full delay after the capture was last seen";
  EXPECT_EQ(rig.posted, QStringList{"cameraShouldSleep"});
}

// The screensaver leaves as the waking touch lands: the touch, up to its
// release, must reach nothing beneath it, while the next one is a tap like
// any other.
TEST(InactivityManagerTest, TheTouchThatEndsTheScreensaverReachesNothingUpToItsRelease) {
  const QPointF spot(640, 400);
  const QPointF elsewhere(900, 100);
  // Each helper returns a factory holding copies of its arguments, so the table can list steps as
  // plain values and the event is made only when its step runs.
  const auto press = [](QPointF at, ulong t) { return [=] { return pointer(QEvent::MouseButtonPress, at, t); }; };
  const auto move = [](QPointF at, ulong t) { return [=] { return pointer(QEvent::MouseMove, at, t); }; };
  const auto release = [](QPointF at, ulong t) { return [=] { return pointer(QEvent::MouseButtonRelease, at, t); }; };
  const auto touch = [](QEvent::Type type) { return [=] { return std::make_unique<QTouchEvent>(type); }; };
  struct Step {
    std::function<std::unique_ptr<QEvent>()> make;
    bool reaches;
  };
  struct Case {
    const char* name;
    bool screensaverShown;
    std::vector<Step> steps;
  };
  // The mouse cases fix how a waking move and a later press are told apart. A press at the same
  // spot 4 ms after the move belongs to the same touch and is withheld; one 400 ms after it is a
  // click of its own, and so is one elsewhere after only 10 ms.
  const std::vector<Case> cases = {
      {"a pointer press, a move and the release, then a tap",
       true,
       {{press(spot, 1000), false},
        {move(elsewhere, 1050), false},
        {release(elsewhere, 1100), false},
        {press(spot, 3000), true},
        {release(spot, 3100), true}}},
      {"a touch point, then a tap",
       true,
       {{touch(QEvent::TouchBegin), false},
        {touch(QEvent::TouchUpdate), false},
        {touch(QEvent::TouchEnd), false},
        {touch(QEvent::TouchBegin), true},
        {touch(QEvent::TouchEnd), true}}},
      {"a touch point the system cancelled, then a tap",
       true,
       {{touch(QEvent::TouchBegin), false},
        {touch(QEvent::TouchUpdate), false},
        {touch(QEvent::TouchCancel), false},
        {touch(QEvent::TouchBegin), true},
        {touch(QEvent::TouchEnd), true}}},
      {"a screen driven as a mouse: the jump to the spot and the press there",
       true,
       {{move(spot, 1000), false},
        {press(spot, 1004), false},
        {release(spot, 1100), false},
        {press(spot, 3000), true}}},
      {"a mouse moved to wake the booth, then clicked",
       true,
       {{move(spot, 1000), false}, {press(spot, 1000 + 400), true}, {release(spot, 1500), true}}},
      {"a mouse moved to wake the booth, moved on and clicked",
       true,
       {{move(spot, 1000), false},
        {move(elsewhere, 1010), true},
        {press(elsewhere, 1020), true},
        {release(elsewhere, 1100), true}}},
      {"idle on another screen: the press reaches its screen",
       false,
       {{press(spot, 1000), true}, {release(spot, 1100), true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InactivityRig rig;
    Receiver receiver;
    // This turns false as soon as the idle state ends. The manager therefore has to ask before it
    // ends that state, or the waking touch would get through.
    rig.manager.setScreensaverShown([&] { return c.screensaverShown && rig.manager.isInactive(); });
    rig.manager.startMonitoring(10);
    rig.scheduler.advance(10s);
    ASSERT_TRUE(rig.manager.isInactive());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "step " << i);
      receiver.received.clear();
      const std::unique_ptr<QEvent> event = c.steps[i].make();
      QCoreApplication::sendEvent(&receiver, event.get());
      // A withheld event still counts as activity: the booth is awake from the first step on.
      EXPECT_FALSE(rig.manager.isInactive());
      EXPECT_EQ(receiver.received.size(), c.steps[i].reaches ? 1u : 0u);
    }
  }
}

}  // namespace
}  // namespace lumora
