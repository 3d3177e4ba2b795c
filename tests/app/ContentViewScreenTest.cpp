/*
 * Loads the window content into a real view for each case, then checks which items show, what the
 * captured picture holds and that QML gave no warnings. A test first puts the controllers in a
 * state, then gives captureScreen two callbacks: afterLoad drives the loaded view and inspect
 * examines it. Two clocks are at work: scheduler.advance moves the controllers' time by hand,
 * while settle and the Qt waits spend real time on animations and drawing. Camera pictures are
 * injected as notifications or signals once the view is loaded. The fixture's controllers keep
 * their state from one capture to the next within a test, so loops set again what they depend on.
 */
#include "app/ContentViewScreen.h"
#include "devices/webcam/LiveViewManager.h"
#include "home/InactivityManager.h"
#include "support/ScreenTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The home screen over its controller, as the booth shows it.
class ContentViewScreenTest : public test::ContentViewScreen {
 protected:
  // Signed in, on home, over the Canon body's live view.
  void showHomeOverTheCanonLiveView() {
    // Both the photo source and the live view switch are set, since the Canon picture is wanted as
    // the background and not just as the source of photos.
    root.setAuthenticated(true);
    router.navigate(AppMode::home);
    settings.updateActiveEvent([](BoothEvent& e) {
      e.config.photoSource = QStringLiteral("canon");
      e.config.canonEvfEnabled = true;
    });
  }
};

// Every routed screen, by the objectName of its root item.
const QStringList routedScreens = {"eventSelectionView", "homeView",  "photoView",          "gifView",
                                   "boomerangView",      "videoView", "videoGuestbookView", "adminView",
                                   "galleryView"};

// Exactly one routed screen shows: `expected`, or none when it is empty.
void expectOnlyScreen(QQuickItem* root, const QString& expected) {
  // Checks hidden screens as well as the shown one: for "homeView", that one has to show and the
  // other eight must not. An empty name matches no entry, so all nine have to be hidden.
  for (const QString& name : routedScreens)
    EXPECT_EQ(test::isShown(test::findItem(root, name)), name == expected) << name.toStdString();
}

// Nothing signs in here, so the content is loaded in the state a booth has before any session.
TEST_F(ContentViewScreenTest, SignInGate) {
  test::ScreenOptions options;
  options.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    QQuickItem* login = test::findItem(root, QStringLiteral("loginView"));
    // A failed ASSERT in a callback leaves only that callback. The checks after captureScreen
    // still run, so a failure here can be followed by others.
    ASSERT_TRUE(test::isShown(login));
    EXPECT_TRUE(test::drawsOver(image, test::findItem(login, QStringLiteral("brandTitle"))));
    EXPECT_TRUE(test::isShown(test::findItem(login, QStringLiteral("signInButton"))));
    EXPECT_TRUE(test::isShown(test::findItem(login, QStringLiteral("guestLoginButton"))));
    EXPECT_EQ(test::textOf(login, QStringLiteral("guestLoginButton")), QStringLiteral("Continuer en tant qu'invité"));
    expectOnlyScreen(root, QString());
    // Looks for absence rather than for a hidden item: a preview that merely was not visible would
    // fail.
    EXPECT_EQ(test::findItem(root, QStringLiteral("webcamPreview")), nullptr) << "no preview while signed out";
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("sign-in"), options);
  // Comparing with an empty list, instead of testing for emptiness, prints the warnings themselves
  // when the check fails.
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_FALSE(shot.image.isNull());
}

