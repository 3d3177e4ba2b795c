/*
 * Builds the controllers that the booth's window content needs and hands their addresses to
 * QmlInstances, so that QML loaded by a test works on these very objects. Fields are constructed
 * in declaration order and later ones take references to earlier ones, so moving a field can break
 * the fixture. What is used but not declared here, such as root, settings, scheduler and dir,
 * comes from the HomeRig base, which is complete before the first field. SetUp also starts the
 * shared live view, which outlives the fixture, and TearDown stops it. The view models for video,
 * GIF and boomerang are made later, by factories that capture the fixture.
 */
#pragma once

#include "QmlInstances.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminPanelModel.h"
#include "cloud/AuthManager.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/LoginPanelModel.h"
#include "cloud/SignUpPanelModel.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonTestRig.h"
#include "devices/serial/ArduinoController.h"
#include "devices/webcam/LiveViewManager.h"
#include "editor/TemplateEditorScreenModel.h"
#include "gallery/GalleryManager.h"
#include "gallery/GalleryViewModel.h"
#include "gallery/MediaDetailModel.h"
#include "home/EventSelectionModel.h"
#include "home/HomeRig.h"
#include "home/InactivityManager.h"
#include "home/ScreensaverModel.h"
#include "home/SystemPauseManager.h"
#include "modes/boomerang/BoomerangViewModel.h"
#include "modes/gif/GifViewModel.h"
#include "modes/video/ScriptedDevices.h"
#include "modes/video/VideoGuestbookViewModel.h"
#include "photo/PhotoSessions.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "shell/VisitFactory.h"
#include "support/AdminSectionRig.h"
#include "support/DiagnosticsRig.h"
#include "support/FixedClock.h"
#include "support/IdleWatchdogCard.h"
#include "support/RecordingStorage.h"
#include "support/ScreenTest.h"
#include "support/SequentialUuidSource.h"

#include "support/BackendRig.h"

#include <gtest/gtest.h>

namespace lumora::test {

// The booth's window content over its controllers, as the booth shows it,
// with the development backend on loopback behind the sign-in.
class ContentViewScreen : public ::testing::Test, protected HomeRig {
 protected:
  // GoogleTest makes a new fixture for each test, so the addresses change and have to be set again
  // before a test loads any QML.
  void SetUp() override {
    QmlInstances::root = &root;
    QmlInstances::router = &router;
    QmlInstances::settings = &settings;
    QmlInstances::auth = &auth;
    QmlInstances::loginPanel = &loginPanel;
    QmlInstances::signUpPanel = &signUpPanel;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::pauses = &pauses;
    QmlInstances::gallery = &gallery;
    QmlInstances::mediaDetail = &mediaDetail;
    QmlInstances::eventSelection = &eventSelection;
    QmlInstances::screensaver = &screensaver;
    QmlInstances::templateEditor = &templateEditor;
    QmlInstances::videoMessages = &videoMessages;
    QmlInstances::videoGuestbooks = &videoGuestbooks;
    QmlInstances::home = &home;
    QmlInstances::photoSessions = &photoSessions;
    QmlInstances::gifAnimations = &gifAnimations;
    QmlInstances::boomerangs = &boomerangs;
    QmlInstances::recovery = &recovery;
    QmlInstances::adminPanel = &adminPanel;
    QmlInstances::languageCard = &languageCard;
    QmlInstances::watchdogCard = &watchdog.card;
    adminSections.expose();
    diagnostics.expose();
    // The preview shows the webcam controller's test pattern, as on a booth without a camera.
    LiveViewManager::shared().startPreview(QString(), false);
  }
  // The live view manager is shared by the whole process: a preview left running would go on into
  // the next test. Some tests stop it themselves, so this call may find it already stopped.
  void TearDown() override { LiveViewManager::shared().stopPreview(); }

