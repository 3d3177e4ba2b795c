/*
 * Checks the root controller by what it asks of the recording services, by the signals it sends
 * and by the layers it reports. A test drives it through its setters, the router, a stored change
 * of the event's configuration or a posted notification, then compares the recorded lines with a
 * literal list. Time is virtual, so a delayed step runs when the test advances the scheduler.
 * Recorded lines pile up until they are taken, which is why many tests drop them just before the
 * step they check.
 */
#include "app/ShellRig.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// googletest builds a new fixture for each test, so settings, recorded calls and virtual time
// start afresh and no test depends on the one before.
class RootControllerTest : public ::testing::Test, protected test::ShellRig {
 protected:
  // Hands over the recorded lines and leaves an empty list in their place, so the next call
  // returns just what was recorded in between.
  QStringList takeCalls() { return std::exchange(services.calls, {}); }
  // The calls that rest or wake the live view, the others dropped.
  QStringList takeLiveViewCalls() {
    QStringList calls = takeCalls();
    // Keeps `holdCanonEvfFrames` and `restWebcamPreview` by their first letters. Lines that the
    // same step may also record, such as `setPauseAdminMode`, would otherwise have to be in every
    // expected list.
    calls.removeIf([](const QString& call) { return !call.startsWith("hold") && !call.startsWith("rest"); });
    return calls;
  }
};

TEST_F(RootControllerTest, StartUpRunsInOrderEachTimeTheSignedInContentShows) {
  // Edited while signed out, so that the values show up in the start-up calls. Nothing is taken
  // before the first comparison, which therefore also proves that these edits asked nothing of the
  // services.
  editConfig([](EventConfig& c) {
    c.selectedCameraID = QStringLiteral("cam-7");
    c.screensaverTimeout = 45;
    c.extMonitorEnabled = true;
  });
  const BoothEvent& event = settings.activeEvent();
  const QString folder = event.safeFolderName();
  const QStringList startUp{
      "setGalleryFolder(" + folder + ")",
      "syncEvent(" + event.id + "," + event.name + "," + folder + ")",
      "checkPermissionAndStartWebcam(cam-7)",
      "startInactivityMonitoring(45)",
      "startRemoteListening",
      "updatePauseConfig",
      "toggleExternalMonitor(1)",
  };

  root.setAuthenticated(true);
  EXPECT_EQ(takeCalls(), startUp);
  const int generation = root.previewGeneration();
  // 1499 ms and then 1 ms bracket the delay: a rebuild at 1499 ms or sooner fails the first check,
  // one later than 1500 ms fails the second.
  scheduler.advance(1499ms);
  EXPECT_EQ(root.previewGeneration(), generation);
  scheduler.advance(1ms);
  EXPECT_EQ(root.previewGeneration(), generation + 1) << "the webcam preview is rebuilt 1.5 s after start-up";

  // One comparison covers both steps, so it also fails if the sign-out itself records a call.
  root.setAuthenticated(false);
  root.setAuthenticated(true);
  EXPECT_EQ(takeCalls(), startUp);
}

TEST_F(RootControllerTest, TheScreensKnowHowToMoveBeforeTheGateMoves) {
  // Both signals write to one list, which shows their order and not just that they came. A sign-in
  // and a sign-out must each give "how" and then "gate", once, or a screen could start its move
  // with the previous setting.
  QStringList order;
  QObject::connect(&root, &RootController::crossFadesSignInChanged, [&] { order << "how"; });
  QObject::connect(&root, &RootController::layersChanged, [&] { order << "gate"; });
  root.setAuthenticated(true, false);
  EXPECT_FALSE(root.crossFadesSignIn()) << "a session restored at start opens at once";
  root.setAuthenticated(false);
  EXPECT_TRUE(root.crossFadesSignIn());
  EXPECT_EQ(order, (QStringList{"how", "gate", "how", "gate"}));
}