TEST_F(ContentViewScreenTest, EachModeShowsItsOwnScreenOverTheLivePreview) {
  root.setAuthenticated(true);
  // One row for each mode: the screen that has to show, the title it has to draw, and items that
  // must be visible inside it.
  struct Case {
    AppMode mode;
    const char* file;
    QString screen;
    // Left empty for screens whose title is not checked, such as home and photo.
    QString title;
    // Object names looked up within the screen, not in the whole window, so a control of the same
    // name on another screen does not count.
    QStringList controls;
  };
  const QStringList homeButton{"homeButton"};
  const Case cases[] = {
      {AppMode::eventSelection,
       "event-selection",
       "eventSelectionView",
       "SÉLECTION DE L'ÉVÉNEMENT",
       {"settingsButton", "createEventButton"}},
      {AppMode::home, "home", "homeView", "", {"dockCaption:PHOTO", "dockCaption:GALERIE", "gearButton"}},
      {AppMode::photo, "photo", "photoView", "", {}},
      {AppMode::gif, "gif", "gifView", "", {"templateBackButton"}},
      {AppMode::boomerang, "boomerang", "boomerangView", "", {"templateBackButton"}},
      {AppMode::video, "video", "videoView", "Laissez un Message Vidéo", {"backButton", "recordButton"}},
      {AppMode::videoGuestbook,
       "video-guestbook",
       "videoGuestbookView",
       "Livre d'Or Vidéo",
       {"backButton", "nameField"}},
      {AppMode::admin, "admin", "adminView", "Tableau de Bord Système", {"diagnosticsSection", "homeButton"}},
      {AppMode::gallery, "gallery", "galleryView", "Galerie de l'Événement", homeButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The mode is set before the content is loaded, and the router keeps it between rows, so each
    // row starts from the mode of the one before.
    router.navigate(c.mode);
    test::ScreenOptions options;
    // The cross-fade runs on the window's frames, slower than the clock when drawing is slow.
    options.afterLoad = [&](QQuickView& view) {
      // Waits for the condition first and for a fixed time afterwards. The fade's start depends on
      // how fast frames come, so the fixed time alone could end too early on a slow machine.
      EXPECT_TRUE(QTest::qWaitFor([&] { return test::isShown(test::findItem(view.rootObject(), c.screen)); }, 3000))
          << "the screen fades in";
      scheduler.advance(Scheduler::Duration(0));  // the home screen's session reset shows the dock
      // Leaves the fades time to finish before the picture is taken, as the title check reads the
      // drawn image and not just the item's state.
      test::settle(view, std::chrono::milliseconds(900));
    };
    // The callbacks hold c and the router's state by reference, which is sound because
    // captureScreen runs them before this pass of the loop ends.
    options.inspect = [&](QQuickView& view, const QImage& image) {
      QQuickItem* content = view.rootObject();
      expectOnlyScreen(content, c.screen);
      QQuickItem* screen = test::findItem(content, c.screen);
      ASSERT_NE(screen, nullptr);
      // The text and its drawing are checked apart: an item can hold the right text and still be
      // covered or transparent.
      if (!c.title.isEmpty()) {
        EXPECT_EQ(test::textOf(screen, QStringLiteral("screenTitle")), c.title);
        EXPECT_TRUE(test::drawsOver(image, test::findItem(screen, QStringLiteral("screenTitle"))))
            << "the title is drawn";
      }
      for (const QString& control : c.controls)
        EXPECT_TRUE(test::isShown(test::findItem(screen, control))) << control.toStdString();
      // Drawn through the capture filter, so looked for by its presence.
      EXPECT_NE(test::findItem(content, QStringLiteral("webcamPreview")), nullptr);
    };
    const test::ScreenShot shot = test::captureScreen(QStringLiteral("app/ContentView.qml"),
                                                      QStringLiteral("mode-") + QLatin1String(c.file), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

// Runs three stages over one set of controllers: the screensaver, the pause overlay, then the live
// filter. Each stage undoes the state of the one before, so their order matters.
TEST_F(ContentViewScreenTest, PreviewFiltersAndOverlays) {
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  settings.setLivePreviewFilter(PhotoFilterType::sepia);
  editConfig([](EventConfig& c) { c.screensaverOverlayEnabled = true; });
  root.setInactive(true);
  test::ScreenOptions overlay;
  // A black window gives the overlay's light text a known background to stand out from.
  overlay.windowColor = Qt::black;
  overlay.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* screensaver = test::findItem(view.rootObject(), QStringLiteral("screensaverView"));
    ASSERT_TRUE(test::isShown(screensaver));
    EXPECT_EQ(test::textOf(screensaver, QStringLiteral("screensaverPrompt")),
              QStringLiteral("TOUCHEZ L'ÉCRAN POUR COMMENCER"));
    EXPECT_TRUE(test::drawsOver(image, test::findItem(screensaver, QStringLiteral("screensaverPrompt"))));
  };
  test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("screensaver"), overlay);
  EXPECT_EQ(shot.warnings, QStringList{});

  // The screensaver has to be gone first, because the next stage checks that the pause overlay
  // shows without it.
  root.setInactive(false);
  pauses.triggerPause(5);
  // A pause of 5 minutes is 300 seconds; 75 seconds later 225 are left, which the overlay has to
  // write as 03:45.
  scheduler.advance(std::chrono::seconds(75));
  ASSERT_EQ(pauses.remainingPauseSeconds(), 225);
  // The content shows the overlay from the root's own flag, so the test raises it by hand beside
  // the running countdown.
  root.setPaused(true);
  // Only the inspection is replaced; the black window colour set for the screensaver stays in
  // force.
  overlay.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* pause = test::findItem(view.rootObject(), QStringLiteral("pauseOverlay"));
    ASSERT_TRUE(test::isShown(pause));
    EXPECT_FALSE(test::isShown(test::findItem(view.rootObject(), QStringLiteral("screensaverView"))));
    EXPECT_EQ(test::textOf(pause, QStringLiteral("pauseTitle")), QStringLiteral("Refroidissement Système"));
    EXPECT_EQ(test::textOf(pause, QStringLiteral("pauseCountdown")), QStringLiteral("03:45"));
    EXPECT_TRUE(test::drawsOver(image, test::findItem(pause, QStringLiteral("pauseCountdown"))));
  };
  shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("pause-overlay"), overlay);
  EXPECT_EQ(shot.warnings, QStringList{});

  root.setPaused(false);
  // The webcam preview would go on sending its own pictures and could replace the grey one before
  // the capture.
  LiveViewManager::shared().stopPreview();
  // Sepia warms a neutral grey: red well above blue. Without a filter the grey
  // stays grey. Either way under the light dimming layer.
  struct Case {
    PhotoFilterType filter;
    const char* file;
    // The colours the filter should give for grey 128, before the dimming layer is applied.
    int red;
    int blue;
  };
  const Case cases[] = {
      {PhotoFilterType::sepia, "sepia-home", 134, 114},
      {PhotoFilterType::normal, "unfiltered-home", 128, 128},
  };
  QImage grey(1280, 720, QImage::Format_RGB32);
  grey.fill(QColor(128, 128, 128));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    settings.setLivePreviewFilter(c.filter);
    test::ScreenOptions options;
    // Sends the picture by emitting the manager's signal, past any device. It has to wait until
    // the view is loaded, as a signal reaches only those already connected.
    options.afterLoad = [&](QQuickView&) { emit LiveViewManager::shared().frameReady(grey); };
    shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QLatin1String(c.file), options);
    EXPECT_EQ(shot.warnings, QStringList{});
    // A point near the corner shows the background, away from the controls of home.
    const QColor corner = shot.image.pixelColor(10, 10);
    // Dimming leaves 85 %: sepia red 134 becomes about 114 and blue 114 about 97, while plain grey
    // gives about 109 for both. With a tolerance of 4 the blue value alone tells the two rows
    // apart.
    EXPECT_NEAR(corner.red(), c.red * 0.85, 4);
    EXPECT_NEAR(corner.blue(), c.blue * 0.85, 4);
  }
}