  // The account is signed out until a test opens a session.
  BackendRig devBackend;
  // Has to stand between devBackend, which makes it, and auth, which dereferences it while the
  // fixture is being constructed.
  std::unique_ptr<BackendClient> backend = devBackend.makeClient(keyring);
  // A small digest count: the offline cache would spend a second per sign-in otherwise.
  AuthManager auth{defaults, *backend, keyring, settings, AuthOptions{QUrl(QStringLiteral("https://site.test")), 64}};
  // The login, sign-up and account deletion models share one AuthManager, so a session opened
  // through one is the session the others see.
  LoginPanelModel loginPanel{auth};
  SignUpPanelModel signUpPanel{auth, QUrl(QStringLiteral("https://site.test"))};
  DeleteAccountSheetModel deleteSheet{auth};
  FixedClock clock;
  ArduinoController arduino{defaults, scheduler};
  // Needs the clock and the Arduino controller above it. It runs on the rig's scheduler, so a test
  // moves a pause forward with scheduler.advance instead of waiting.
  SystemPauseManager pauses{{scheduler, notifications, clock, defaults, arduino}};
  ScreensaverModel screensaver{settings, scheduler, notifications};
  TemplateEditorScreenModel templateEditor{settings, defaults};
  AdminPanelModel adminPanel{router, defaults, {}};
  // The getter keeps answering the system language and the setter drops its argument, so a choice
  // made on the card changes nothing outside it.
  AdminLanguageCardModel languageCard{[] { return AppLanguage::system; }, [](AppLanguage) {}};
  IdleWatchdogCard watchdog;
  AdminSectionRig adminSections{settings, defaults, dir.filePath(QStringLiteral("Pictures"))};
  DiagnosticsRig diagnostics{settings, defaults};
  EventSelectionModel eventSelection{{settings, router, services, auth, scheduler, ValueSources::system(), {}, {}}};
  // Works in the same Pictures folder as the admin sections above and the video guestbook below,
  // so the three have to keep naming one path.
  GalleryManager galleryStore{dir.filePath(QStringLiteral("Pictures")), defaults, clock};
  CloudSyncManager cloud{nullptr};
  GalleryViewModel gallery{galleryStore, settings, cloud, scheduler, {}};
  PrintTracker tracker{defaults};
  MediaDetailModel mediaDetail{settings, cloud, tracker, scheduler, {}, false};
  ScriptedRecorder recorder;
  ScriptedMicrophone microphone;
  SequentialUuidSource uuids;
  // The lambda runs when the factory is asked for a visit, not while the fixture is constructed.
  // Each run makes a new view model over the same recorder, microphone and stores. The recorder is
  // passed twice because it fills two of the collaborator roles.
  VisitFactory videoMessages{[this] {
    return std::make_unique<VideoViewModel>(
        VideoViewModel::Collaborators{scheduler, settings, defaults, [] {}, recorder, recorder, microphone.microphone(),
                                      galleryStore, cloud, [](const QString&) {}, [] {}, uuids});
  }};
  // Unlike the video messages, the guestbook is given the Pictures path rather than the gallery
  // manager. Its empty callbacks keep sounds, navigation and the like out of these tests.
  VisitFactory videoGuestbooks{[this] {
    return std::make_unique<VideoGuestbookViewModel>(
        VideoGuestbookViewModel::Collaborators{scheduler,
                                               settings,
                                               defaults,
                                               [] {},
                                               recorder,
                                               recorder,
                                               {[](const QString&, bool) {}, [] {}},
                                               microphone.microphone(),
                                               [](const QString&) {},
                                               cloud,
                                               [](const QString&) {},
                                               dir.filePath(QStringLiteral("Pictures")),
                                               [] {},
                                               uuids});
  }};
  // The photo screen's sessions have their own suite; here the screen opens without one.
  PhotoSessions photoSessions{{}};
  canon::SimulatedCanonSdk canonBody;
  RecordingAlerts canonAlerts;
  RecordingWebcam canonWebcam;
  // The active event is read through a callback, so the manager sees the settings as they are at
  // each call and not as they were at construction. The callback that takes a duration returns at
  // once, so no real time passes in it.
  CanonCameraManager canon{{canonBody, scheduler, notifications, canonAlerts, canonWebcam,
                            [this] { return settings.activeEvent(); }, [](Scheduler::Duration) {}}};
  // Serves both publishers and, as a BackendClient, the print manager; it has to be declared
  // before all three.
  RecordingStorage storage;
  QNetworkAccessManager network;
  // The base address is on loopback, so a request built on it stays on this machine.
  InstagramPublisher graph{{scheduler, network, storage, QUrl(QStringLiteral("http://127.0.0.1:9")), dir.path()}};
  InstagramVideoPublisher instagram{{scheduler, storage, graph, dir.path()}};
  // The lambda spells out its return type because a deduced one would drop the reference and
  // return a RecordingStorage by value instead of this shared object.
  PrintManager printManager{settings, defaults, [this]() -> BackendClient& { return storage; },
                            dir.filePath(QStringLiteral("Prints")), QUrl(QStringLiteral("https://site.test"))};
  // Takes the print manager and the Instagram publisher by name, but only when a visit is made, by
  // which time every field exists.
  VisitFactory gifAnimations{[this] {
    return std::make_unique<GifViewModel>(GifViewModel::Collaborators{
        scheduler, settings, defaults, notifications, canon, [](std::function<void(const QImage&)>) {}, printManager,
        galleryStore, cloud, [](const QString&) {}, [] {}, [] {}, nullptr, instagram});
  }};
  // Here too the recorder fills two roles. The view model gets the rig's folder itself, not its
  // Pictures subfolder.
  VisitFactory boomerangs{[this] {
    return std::make_unique<BoomerangViewModel>(BoomerangViewModel::Collaborators{
        scheduler, settings, notifications, canon, recorder, recorder, [] {}, galleryStore, cloud,
        [](const QString&) {}, [] {}, nullptr, instagram, dir.path()});
  }};
};

}  // namespace lumora::test
