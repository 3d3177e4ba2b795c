/*
 * Follows the application delegate through launch, quit, relaunch and the end of the process, with
 * recorded shell services, virtual time and a settings file in a temporary folder. The
 * clean-session flag links the tests: a launch sets it to false, a quit or a prepared relaunch
 * sets it to true, and a cancelled relaunch sets it back to false. The order of the recorded
 * service calls is part of what is checked, so tests clear the list before the step they look at.
 * The rest covers the Escape filter, the return to full screen and the text of crash reports.
 */
#include "app/AppDelegate.h"
#include "app/CrashGuard.h"
#include "shell/FullScreenExit.h"
#include "support/VirtualScheduler.h"
#include "app/RecordingShellServices.h"
#include "core/Clock.h"
#include "supervision/WatchdogManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumora {
namespace {

using namespace std::chrono_literals;

class FakeKioskWindow final : public KioskWindow {
 public:
  void enterFullScreen() override { ++fullScreenEntries; }
  void onFullScreenExit(std::function<void()> handler) override { exitHandler = std::move(handler); }
  // Plays the user leaving full screen. The delegate must have registered its handler first,
  // because calling an empty std::function throws.
  void leaveFullScreen() { exitHandler(); }

  int fullScreenEntries = 0;
  std::function<void()> exitHandler;
};

// Counts the key presses that reach it.
class KeyTarget final : public QObject {
 public:
  // Event filters run before event(), so a press that the delegate's application-wide filter
  // swallows is not counted here.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++keyPresses;
    return QObject::event(event);
  }
  int keyPresses = 0;
};

class AppDelegateTest : public ::testing::Test {
 protected:
  std::unique_ptr<AppDelegate> makeDelegate() { return std::make_unique<AppDelegate>(defaults, scheduler, services); }

  QTemporaryDir dir;
  // Built from a path inside `dir`, so `dir` has to stay declared above it.
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::VirtualScheduler scheduler;
  test::RecordingShellServices services;
  FakeKioskWindow window;
};

