/*
 * Tests the home screen's controller through its public calls and through posted remote commands,
 * then reads the result from the router, settings, leads, recovery and captured log. HomeRig holds
 * these shared parts, and showHome() puts the booth on the home screen, which also resets the lead
 * gate. Delays pass only when a test advances the scheduler, so timed steps are checked on their
 * exact boundary. Many tests walk a table of cases over one rig, so each row has to set again
 * whatever an earlier row may have changed.
 */
#include "core/Log.h"
#include "home/HomeRig.h"
#include "home/ModeDock.h"
#include "supervision/RemoteCommandNotifications.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class HomeControllerTest : public ::testing::Test, protected test::HomeRig {
 protected:
  // Always encodes PNG, whatever ending the name carries, and returns the full path for use in the
  // configuration.
  QString writeImage(const QString& name, QSize size = {40, 20}) {
    const QString path = dir.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(path, "PNG");
    return path;
  }
};

TEST_F(HomeControllerTest, AdminEntryWithAndWithoutACode) {
  showHome();
  // With no admin code configured there is nothing to ask, so the router goes to admin at once and
  // no pad appears.
  home.openAdmin();
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.currentMode(), AppMode::admin);
  EXPECT_FALSE(home.showsAdminPad());

  // The flag is still set from the first half; left on, it would make the check that the pad alone
  // grants nothing fail.
  router.setIsAdmin(false);
  editConfig([](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); });
  showHome();
  home.openAdmin();
  EXPECT_TRUE(home.showsAdminPad());
  EXPECT_FALSE(router.isAdmin());
  // The fourth digit submits the code by itself; there is no confirm step.
  for (const char* digit : {"2", "4", "6", "8"}) home.adminPad()->addDigit(QString::fromLatin1(digit));
  EXPECT_FALSE(home.showsAdminPad());
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.currentMode(), AppMode::admin);
}

TEST_F(HomeControllerTest, AppearanceResetsTheLeadGateAndStartsTheShutdownTimer) {
  // Starts from an unlocked gate so that the later lock can only come from the appearance.
  leads.setIsUnlocked(true);
  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = true; });
  const QString previousSession = leads.currentSessionID();
  // Navigates and calls appear() by hand to catch the state before the deferred reset has run.
  router.navigate(AppMode::home);
  home.appear();
  EXPECT_TRUE(home.dockEnabled()) << "the reset runs on the next turn of the main loop";
  // Advancing by zero runs what is already due without letting time pass. The reset then closes
  // the gate and opens a new lead session, so one guest's unlock does not carry over to the next.
  scheduler.advance(Scheduler::Duration(0));
  EXPECT_FALSE(home.dockEnabled());
  EXPECT_TRUE(home.showsLeadGate());
  EXPECT_NE(leads.currentSessionID(), previousSession);
  EXPECT_EQ(shutdownMonitoringStarts, 1);

  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = false; });
  showHome();
  EXPECT_TRUE(home.dockEnabled());
  EXPECT_FALSE(home.showsLeadGate());
  // Each appearance starts the monitoring, whether or not lead capture is on, hence two starts
  // after two appearances.
  EXPECT_EQ(shutdownMonitoringStarts, 2);
}

TEST_F(HomeControllerTest, BypassCodeIsASettingWithItsDefault) {
  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = true; });
  showHome();
  home.openBypassPad();
  // Nothing is stored under the bypass key yet, so the built-in code applies. Opening the gate
  // also closes the pad.
  for (const char* digit : {"8", "5", "7", "4"}) home.bypassPad()->addDigit(QString::fromLatin1(digit));
  EXPECT_TRUE(home.dockEnabled());
  EXPECT_FALSE(home.showsBypassPad());
  EXPECT_FALSE(home.showsLeadGate());

  defaults.setValue(HomeController::bypassPinCodeKey, QStringLiteral("1122"));
  // Showing home again closes the gate that the first code opened; without it the dock would still
  // be enabled and the next check would prove nothing.
  showHome();
  home.openBypassPad();
  for (const char* digit : {"8", "5", "7", "4"}) home.bypassPad()->addDigit(QString::fromLatin1(digit));
  EXPECT_FALSE(home.dockEnabled()) << "the former built-in code no longer opens the gate";
  // The pad keeps a wrong entry for this long before clearing it, so the right code is typed only
  // once the pad is empty again.
  scheduler.advance(PinPadModel::wrongEntryClearedAfter);
  for (const char* digit : {"1", "1", "2", "2"}) home.bypassPad()->addDigit(QString::fromLatin1(digit));
  EXPECT_TRUE(home.dockEnabled());
}