TEST_F(RootControllerTest, TheSignInScreenWaitsForTheRestoreOfThePreviousSession) {
  EXPECT_TRUE(root.showsSignIn()) << "signed out, nothing to restore";
  root.setRestoringSession(true);
  EXPECT_FALSE(root.showsSignIn());
  root.setAuthenticated(true, false);
  root.setRestoringSession(false);
  EXPECT_FALSE(root.showsSignIn()) << "restored: the booth's screen, never the sign-in screen";
  root.setAuthenticated(false);
  EXPECT_TRUE(root.showsSignIn()) << "a sign-out shows it at once";

  root.setRestoringSession(true);
  root.setRestoringSession(false);
  EXPECT_TRUE(root.showsSignIn()) << "the restore found nothing";

  // The hold has an upper bound: with no answer at all, the sign-in screen is still held back at
  // `signInWait` minus 1 ms and shows at `signInWait`.
  root.setRestoringSession(true);
  scheduler.advance(RootController::signInWait - 1ms);
  EXPECT_FALSE(root.showsSignIn());
  scheduler.advance(1ms);
  EXPECT_TRUE(root.showsSignIn()) << "a restore without an answer holds it back no longer than the wait";

  // If the first hold starts at T, it would time out at T + signInWait, and the second, begun at T
  // + 1 s, at T + 1 s + signInWait. The advance below stops 1 ms before the second moment, well
  // past the first, so a time-out left over from the first hold would show the screen here.
  root.setRestoringSession(false);
  root.setRestoringSession(true);
  scheduler.advance(1s);
  root.setRestoringSession(false);
  root.setRestoringSession(true);
  scheduler.advance(RootController::signInWait - 1ms);
  EXPECT_FALSE(root.showsSignIn()) << "an earlier hold's time-out does not end a later hold";
}

TEST_F(RootControllerTest, ARunningCanonLiveViewKeepsTheWebcamPreviewOffAtStartUp) {
  // Set before signing in, because the start-up steps depend on the answer.
  services.canonEvfRunning = true;
  root.setAuthenticated(true);
  const QStringList calls = takeCalls();
  EXPECT_TRUE(calls.filter(QStringLiteral("checkPermissionAndStartWebcam")).isEmpty()) << calls.join(' ').toStdString();
  EXPECT_TRUE(calls.contains(QStringLiteral("startRemoteListening"))) << "the rest of the start-up runs";
}

TEST_F(RootControllerTest, SignOutDropsHandlersAndItsDelayedSteps) {
  root.setAuthenticated(true);
  root.setAuthenticated(false);
  // Read after the sign-out and compared 2 s later, past the 1.5 s at which the rebuild of that
  // showing was due.
  const int generation = root.previewGeneration();
  scheduler.advance(2s);
  EXPECT_EQ(root.previewGeneration(), generation) << "a rebuild of an earlier showing does nothing";

  // Drops the start-up lines, so that the empty list below speaks for the notification alone.
  takeCalls();
  notifications.post(QStringLiteral("remoteForcePause"));
  EXPECT_TRUE(services.calls.isEmpty()) << "signed out: remote commands have no effect";

  root.setAuthenticated(true);
  takeCalls();
  notifications.post(QStringLiteral("remoteForcePause"));
  // A handler left connected by the first sign-in would record the line twice and fail the
  // comparison.
  EXPECT_EQ(takeCalls(), QStringList{"triggerPause(5)"}) << "one handler after a sign-out and a sign-in";
}

TEST_F(RootControllerTest, RemoteCommandsByCameraSource) {
  root.setAuthenticated(true);
  struct Case {
    QString source;
    const char* notification;
    QStringList calls;
  };
  // Connecting looks for a Canon even when the source is the webcam. Reconnecting and the test
  // photo follow the source, and with the webcam they ask for nothing.
  const Case cases[] = {
      {"canon", "remoteConnectCamera", {"detectCanonCamera"}},
      {"webcam", "remoteConnectCamera", {"detectCanonCamera"}},
      {"canon", "remoteReconnectCamera", {"detectCanonCamera"}},
      {"sony", "remoteReconnectCamera", {"detectSonyCamera"}},
      {"webcam", "remoteReconnectCamera", {}},
      {"canon", "remoteTakeTestPhoto", {"takeCanonPhoto"}},
      {"sony", "remoteTakeTestPhoto", {"takeSonyPhoto"}},
      {"webcam", "remoteTakeTestPhoto", {}},
  };
  for (const Case& c : cases) {
    editConfig([&](EventConfig& config) { config.photoSource = c.source; });
    // The edit of the source may record lines of its own; they are dropped so that the
    // notification is judged alone.
    takeCalls();
    notifications.post(QString::fromLatin1(c.notification));
    EXPECT_EQ(takeCalls(), c.calls) << c.source.toStdString() << " " << c.notification;
  }
}