TEST_F(AppDelegateTest, ALaunchMarksTheSessionUncleanUntilItEnds) {
  // The flag may be absent, false after a crash or true after a clean end; each launch must leave
  // it stored as false.
  for (const std::optional<bool> stored :
       {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
    if (stored)
      defaults.setValue(AppDelegate::lastSessionCleanKey, *stored);
    else
      defaults.remove(AppDelegate::lastSessionCleanKey);
    services.calls.clear();
    auto delegate = makeDelegate();
    delegate->applicationDidFinishLaunching(&window);
    EXPECT_EQ(services.calls, QStringList{"startMonitoringHeartbeat"}) << "the previous end was told at start";
    EXPECT_TRUE(defaults.contains(AppDelegate::lastSessionCleanKey));
    // The fallback is true, so a missing key would fail here instead of passing for an unclean
    // session.
    EXPECT_FALSE(defaults.boolValue(AppDelegate::lastSessionCleanKey, true));
  }
}

// The crash marker goes with the clean-exit flag: a quit or a relaunch leaves
// none, a relaunch that failed watches the run again.
TEST_F(AppDelegateTest, TheRunMarkerIsGoneAfterAQuitOrARelaunchOnly) {
  const QString marker = dir.filePath(QStringLiteral("marker"));
  // Starts the guard on a marker inside the test's folder. The delegate is never given this path,
  // so it acts on whichever marker the guard was started with.
  CrashGuard::start(marker);
  auto delegate = makeDelegate();
  delegate->applicationDidFinishLaunching(&window);
  delegate->prepareForRelaunch();
  EXPECT_FALSE(QFile::exists(marker));
  delegate->cancelRelaunch();
  EXPECT_TRUE(QFile::exists(marker));
  delegate->applicationWillTerminate();
  EXPECT_FALSE(QFile::exists(marker));
  // With no marker left, the next start has no earlier end to report.
  EXPECT_EQ(CrashGuard::takePreviousEnd(marker), std::nullopt);
}

TEST_F(AppDelegateTest, TerminationOrderAndRelaunch) {
  auto delegate = makeDelegate();
  delegate->applicationDidFinishLaunching(&window);
  services.calls.clear();
  delegate->applicationWillTerminate();
  EXPECT_TRUE(defaults.boolValue(AppDelegate::lastSessionCleanKey));
  // Only an ordinary quit ends with preventWatchdogRestart; after a prepared relaunch that call is
  // missing, as the second half shows.
  EXPECT_EQ(services.calls, (QStringList{"stopMonitoringHeartbeat", "stopWatchdogHeartbeat", "preventWatchdogRestart"}));

  auto relaunched = makeDelegate();
  relaunched->applicationDidFinishLaunching(&window);
  relaunched->prepareForRelaunch();
  EXPECT_TRUE(defaults.boolValue(AppDelegate::lastSessionCleanKey)) << "clean before the new instance starts";
  // Stands in for the launch of the new instance, which shares the settings file and has already
  // marked its own session unclean. If the old instance wrote true on its way out, a crash of the
  // new one would look like a clean end.
  defaults.setValue(AppDelegate::lastSessionCleanKey, false);  // the new instance is running
  services.calls.clear();
  relaunched->applicationWillTerminate();
  EXPECT_FALSE(defaults.boolValue(AppDelegate::lastSessionCleanKey, true)) << "the old instance leaves the flag alone";
  EXPECT_EQ(services.calls, (QStringList{"stopMonitoringHeartbeat", "stopWatchdogHeartbeat"}));
}

TEST_F(AppDelegateTest, AFailedRelaunchLeavesTheRunAsBefore) {
  auto delegate = makeDelegate();
  delegate->applicationDidFinishLaunching(&window);
  delegate->prepareForRelaunch();
  delegate->cancelRelaunch();
  EXPECT_FALSE(defaults.boolValue(AppDelegate::lastSessionCleanKey, true)) << "a crash from here on is still reported";
  services.calls.clear();
  delegate->applicationWillTerminate();
  EXPECT_TRUE(defaults.boolValue(AppDelegate::lastSessionCleanKey));
  // The quit is an ordinary one again: cancelling also brings back the call that prevents a
  // watchdog restart.
  EXPECT_EQ(services.calls, (QStringList{"stopMonitoringHeartbeat", "stopWatchdogHeartbeat", "preventWatchdogRestart"}));
}

TEST_F(AppDelegateTest, EscapeIsSwallowedEverywhere) {
  auto delegate = makeDelegate();
  delegate->applicationDidFinishLaunching(&window);
  KeyTarget target;
  for (Qt::KeyboardModifiers modifiers :
       std::initializer_list<Qt::KeyboardModifiers>{Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, modifiers);
    QCoreApplication::sendEvent(&target, &escape);
    // Qt sends a ShortcutOverride ahead of a key press to ask whether a widget wants the key.
    // KeyTarget leaves it unhandled and would return false, so true here means that the filter
    // took it.
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Escape, modifiers);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &shortcut));
  }
  EXPECT_EQ(target.keyPresses, 0);
  for (int key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
  }
  // The three ordinary keys pass, so the filter stops Escape alone; the press after termination
  // then makes four.
  EXPECT_EQ(target.keyPresses, 3);

  delegate->applicationWillTerminate();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &escape);
  EXPECT_EQ(target.keyPresses, 4) << "the filter goes with the application";
}