TEST_F(HomeControllerTest, LeadFormLinkCarriesEncodedIdentifiersAndItsQrCode) {
  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = true; });
  showHome();
  EXPECT_EQ(home.leadFormUrl(), QStringLiteral("https://site.example/lead/") + leads.currentSessionID() +
                                    QStringLiteral("?event=") + settings.activeEvent().id);
  EXPECT_FALSE(home.leadQrImage().isNull());

  // The slash, question mark, equals sign, ampersand and hash are all percent-encoded while the
  // dots stay. Left raw, the ampersand would start a new parameter and the hash would cut the
  // query short.
  settings.updateActiveEvent([](BoothEvent& e) { e.id = QStringLiteral("a/../b?x=1&y#z"); });
  EXPECT_TRUE(home.leadFormUrl().endsWith(QStringLiteral("?event=a%2F..%2Fb%3Fx%3D1%26y%23z")))
      << home.leadFormUrl().toStdString();
}

TEST_F(HomeControllerTest, StartSessionCommandTable) {
  struct Case {
    const char* what;
    QVariantMap payload;
    // The design index the router must hold afterwards; nullopt means that no design is forced.
    std::optional<int> forced;
  };
  const Case cases[] = {
      {"no payload", {}, std::nullopt},
      {"an integer design", {{QStringLiteral("designIndex"), 2}}, 2},
      {"a text is not an index", {{QStringLiteral("designIndex"), QStringLiteral("2")}}, std::nullopt},
      {"a boolean is not an index", {{QStringLiteral("designIndex"), true}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editConfig([](EventConfig& config) { config.leadCapture.isEnabled = true; });
    showHome();
    // A leftover index of 7 shows that each command replaces the old choice: a payload without a
    // usable integer must clear it, not leave 7 for the new session.
    router.setForcedDesignIndex(7);
    LogCapture log;
    notifications.post(RemoteCommandNotification::remoteStartSession, c.payload);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("🚀 Commande distante : Lancement d'une session photo")});
    // The gate was closed by showHome(), so the remote command unlocks it on its own, without a
    // form or a code.
    EXPECT_TRUE(leads.isUnlocked());
    EXPECT_EQ(router.forcedDesignIndex(), c.forced);
    EXPECT_EQ(router.currentMode(), AppMode::photo);
  }
}