TEST_F(ContentViewScreenTest, TappingAButtonNavigates) {
  root.setAuthenticated(true);
  // The button is tapped on the screen of the first mode, and the router has to end in the second.
  struct Case {
    AppMode from;
    const char* button;
    AppMode to;
  };
  const Case cases[] = {
      {AppMode::eventSelection, "settingsButton", AppMode::admin},
      {AppMode::home, "dockFace:PHOTO", AppMode::photo},
      {AppMode::home, "gearButton", AppMode::admin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The tap of the row before has moved the router, for instance from home to photo, so the
    // starting mode is set again.
    router.navigate(c.from);
    test::ScreenOptions options;
    options.afterLoad = [&](QQuickView& view) {
      // Runs the work that is already due without moving the time. Home's dock appears only after
      // it, and a tap on it before then would find nothing to press.
      scheduler.advance(Scheduler::Duration(0));
      test::settle(view,
                   std::chrono::milliseconds(900));  // the screen's fade-in, and the dock's once the session reset ran
      // Tells whether the tap could be made at all; where it led is checked after the capture, so
      // the two failures can be told apart.
      EXPECT_TRUE(test::tapItem(view, QString::fromLatin1(c.button)));
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("tap-result"), options);
    EXPECT_EQ(shot.warnings, QStringList{});
    EXPECT_EQ(router.currentMode(), c.to);
  }
}

// Compiling the admin panel held the window for the gear's first tap, long
// enough on a busy booth for the operator to tap again. Once home's first frame
// is out the panel's types are compiled, so the routed screen's load finds
// them ready, while no panel is built under home.
TEST_F(ContentViewScreenTest, TheAdminPanelIsCompiledBeforeTheGearsFirstTap) {
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  test::ScreenOptions options;
  options.size = {1280, 800};
  options.inspect = [](QQuickView& view, const QImage&) {
    // The content exposes the component it compiles in the background as a property. If the
    // property is missing the pointer is null, the wait below then fails, and the ASSERT returns
    // before the pointer is used.
    const auto* compiled = view.rootObject()->property("adminPanelType").value<QQmlComponent*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return compiled && !compiled->isLoading(); }, 10000));
    EXPECT_EQ(compiled->errors(), QList<QQmlError>{});
    // The engine's cache answers the routed screen's own address at once: an
    // asynchronous load of it is ready as it is made.
    const QQmlComponent panel(view.engine(), RootController::screenUrl(AppMode::admin), QQmlComponent::Asynchronous);
    EXPECT_TRUE(panel.isReady());
    // Compiling must not create: an admin panel built under home would be found here by its name.
    EXPECT_EQ(test::findItem(view.rootObject(), QStringLiteral("adminView")), nullptr);
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("admin-compiled"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// The tap that ends the screensaver only wakes the booth. As on the booth,
// the idle detector takes the screensaver away the moment the finger lands:
// the dock face then beneath it, the first thing a waking guest touches,
// receives neither that press nor its release; the next tap opens the mode.
TEST_F(ContentViewScreenTest, TheWakingTapOnlyWakes) {
  root.setAuthenticated(true);
  editConfig([](EventConfig& c) { c.showLiveViewOnHome = false; });
  // Made here and not in the fixture, so that other tests are not sent to the screensaver when
  // they advance the scheduler.
  InactivityManager inactivity{{scheduler, notifications, [this] { return settings.activeEvent().config; }, {}}};
  // Carries the detector's state to the root, which the content follows. The lambda holds local
  // references, and the connection ends with the detector at the end of the test.
  QObject::connect(&inactivity, &InactivityManager::isInactiveChanged,
                   [&] { root.setInactive(inactivity.isInactive()); });
  inactivity.setScreensaverShown([this] { return root.showsScreensaver(); });
  // Ten seconds without a touch, the same length as the advance below that brings the screensaver.
  inactivity.startMonitoring(10);
  // Both kinds of input are tried because Qt delivers touch and mouse events by different paths,
  // and either could let the waking press through.
  for (const test::Finger finger : {test::Finger::touch, test::Finger::pointer}) {
    SCOPED_TRACE(finger == test::Finger::touch ? "touch" : "pointer");
    router.navigate(AppMode::home);
    test::ScreenOptions options;
    options.size = {1920, 1080};
    options.afterLoad = [&](QQuickView& view) {
      scheduler.advance(Scheduler::Duration(0));
      test::settle(view, std::chrono::milliseconds(900));
      // The position is taken while home still shows, and the first tap goes to that point in the
      // window and not to the item, which by then lies under the screensaver.
      const QPointF face = test::sceneCentre(test::findItem(view.rootObject(), QStringLiteral("dockFace:PHOTO")));
      scheduler.advance(std::chrono::seconds(10));
      ASSERT_TRUE(inactivity.isInactive());
      // The detector changes at once with the scheduler, but the screensaver's appearance on
      // screen needs real time.
      QTest::qWait(300);
      ASSERT_TRUE(test::isShown(test::findItem(view.rootObject(), QStringLiteral("screensaverView"))));

      EXPECT_TRUE(services.calls.contains(QStringLiteral("restWebcamPreview(1)"))) << "the live view rests";
      // Emptied so that the check after the tap finds only what the tap caused.
      services.calls.clear();
      test::fingerTap(view, face, finger);
      // Checked with no wait after the tap: the booth has to be awake already when the finger has
      // landed and left.
      EXPECT_FALSE(inactivity.isInactive());
      EXPECT_TRUE(services.calls.contains(QStringLiteral("restWebcamPreview(0)")))
          << "the waking tap itself brings the live view back";
      EXPECT_FALSE(test::isShown(test::findItem(view.rootObject(), QStringLiteral("screensaverView"))));
      // Gives a press that did leak through time to change the mode before the check that it has
      // not.
      QTest::qWait(300);
      EXPECT_EQ(router.currentMode(), AppMode::home) << "the waking tap only wakes";
    };
    // Runs after afterLoad has woken the booth, so this is the second tap on the same dock face.
    options.inspect = [&](QQuickView& view, const QImage&) {
      EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("dockFace:PHOTO"), finger));
      EXPECT_EQ(router.currentMode(), AppMode::photo) << "the next tap opens the mode";
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("waking-tap"), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
  root.setInactive(false);
}

TEST_F(ContentViewScreenTest, CanonLiveViewBehindTheHomeScreen) {
  showHomeOverTheCanonLiveView();
  // Checks the setup by itself, so that a failure to choose the Canon source is not mistaken for a
  // fault in drawing.
  ASSERT_TRUE(root.usesCanonPreview());
  QImage frame(960, 640, QImage::Format_RGB32);
  frame.fill(QColor(20, 160, 60));
  test::ScreenOptions options;
  // The frame is posted once the view is loaded, when the preview exists to receive it.
  options.afterLoad = [&](QQuickView&) {
    NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
  };
  options.inspect = [](QQuickView& view, const QImage&) {
    EXPECT_NE(test::findItem(view.rootObject(), QStringLiteral("canonEvfPreview")), nullptr);
    // The fixture has started the webcam preview, yet its item must be absent: the Canon picture
    // replaces it and is not laid over it.
    EXPECT_EQ(test::findItem(view.rootObject(), QStringLiteral("webcamPreview")), nullptr);
    expectOnlyScreen(view.rootObject(), QStringLiteral("homeView"));
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("canon-home"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  const QColor corner = shot.image.pixelColor(10, 10);
  // Green 160 and red 20, dimmed to 85 %, are about 136 and 17, some 119 apart, so a gap of 60
  // leaves room yet rules out a grey or black background.
  EXPECT_GT(corner.green(), corner.red() + 60) << "the Canon frame fills the background";
  // The preview dims itself, over nothing: the frame at 85 % and nothing else.
  EXPECT_NEAR(corner.red(), 20 * 0.85, 3);
  EXPECT_NEAR(corner.green(), 160 * 0.85, 3);
  EXPECT_NEAR(corner.blue(), 60 * 0.85, 3);
}

// The simulated body's drawn scene is labelled by the screen, clear of home's
// dock and gear at each window shape; a real body's picture is not. (The
// webcam's test pattern, drawn on a machine without cameras, is labelled the
// same way: see the next test.)
TEST_F(ContentViewScreenTest, TheSimulatedCamerasSceneIsLabelledClearOfTheControls) {
  showHomeOverTheCanonLiveView();
  QImage frame(960, 640, QImage::Format_RGB32);
  frame.fill(QColor(90, 80, 100));
  for (const bool simulated : {true, false}) {
    // This is a plain assignment on the services, so signing out and in again follows it to take
    // the root through its sign-in with the new value.
    services.canonSimulated = simulated;
    root.setAuthenticated(false);
    root.setAuthenticated(true);
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
      // Names the pass in a failure, for example "1 1280x800" for the simulated body.
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(simulated).arg(size.width()).arg(size.height()).toStdString());
      test::ScreenOptions options;
      options.size = size;
      options.afterLoad = [&](QQuickView& view) {
        NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
        scheduler.advance(Scheduler::Duration(0));  // the home screen's session reset shows the dock
        test::settle(view, std::chrono::milliseconds(900));
      };
      options.inspect = [&](QQuickView& view, const QImage& image) {
        QQuickItem* tag = test::findItem(view.rootObject(), QStringLiteral("simulatedCameraTag"));
        ASSERT_NE(tag, nullptr);
        // The tag item exists in both cases and only its visibility differs, which is why its
        // presence was asserted first.
        EXPECT_EQ(test::isShown(tag), simulated);
        if (!simulated) return;
        EXPECT_TRUE(test::drawsOver(image, tag));
        // The tag and the controls may have different parents, so their rectangles are compared
        // only after mapping both to the scene.
        const auto area = [](const QQuickItem* item) {
          return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(area(tag)));
        // The control must be shown before the overlap test, since a hidden dock would make that
        // test meaningless.
        for (const char* control : {"dockPlate", "gearButton"}) {
          QQuickItem* item = test::findItem(view.rootObject(), QString::fromLatin1(control));
          ASSERT_TRUE(test::isShown(item)) << control;
          EXPECT_FALSE(area(tag).intersects(area(item))) << control;
        }
      };
      const test::ScreenShot shot = test::captureScreen(
          QStringLiteral("app/ContentView.qml"),
          QStringLiteral("simulated-camera-tag-%1-%2x%3").arg(simulated).arg(size.width()).arg(size.height()), options);
      EXPECT_EQ(shot.warnings, QStringList{});
    }
  }
}

// This machine has no webcam: the preview is the drawn test pattern, and says so.
TEST_F(ContentViewScreenTest, TheWebcamsTestPatternIsLabelled) {
  // The event's photo source is left as it was, so the preview started by the fixture is the one
  // on screen.
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  test::ScreenOptions options;
  options.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* tag = test::findItem(view.rootObject(), QStringLiteral("simulatedCameraTag"));
    ASSERT_NE(tag, nullptr);
    // The label depends on a picture having come from the preview, which arrives in real time,
    // hence a wait and not a direct check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::isShown(tag); }, 5000)) << "once the first frame arrives";
    EXPECT_TRUE(test::drawsOver(image, tag));
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("test-pattern-tag"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(ContentViewScreenTest, DrawsOnlyWhenTheCameraSendsAFrame) {
  showHomeOverTheCanonLiveView();
  // With the webcam stopped, the frames posted below are the only camera pictures that can ask for
  // a drawing.
  LiveViewManager::shared().stopPreview();
  QImage frame(960, 640, QImage::Format_RGB32);
  test::ScreenOptions options;
  options.inspect = [&](QQuickView& view, const QImage&) {
    // Counts from here to the end of the callback, so the final count covers the idle waits as
    // well as the frames.
    QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
    EXPECT_FALSE(drawn.wait(500)) << "a scene where nothing changed is not drawn again";

    constexpr int frames = 12;
    for (int i = 0; i < frames; ++i) {
      // Green rises by 10 a frame, from 100 to 210, so each picture differs from the last and
      // stays within the range of a colour.
      frame.fill(QColor(20, 100 + 10 * i, 60));
      NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
      // Waits for each drawing before sending the next frame; frames sent together could be merged
      // into one drawing and upset the count.
      EXPECT_TRUE(drawn.wait(1000)) << "frame " << i << " is drawn";
    }
    EXPECT_FALSE(drawn.wait(500)) << "nothing is drawn after the last frame";
    EXPECT_EQ(drawn.count(), frames) << "one drawing per camera frame";
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("canon-frames"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// Nothing beneath the screensaver is drawn: over home, its moving glyphs and
// the camera's live view, a screensaver that does not move itself (the word on
// black, no zoom) has the window drawn not once, whatever the camera sends.
// Woken, home and its live view show at once.
TEST_F(ContentViewScreenTest, NothingBeneathTheScreensaverIsDrawn) {
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  settings.updateActiveEvent([](BoothEvent& e) {
    e.config.photoSource = QStringLiteral("canon");
    e.config.canonEvfEnabled = true;
    e.config.slideshowTransition = ScreensaverTransition::crossfade;
    e.config.screensaverOverlayEnabled = false;
  });
  // Leaves the Canon frames sent below as the only live picture beneath the screensaver.
  LiveViewManager::shared().stopPreview();
  QImage frame(960, 640, QImage::Format_RGB32);
  frame.fill(QColor(20, 160, 60));
  const auto sendFrame = [&] {
    NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
  };
  test::ScreenOptions options;
  options.windowColor = Qt::black;
  options.afterLoad = [&](QQuickView& view) {
    // Home and its live picture are given time to be drawn before the screensaver covers them, so
    // the black checked later is proof that something was hidden.
    sendFrame();
    test::settle(view, std::chrono::milliseconds(500));
    root.setInactive(true);
  };
  options.inspect = [&](QQuickView& view, const QImage& image) {
    QQuickItem* content = view.rootObject();
    ASSERT_TRUE(test::isShown(test::findItem(content, QStringLiteral("screensaverView"))));
    // One point lies near the top left and one at the bottom centre, where home's dock and the
    // green frame would otherwise show.
    for (const QPoint at : {QPoint(100, 100), QPoint(image.width() / 2, image.height() - 100)})
      EXPECT_EQ(image.pixelColor(at), QColor(Qt::black)) << "nothing of home or its live picture shows";
    EXPECT_FALSE(test::isShown(test::findItem(content, QStringLiteral("homeView"))));
    EXPECT_FALSE(test::isShown(test::findItem(content, QStringLiteral("canonEvfPreview"))));
    QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
    // Twelve frames 42 ms apart take about half a second, close to the pace of a camera at 24
    // frames a second.
    for (int i = 0; i < 12; ++i) {
      sendFrame();
      QTest::qWait(42);
    }
    EXPECT_FALSE(drawn.wait(1000));
    // The wait above notices only signals that come during it; the count also catches a drawing
    // made while the frames were being sent.
    EXPECT_EQ(drawn.count(), 0) << "neither the live view nor the glyphs beneath ask for a frame";

    // No new frame is sent after this, so the drawing and the live picture have to come from
    // waking itself.
    root.setInactive(false);
    EXPECT_TRUE(drawn.wait(1000)) << "woken, home shows at once";
    EXPECT_TRUE(test::isShown(test::findItem(content, QStringLiteral("homeView"))));
    EXPECT_TRUE(test::isShown(test::findItem(content, QStringLiteral("canonEvfPreview"))));
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("screensaver-still"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

}  // namespace
}  // namespace lumora