TEST_F(AppDelegateTest, FullScreenComesBackUnlessTheExitWasAnnounced) {
  auto delegate = makeDelegate();
  delegate->applicationDidFinishLaunching(&window);
  // The launch itself enters full screen once, and the counts below build on that.
  ASSERT_EQ(window.fullScreenEntries, 1);

  window.leaveFullScreen();
  // The return is due 600 ms after the exit: nothing at 599 ms, full screen again one millisecond
  // later.
  scheduler.advance(599ms);
  EXPECT_EQ(window.fullScreenEntries, 1);
  scheduler.advance(1ms);
  EXPECT_EQ(window.fullScreenEntries, 2);

  // The flag is static and covers a single exit: the handler resets it to false, so the exit after
  // that is undone as usual.
  FullScreenExit::isIntentional = true;
  window.leaveFullScreen();
  scheduler.advance(5s);
  EXPECT_EQ(window.fullScreenEntries, 2) << "an announced exit stays windowed";
  EXPECT_FALSE(FullScreenExit::isIntentional);

  window.leaveFullScreen();
  scheduler.advance(600ms);
  EXPECT_EQ(window.fullScreenEntries, 3) << "the next unannounced exit is undone again";
}

TEST_F(AppDelegateTest, WithoutWindowOnlyTheKioskIsSkipped) {
  auto delegate = makeDelegate();
  // A null window is allowed. Heartbeat monitoring still starts, but no Escape filter is
  // installed, so the key reaches its target.
  delegate->applicationDidFinishLaunching(nullptr);
  EXPECT_EQ(services.calls, QStringList{"startMonitoringHeartbeat"});
  KeyTarget target;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &escape);
  EXPECT_EQ(target.keyPresses, 1);
}

TEST_F(AppDelegateTest, CrashReportText) {
  // The report reads "type: reason", and an empty reason becomes "raison inconnue".
  EXPECT_EQ(AppDelegate::crashReportText(QStringLiteral("NSRangeException"), QString()),
            QStringLiteral("NSRangeException: raison inconnue"));
  // The name is that of the type thrown, out_of_range and not its base class. A thrown value that
  // is no std::exception, such as the int 42, has a type name but no reason.
  EXPECT_EQ(AppDelegate::crashReportText(std::make_exception_ptr(std::out_of_range("index 7"))),
            QStringLiteral("std::out_of_range: index 7"));
  EXPECT_EQ(AppDelegate::crashReportText(std::make_exception_ptr(std::runtime_error(""))),
            QStringLiteral("std::runtime_error: raison inconnue"));
  EXPECT_EQ(AppDelegate::crashReportText(std::make_exception_ptr(42)), QStringLiteral("int: raison inconnue"));
}

TEST_F(AppDelegateTest, TheWatchdogBeatsAndIsAskedForItsStateBeforeTheScreens) {
  auto delegate = makeDelegate();
  delegate->applicationWillFinishLaunching();
  EXPECT_EQ(services.calls, (QStringList{"startWatchdogHeartbeat", "refreshWatchdog"}));
}

// The process really ends: the restart runs in a child, and the parent reads
// what the child left on disk.
TEST_F(AppDelegateTest, AWatchdogRestartEndsWithStatusOneAfterMarkingTheSessionClean) {
  auto delegate = makeDelegate();
  delegate->applicationDidFinishLaunching(&window);
  // Writes the launch's false to disk before the child starts, so a true found in the file
  // afterwards must come from the child.
  defaults.sync();
  const QString sentinel = dir.filePath(QStringLiteral("lumora_no_restart"));
  WatchdogManager watchdog({.scheduler = scheduler,
                            .clock = Clock::system(),
                            .heartbeatPath = dir.filePath(QStringLiteral("lumora_heartbeat")),
                            .sentinelPath = sentinel,
                            .prepareForRelaunch = [&delegate] { delegate->prepareForRelaunch(); }});

  // The statement runs in a child process that has to exit with status 1. Changes it makes in
  // memory are lost to the parent, so only files can show what it did.
  EXPECT_EXIT(watchdog.triggerRestart(), ::testing::ExitedWithCode(1), "");

  // Read as a plain file, because the parent's `defaults` may still hold the value from before the
  // child ran.
  QFile stored(defaults.filePath());
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_TRUE(stored.readAll().contains("lastSessionClean=true"));
  EXPECT_FALSE(QFile::exists(sentinel));
}

}  // namespace
}  // namespace lumora