TEST_F(HomeControllerTest, RemoteCommandsWaitForTheHomeScreen) {
  // Any screen other than home will do. Both payloads are ones that take effect on the home
  // screen, so the unchanged mode and lock come from the screen alone.
  router.navigate(AppMode::gallery);
  LogCapture log;
  notifications.post(RemoteCommandNotification::remoteStartSession);
  notifications.post(RemoteCommandNotification::remoteToggleLockscreen, {{QStringLiteral("isLocked"), true}});
  EXPECT_EQ(router.currentMode(), AppMode::gallery);
  EXPECT_FALSE(settings.activeEvent().config.lockscreen.isLocked);
  EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(HomeControllerTest, LockCommandTableAndTheCanonAroundIt) {
  struct Case {
    const char* what;
    QString photoSource;
    QVariantMap payload;
    bool lockedAfter;
    // Camera notifications expected from this one command; a webcam has no mirror to lower, so its
    // list is empty.
    QStringList posts;
  };
  const Case cases[] = {
      {"lock with a Canon", "canon", {{QStringLiteral("isLocked"), true}}, true, {"cameraShouldSleep"}},
      {"lock with a webcam", "webcam", {{QStringLiteral("isLocked"), true}}, true, {}},
      {"no payload", "canon", {}, false, {}},
      {"a text is not a flag", "canon", {{QStringLiteral("isLocked"), QStringLiteral("true")}}, false, {}},
      {"the value it already has", "canon", {{QStringLiteral("isLocked"), false}}, false, {}},
  };
  recordCameraPosts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row starts unlocked, otherwise the first row's lock would carry into the rows that
    // expect no change.
    editConfig([&](EventConfig& config) {
      config.photoSource = c.photoSource;
      config.lockscreen.isLocked = false;
    });
    showHome();
    // Drops whatever showing the home screen posted, so that only the command's own posts are
    // compared.
    cameraPosts.clear();
    LogCapture log;
    notifications.post(RemoteCommandNotification::remoteToggleLockscreen, c.payload);
    EXPECT_EQ(settings.activeEvent().config.lockscreen.isLocked, c.lockedAfter);
    EXPECT_EQ(home.showsLockscreen(), c.lockedAfter);
    EXPECT_EQ(cameraPosts, c.posts);
    // The command is logged even when its payload is refused. Reading with value(0) gives an empty
    // string on an empty log, so a missing line fails the check instead of stopping the run.
    EXPECT_EQ(log.lines().value(0), QStringLiteral("🔒 Commande distante : Bascule du Lockscreen"));
  }
}

TEST_F(HomeControllerTest, UnlockingWakesTheCanonThenRestartsItsLiveView) {
  recordCameraPosts();
  editConfig([](EventConfig& c) { c.lockscreen.isLocked = true; });
  showHome();
  EXPECT_TRUE(cameraPosts.isEmpty()) << "a booth that starts locked posts nothing";
  LogCapture log;
  home.openLockscreenPad();
  for (const char* digit : {"7", "5", "1", "8"}) home.lockscreenPad()->addDigit(QString::fromLatin1(digit));
  EXPECT_FALSE(settings.activeEvent().config.lockscreen.isLocked);
  EXPECT_FALSE(home.showsLockscreenPad());
  EXPECT_EQ(cameraPosts, QStringList{QStringLiteral("cameraShouldWake")});
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("👁️ Lockscreen désactivé : Ouverture du miroir Canon")});
  // The live view restart is due 1500 ms after the wake: at 1499 ms the wake is still the only
  // post, and one more millisecond brings the second.
  scheduler.advance(Scheduler::Duration(1499));
  EXPECT_EQ(cameraPosts.size(), 1);
  scheduler.advance(Scheduler::Duration(1));
  EXPECT_EQ(cameraPosts.last(), QStringLiteral("liveViewShouldRestart"));
}

// The default code every new event stores stands for the booth's own code, so
// changing that setting locks out the well-known default.
TEST_F(HomeControllerTest, LockscreenCodeTable) {
  struct Case {
    const char* eventCode;
    const char* defaultSetting;  // nullptr: not set
    const char* opens;
    const char* stays;  // a code that leaves the booth locked
  };
  // An event code that is empty or equal to the built-in default gives way to the booth's setting,
  // and to the built-in code when there is no setting. An event with a code of its own, as in the
  // last row, keeps it, and the booth's setting does not open it.
  const Case cases[] = {
      {"", "4321", "4321", "7518"},  {"7518", "4321", "4321", "7518"}, {"7518", nullptr, "7518", "4321"},
      {"", nullptr, "7518", "1234"}, {"2580", "4321", "2580", "4321"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eventCode) + " / " + (c.defaultSetting ? c.defaultSetting : "-"));
    editConfig([&](EventConfig& config) {
      config.lockscreen.isLocked = true;
      config.lockscreen.pinCode = QString::fromLatin1(c.eventCode);
    });
    // The setting outlives a row, so a row without one has to remove what the row before stored.
    if (c.defaultSetting)
      defaults.setValue(HomeController::lockscreenDefaultPinKey, QString::fromLatin1(c.defaultSetting));
    else
      defaults.remove(HomeController::lockscreenDefaultPinKey);
    showHome();
    const auto type = [this](const char* code) {
      home.openLockscreenPad();
      EXPECT_EQ(home.lockscreenPad()->dotCount(), 4);
      for (const char* digit = code; *digit; ++digit)
        home.lockscreenPad()->addDigit(QString(QChar::fromLatin1(*digit)));
      scheduler.advance(Scheduler::Duration(300));
    };
    // The wrong code goes first, while the booth is still locked; after the right one there would
    // be no lock left to test.
    type(c.stays);
    EXPECT_TRUE(settings.activeEvent().config.lockscreen.isLocked);
    type(c.opens);
    EXPECT_FALSE(settings.activeEvent().config.lockscreen.isLocked);
  }
}