TEST_F(RootControllerTest, LiveViewRestartFollowsThePreviewSource) {
  root.setAuthenticated(true);
  struct Case {
    QString source;
    bool evf;
    bool canonPreview;
    QString call;
  };
  // The Canon stream needs both the canon source and its live view switched on: a sony source with
  // the live view on still restarts the webcam. The trailing 1 in the webcam line is `force`.
  const Case cases[] = {
      {"canon", true, true, "startCanonEvfStream"},
      {"canon", false, false, "startWebcamPreview(cam,1)"},
      {"sony", true, false, "startWebcamPreview(cam,1)"},
  };
  for (const Case& c : cases) {
    editConfig([&](EventConfig& config) {
      config.photoSource = c.source;
      config.canonEvfEnabled = c.evf;
      config.selectedCameraID = QStringLiteral("cam");
    });
    EXPECT_EQ(root.usesCanonPreview(), c.canonPreview);
    // Switching `canonEvfEnabled` between rows records an `applyCanonEvfSetting` line, which does
    // not belong to the restart.
    takeCalls();
    notifications.post(RootController::liveViewShouldRestart);
    EXPECT_EQ(takeCalls(), QStringList{c.call});
  }
}

TEST_F(RootControllerTest, RemoteNavigation) {
  root.setAuthenticated(true);
  notifications.post(QStringLiteral("remoteOpenDiagnostic"));
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.currentMode(), AppMode::admin);
  // The tab is stored by its title, so this text has to match the stored one accent for accent.
  EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Tableau de Bord & Santé"));

  notifications.post(QStringLiteral("remoteGoHome"));
  EXPECT_FALSE(router.isAdmin());
  EXPECT_EQ(router.currentMode(), AppMode::home);

  notifications.post(QStringLiteral("remoteOpenAdmin"));
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.currentMode(), AppMode::admin);
}

TEST_F(RootControllerTest, AdminModeAndPauses) {
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  // Paused on home, the overlay holds the Canon frames. That line is dropped below, which leaves
  // the release of the frames to be seen when the admin panel opens.
  root.setPaused(true);
  EXPECT_TRUE(root.showsPauseOverlay());
  takeCalls();

  router.navigate(AppMode::admin);
  EXPECT_FALSE(root.showsPauseOverlay()) << "the overlay goes at once in the admin panel";
  EXPECT_EQ(takeCalls(), (QStringList{"holdCanonEvfFrames(0)", "setPauseAdminMode(1)", "endPause"}))
      << "the panel's own preview shows the live view the overlay covered";

  // The recorded `endPause` has no effect on the controller, so the test ends the pause itself. It
  // does so before going home, where a pause still on would bring the overlay back and add a line
  // that holds the frames.
  root.setPaused(false);
  router.navigate(AppMode::home);
  EXPECT_EQ(takeCalls(), (QStringList{"setPauseAdminMode(0)", "updatePauseConfig"}));
}

TEST_F(RootControllerTest, SettingsChangesReactOnlyToWhatChanged) {
  root.setAuthenticated(true);
  takeCalls();
  struct Case {
    const char* what;
    std::function<void(EventConfig&)> change;
    QStringList calls;
  };
  // The changes pile up in one stored event: each row is compared with the state left by the rows
  // above it, so a new row must change a value that they have not already set.
  const Case cases[] = {
      {"unrelated key", [](EventConfig& c) { c.printLimit = 3; }, {}},
      {"auto pause", [](EventConfig& c) { c.enableAutoPause = true; }, {"updatePauseConfig"}},
      {"pause mode", [](EventConfig& c) { c.pauseMode = PauseMode::scheduled; }, {"updatePauseConfig"}},
      {"scheduled pauses", [](EventConfig& c) { c.scheduledPauses.append(ScheduledPause{}); }, {"updatePauseConfig"}},
      {"idle delay", [](EventConfig& c) { c.screensaverTimeout = 90; }, {"startInactivityMonitoring(90)"}},
      {"second display", [](EventConfig& c) { c.extMonitorEnabled = true; }, {"toggleExternalMonitor(1)"}},
      {"canon live view", [](EventConfig& c) { c.canonEvfEnabled = true; }, {"applyCanonEvfSetting(1)"}},
  };
  for (const Case& c : cases) {
    editConfig(c.change);
    EXPECT_EQ(takeCalls(), c.calls) << c.what;
  }

  const int generation = root.previewGeneration();
  BoothEvent other = BoothEvent::makeFallback();
  // The other event takes over the current configuration, so only the event itself differs and no
  // configuration line joins the gallery's.
  other.config = settings.activeEvent().config;
  settings.setActiveEvent(other);
  EXPECT_EQ(root.previewGeneration(), generation + 1);
  EXPECT_EQ(takeCalls(), QStringList{"setGalleryFolder(" + other.safeFolderName() + ")"})
      << "a new active event moves the gallery, without a new cloud record";
}

TEST_F(RootControllerTest, LayerVisibility) {
  struct Case {
    bool signedIn;
    bool screensaverEnabled;
    bool inactive;
    AppMode mode;
    bool paused;
    bool screensaver;
    bool pauseOverlay;
  };
  // The screensaver needs a signed-in booth, the setting on, inactivity and the home screen; a
  // pause does not remove it, as the fifth row shows with both layers up. The pause overlay goes
  // in the admin panel and when signed out.
  const Case cases[] = {
      {true, true, true, AppMode::home, false, true, false},
      {true, false, true, AppMode::home, false, false, false},
      {true, true, true, AppMode::gallery, false, false, false},
      {true, true, false, AppMode::home, false, false, false},
      {true, true, true, AppMode::home, true, true, true},
      {true, true, false, AppMode::admin, true, false, false},
      {false, true, true, AppMode::home, true, false, false},
  };
  for (const Case& c : cases) {
    // Each row sets all five inputs before anything is checked, so the states passed through on
    // the way do not matter.
    root.setAuthenticated(c.signedIn);
    editConfig([&](EventConfig& config) { config.screensaverEnabled = c.screensaverEnabled; });
    root.setInactive(c.inactive);
    root.setPaused(c.paused);
    router.navigate(c.mode);
    EXPECT_EQ(root.showsScreensaver(), c.screensaver) << static_cast<int>(c.mode);
    EXPECT_EQ(root.showsPauseOverlay(), c.pauseOverlay) << static_cast<int>(c.mode);
  }
}

// Home covers the preview with its own background when the event keeps the
// live view off home; every other screen lets it be seen.
TEST_F(RootControllerTest, PreviewShowsUnlessHomeCoversIt) {
  root.setAuthenticated(true);
  struct Case {
    AppMode mode;
    bool liveViewOnHome;
    bool shows;
  };
  const Case cases[] = {
      {AppMode::home, true, true},    {AppMode::home, false, false}, {AppMode::photo, false, true},
      {AppMode::gallery, true, true}, {AppMode::home, false, false},
  };
  int changes = 0;
  QObject::connect(&root, &RootController::layersChanged, [&] { ++changes; });
  for (const Case& c : cases) {
    // The signal is required only when the row flips the visibility. From photo to gallery the
    // preview stays visible, so no signal is demanded there, though one would be accepted.
    const bool before = root.previewShows();
    changes = 0;
    editConfig([&](EventConfig& config) { config.showLiveViewOnHome = c.liveViewOnHome; });
    router.navigate(c.mode);
    EXPECT_EQ(root.previewShows(), c.shows) << static_cast<int>(c.mode) << " " << c.liveViewOnHome;
    if (before != c.shows) {
      EXPECT_GT(changes, 0) << "the root view hears of the change";
    }
  }
}