TEST_F(HomeControllerTest, RecoveryCommandTable) {
  struct Case {
    const char* what;
    QVariantMap payload;
    QStringList lines;
    bool runs;
  };
  const QString prefix = QStringLiteral("🛠️ Commande distante : Lancement du RecoveryManager pour ");
  const Case cases[] = {
      {"a scenario by case name",
       {{QStringLiteral("scenario"), QStringLiteral("bugLivePreview")}},
       {prefix + "bugLivePreview"},
       true},
      {"a raw value is not a case name",
       {{QStringLiteral("scenario"), QStringLiteral("Bug d'affichage LivePreview")}},
       {prefix + "Bug d'affichage LivePreview"},
       false},
      {"no scenario", {}, {}, false},
      {"a number is not a scenario", {{QStringLiteral("scenario"), 3}}, {}, false},
  };
  showHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    notifications.post(RemoteCommandNotification::remoteRunRecovery, c.payload);
    // Compares the first line only, as a recovery that runs may log more. On an empty log mid()
    // gives an empty list, which matches the rows that expect no line.
    EXPECT_EQ(log.lines().mid(0, 1), c.lines);
    EXPECT_EQ(recovery.isRecovering(), c.runs);
    // Lets the recovery started by the first row finish, or the later rows would still find it
    // running.
    scheduler.advance(Scheduler::Duration(10'000));
  }
}

TEST_F(HomeControllerTest, DockContentsPerConfiguration) {
  struct Case {
    const char* what;
    std::function<void(EventConfig&)> change;
    QStringList titles;
  };
  const Case cases[] = {
      {"defaults", [](EventConfig&) {}, {"PHOTO", "GIF", "BOOMERANG", "GALERIE"}},
      {"every mode",
       [](EventConfig& c) {
         c.isVideoEnabled = true;
         c.islivredorEnabled = true;
       },
       {"PHOTO", "GIF", "BOOMERANG", "VIDÉO", "LIVRE D'OR", "GALERIE"}},
      {"only the gallery",
       [](EventConfig& c) {
         c.isPhotoEnabled = false;
         c.isGifEnabled = false;
         c.isBoomerangEnabled = false;
       },
       {"GALERIE"}},
      {"no gallery", [](EventConfig& c) { c.isGalleryEnabled = false; }, {"PHOTO", "GIF", "BOOMERANG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row changes a fresh copy, so rows do not build on each other and the stored event stays
    // as it was.
    EventConfig config = settings.activeEvent().config;
    c.change(config);
    QStringList titles;
    for (const DockButton& button : dockButtons(config)) titles << button.title;
    EXPECT_EQ(titles, c.titles);
  }
  EventConfig config = settings.activeEvent().config;
  config.isVideoEnabled = true;
  config.islivredorEnabled = true;
  // With every mode on the dock has six buttons; position i here, in the icons and in the dock is
  // the same button, so the order is checked too.
  const QList<AppMode> modes{AppMode::photo,          AppMode::gif,    AppMode::boomerang, AppMode::video,
                             AppMode::videoGuestbook, AppMode::gallery};
  const QStringList icons{"camera", "film", "arrow.clockwise", "video", "envelope.open.fill", "photo.on.rectangle"};
  for (int i = 0; i < modes.size(); ++i) {
    EXPECT_EQ(dockButtons(config).at(i).mode, modes.at(i));
    EXPECT_EQ(dockButtons(config).at(i).iconName, icons.at(i));
  }
}

TEST_F(HomeControllerTest, DockMetricsAtTwoSizes) {
  // All sizes scale with the button: the caption text is 0.13 of it, the caption width 1.2 and the
  // separator 0.7. For 180 that gives 23.4, 216 and 126.
  const DockMetrics standard = DockMetrics::forButtonSize(180);
  EXPECT_DOUBLE_EQ(standard.faceSize, 180);
  EXPECT_DOUBLE_EQ(standard.captionSize, 23.4);
  EXPECT_DOUBLE_EQ(standard.captionWidth, 216);
  EXPECT_DOUBLE_EQ(standard.separatorHeight, 126);
  const DockMetrics large = DockMetrics::forButtonSize(240);
  EXPECT_DOUBLE_EQ(large.faceSize, 240);
  EXPECT_DOUBLE_EQ(large.captionSize, 31.2);
  EXPECT_DOUBLE_EQ(large.captionWidth, 288);
  EXPECT_DOUBLE_EQ(large.separatorHeight, 168);
  // The corner radius is 0.2237 of the face: 240 × 0.2237 = 53.688.
  EXPECT_DOUBLE_EQ(large.cornerRadius, 53.688);
}

TEST_F(HomeControllerTest, DockFitsTheWindowWithinTheTouchMinimum) {
  struct Case {
    double width, height;
    int buttons;
    double buttonSize;
    double face;
  };
  // Six buttons at 180 need 6 × 216 = 1296 for their captions and 432 for spacing, separator and
  // insets, 1728 in all. The dock may take 92% of the width, 1177.6 on a 1280 window, so the face
  // shrinks to 180 × 1177.6 / 1728, about 122.7. At 240 the same sum gives 1728 + 432 = 2160.
  const Case cases[] = {
      {1920, 1080, 6, 180, 180},  // the event's size where it fits
      {1920, 1080, 4, 240, 240},
      {1280, 800, 6, 180, 180 * 1177.6 / 1728},  // six buttons cut off before
      {1080, 1920, 6, 180, 103.5},               // and off-screen in portrait
      {1080, 1920, 6, 240, 240 * 993.6 / 2160},
      {1080, 1920, 2, 40, 60},  // a size under the minimum grows to it
      {1280, 800, 1, 20, 60 * 800.0 / 1080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.buttons << " at " << c.buttonSize);
    const DockFit fit = DockFit::in(c.width, c.height, c.buttons, true, c.buttonSize);
    EXPECT_NEAR(fit.metrics.faceSize, c.face, 1e-9);
    // The touch minimum is 60 on a short side of 1080 and scales with it: a window 800 high allows
    // about 44.4.
    EXPECT_GE(fit.metrics.faceSize, 60 * std::min(c.width, c.height) / 1080);
    // The factor is recovered from the spacing, and the insets must have shrunk by the same one,
    // so the plate keeps its proportions.
    const double shrink = fit.spacing / DockFit::naturalSpacing;
    EXPECT_DOUBLE_EQ(fit.insetX, DockFit::naturalInsetX * shrink);
    // Adds up the full plate as laid out: captions, the gaps between them, the separator's slot
    // and both side insets. Captions are wider than faces, so they set the width.
    const double plateWidth = c.buttons * fit.metrics.captionWidth + (c.buttons - 1) * fit.spacing +
                              DockFit::naturalSeparatorSlot * shrink + 2 * fit.insetX;
    EXPECT_LE(plateWidth, c.width);
    // The plate may fill at most 60% of the window's height; the small tolerance absorbs
    // floating-point rounding when it fills exactly that.
    const double plateHeight = fit.metrics.faceSize * 1.3 + 2 * fit.insetY;
    EXPECT_LE(plateHeight, c.height * 0.6 + 1e-9);
  }
}

TEST_F(HomeControllerTest, DockTapsNavigateOnlyWhileTheGateIsOpen) {
  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = true; });
  showHome();
  // Taps go by position in the dock: with the default modes 0 is the photo button and 3 the
  // gallery.
  home.tapDockButton(0);
  EXPECT_EQ(router.currentMode(), AppMode::home);
  leads.setIsUnlocked(true);
  home.tapDockButton(3);
  EXPECT_EQ(router.currentMode(), AppMode::gallery);
}

// While the camera restarts a capture would start without it: the tap is held
// with a message, the gallery still opens, and the dock works again once the
// recovery's result has gone.
TEST_F(HomeControllerTest, DockHoldsCapturesWhileARecoveryRuns) {
  showHome();
  notifications.post(RemoteCommandNotification::remoteRunRecovery,
                     {{RemoteCommandNotification::scenarioKey, QStringLiteral("rebootAPN")}});
  // Without a running recovery nothing would be held and the checks below would mean nothing, so
  // the test stops here.
  ASSERT_TRUE(recovery.isRecovering());
  QSignalSpy held(&home, &HomeController::dockHoldChanged);
  home.tapDockButton(0);
  EXPECT_EQ(router.currentMode(), AppMode::home) << "no capture during the recovery";
  EXPECT_EQ(home.dockHoldMessage(), QStringLiteral("Appareil photo en cours de redémarrage…"));
  EXPECT_EQ(held.count(), 1);
  scheduler.advance(HomeController::dockHoldShownFor);
  EXPECT_EQ(home.dockHoldMessage(), QString()) << "the message is short";

  home.tapDockButton(3);
  EXPECT_EQ(router.currentMode(), AppMode::gallery) << "the gallery needs no camera";
  showHome();
  home.tapDockButton(1);
  EXPECT_FALSE(home.dockHoldMessage().isEmpty());
  // A minute of scheduler time is enough for the recovery to end and for its result to be taken
  // down, after which the same tap goes through.
  scheduler.advance(Scheduler::Duration(60'000));
  ASSERT_FALSE(recovery.isRecovering());
  EXPECT_EQ(home.dockHoldMessage(), QString()) << "gone with the recovery";
  home.tapDockButton(1);
  EXPECT_EQ(router.currentMode(), AppMode::gif);
}

// A recovery ends by raising the Canon's mirror; under the lock screen, the
// screensaver or a pause, which lowered it, the mirror goes down again once
// the recovery is over, and the log says which cover it rests under.
TEST_F(HomeControllerTest, ARecoveryEndingUnderTheLockLowersTheCanonMirrorAgain) {
  struct Case {
    const char* what;
    QString photoSource;
    bool locked;
    // The name of what covers the home screen, empty for none. The lock is set through the
    // configuration instead, and the log then names it Lockscreen.
    QString cover;
    QString line;  // empty when the mirror stays up
  };
  // Shared by every expected line, and used below to pick those lines out of the rest of the
  // recovery's log.
  const QString afterRecovery = QStringLiteral(" : le miroir Canon se referme après la récupération");
  const Case cases[] = {
      {"locked with a Canon", "canon", true, {}, "💤 Lockscreen" + afterRecovery},
      {"unlocked with a Canon", "canon", false, {}, {}},
      {"locked with a webcam", "webcam", true, {}, {}},
      {"under the screensaver with a Canon", "canon", false, "Screensaver", "💤 Screensaver" + afterRecovery},
      {"under a pause with a Canon", "canon", false, "Pause", "💤 Pause" + afterRecovery},
      {"under the screensaver with a webcam", "webcam", false, "Screensaver", {}},
  };
  recordCameraPosts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editConfig([&](EventConfig& config) {
      config.photoSource = c.photoSource;
      config.lockscreen.isLocked = c.locked;
    });
    cover = c.cover;
    showHome();
    notifications.post(RemoteCommandNotification::remoteRunRecovery,
                       {{RemoteCommandNotification::scenarioKey, QStringLiteral("rebootAPN")}});
    ASSERT_TRUE(recovery.isRecovering());
    // Cleared once the recovery is under way, so that only the posts made from here to its end are
    // judged.
    cameraPosts.clear();
    LogCapture log;
    scheduler.advance(Scheduler::Duration(60'000));
    ASSERT_FALSE(recovery.isRecovering());
    // Only the last post counts, since the recovery raises the mirror first and the lowering has
    // to come after it. With no posts the index is -1 and value() gives an empty string, which
    // counts as not lowered.
    EXPECT_EQ(cameraPosts.value(cameraPosts.size() - 1) == QStringLiteral("cameraShouldSleep"), !c.line.isEmpty())
        << cameraPosts.join(u' ').toStdString();
    EXPECT_EQ(log.lines().filter(afterRecovery), c.line.isEmpty() ? QStringList() : QStringList{c.line});
  }
}

TEST_F(HomeControllerTest, MediaPathsOpenOnlyRegularFiles) {
  const QString image = writeImage(QStringLiteral("logo.png"));
  const QString video = dir.filePath(QStringLiteral("loop.MOV"));
  // Opening for writing creates an empty file, and the temporary QFile closes it at once. The file
  // has no content, so the video checks below rest on its name alone.
  QFile(video).open(QIODevice::WriteOnly);
  QFile(dir.filePath(QStringLiteral("clip.m4v"))).open(QIODevice::WriteOnly);
  editConfig([&](EventConfig& c) {
    c.showLiveViewOnHome = false;
    c.homeBackgroundPath = video;
    c.homeOverlayPath = dir.filePath(QStringLiteral("clip.m4v"));
    c.homeLogoPath = image;
    // This device exists and can be opened but its data never ends, so a check for mere existence
    // would let it through and reading it as an image might not finish.
    c.btnGifPath = QStringLiteral("/dev/zero");
    c.btnPhotoPath = image;
  });
  EXPECT_EQ(home.backgroundSource(), QUrl::fromLocalFile(video));
  EXPECT_TRUE(home.backgroundIsVideo()) << "upper-case MOV is a video";
  EXPECT_TRUE(home.overlaySource().isEmpty()) << "m4v is no video here and no image either";
  EXPECT_EQ(home.logoSource(), QUrl::fromLocalFile(image));
  // QML receives the buttons as maps in dock order, so 0 is the photo button with a real image and
  // 1 the GIF button with the device path.
  const QVariantList buttons = home.dockButtons();
  EXPECT_EQ(buttons.at(0).toMap().value(QStringLiteral("customFace")).toUrl(), QUrl::fromLocalFile(image));
  EXPECT_TRUE(buttons.at(1).toMap().value(QStringLiteral("customFace")).toUrl().isEmpty())
      << "a device is never opened as a face image";

  editConfig([](EventConfig& c) {
    c.showLiveViewOnHome = true;
    c.homeBackgroundPath = QStringLiteral("/dev/zero.mp4");
  });
  EXPECT_TRUE(home.backgroundSource().isEmpty());
}

TEST_F(HomeControllerTest, RecoveryButtonNeedsAVisibleAction) {
  EXPECT_FALSE(home.showsRecoveryButton());
  editConfig([](EventConfig& c) { c.showRecoveryButton = true; });
  EXPECT_TRUE(home.showsRecoveryButton());
  // The setting stays on; with these actions hidden the menu would open empty, so the button goes
  // as well.
  editConfig([](EventConfig& c) {
    c.recoveryMenu.hiddenActions = {QStringLiteral("reconnectCamera"), QStringLiteral("openMirror"),
                                    QStringLiteral("restartLiveView"), QStringLiteral("liveViewBug")};
  });
  EXPECT_FALSE(home.showsRecoveryButton());
}

}  // namespace
}  // namespace lumora