// Under the screensaver nothing of the screen or the preview is drawn. The
// Canon frames are fetched only while a screen shows the preview; the webcam
// rests only under the screensaver. The waking tap itself brings both back,
// before any later tap can open a screen that shows them.
TEST_F(RootControllerTest, TheLiveViewRestsWhereNoScreenShowsIt) {
  struct Case {
    const char* name;
    AppMode mode;
    bool liveViewOnHome;
    bool inactive;
    bool screenShows;
    bool previewShows;
    QStringList calls;  // since the case before
  };
  // Each row differs from the one above in a single input, so its lines belong to that input. For
  // example, home without the live view already holds the Canon frames, so the screensaver over it
  // adds just the webcam's rest. A row that changed two inputs could pass through a state in
  // between and record more.
  const Case cases[] = {
      {"home with the live view", AppMode::home, true, false, true, true, {}},
      {"the screensaver over it",
       AppMode::home,
       true,
       true,
       false,
       false,
       {"holdCanonEvfFrames(1)", "restWebcamPreview(1)"}},
      {"the waking tap", AppMode::home, true, false, true, true, {"holdCanonEvfFrames(0)", "restWebcamPreview(0)"}},
      {"home without the live view", AppMode::home, false, false, true, false, {"holdCanonEvfFrames(1)"}},
      {"the screensaver over that home", AppMode::home, false, true, false, false, {"restWebcamPreview(1)"}},
      {"woken", AppMode::home, false, false, true, false, {"restWebcamPreview(0)"}},
      {"a tap on the dock", AppMode::photo, false, false, true, true, {"holdCanonEvfFrames(0)"}},
      {"idle on the photo screen: no screensaver there", AppMode::photo, false, true, true, true, {}},
  };
  // The pause overlay covers the screen as well, the webcam left running.
  root.setAuthenticated(true);
  takeCalls();
  router.navigate(AppMode::home);
  // A pause holds the Canon frames and records no `restWebcamPreview` line, unlike the screensaver
  // further down.
  root.setPaused(true);
  EXPECT_FALSE(root.screenShows());
  EXPECT_FALSE(root.previewShows());
  EXPECT_EQ(takeLiveViewCalls(), QStringList{"holdCanonEvfFrames(1)"});
  root.setPaused(false);
  EXPECT_TRUE(root.screenShows());
  EXPECT_EQ(takeLiveViewCalls(), QStringList{"holdCanonEvfFrames(0)"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editConfig([&](EventConfig& config) {
      config.screensaverEnabled = true;
      config.showLiveViewOnHome = c.liveViewOnHome;
    });
    router.navigate(c.mode);
    root.setInactive(c.inactive);
    EXPECT_EQ(root.screenShows(), c.screenShows);
    EXPECT_EQ(root.previewShows(), c.previewShows);
    EXPECT_EQ(takeLiveViewCalls(), c.calls);
  }
  // Activity comes back before the move home: arriving there still inactive would raise the
  // screensaver and add a line that rests the webcam. The last row left the live view off home,
  // hence the single hold.
  root.setInactive(false);
  router.navigate(AppMode::home);
  EXPECT_EQ(takeLiveViewCalls(), QStringList{"holdCanonEvfFrames(1)"});
  root.setAuthenticated(false);
  EXPECT_EQ(takeLiveViewCalls(), QStringList{"holdCanonEvfFrames(0)"}) << "signed out, the frames are not held";
}

TEST_F(RootControllerTest, CaptureSessionStartRebuildsThePreviewHalfASecondLater) {
  root.setAuthenticated(true);
  // Lets the start-up's own rebuild at 1.5 s pass first, so that it is not counted as the one
  // caused by the capture session.
  scheduler.advance(2s);
  const int generation = root.previewGeneration();
  notifications.post(RootController::captureSessionDidStartRunning);
  scheduler.advance(499ms);
  EXPECT_EQ(root.previewGeneration(), generation);
  scheduler.advance(1ms);
  EXPECT_EQ(root.previewGeneration(), generation + 1);
}

TEST_F(RootControllerTest, EveryModeHasItsScreen) {
  QSet<QUrl> urls;
  for (AppMode mode : {AppMode::eventSelection, AppMode::home, AppMode::photo, AppMode::gif, AppMode::boomerang,
                       AppMode::video, AppMode::videoGuestbook, AppMode::admin, AppMode::gallery})
    urls.insert(RootController::screenUrl(mode));
  // The set drops duplicates, so nine entries for nine modes mean that no two modes share a
  // screen. A new mode has to be added to the list above and to this count.
  EXPECT_EQ(urls.size(), 9);
}

}  // namespace
}  // namespace lumora
