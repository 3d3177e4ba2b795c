/*
 * Loads the event selection screen in a real view at booth sizes and checks what is shown, what
 * can be touched and what a tap leads to. The fixture hands its objects to QML through the static
 * QmlInstances pointers, so they must be set before a screen is captured. Each test fills in
 * options whose afterLoad callback acts on the loaded view and whose inspect callback then checks
 * it; effects on the settings and the router are read there or once the capture returns. Each
 * capture must also end without a QML warning.
 */
#include "QmlInstances.h"
#include "home/EventSelectionModel.h"
#include "home/HomeRig.h"
#include "support/EndedSessionRig.h"
#include "support/FixedClock.h"
#include "support/ScreenTest.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The rig supplies the settings, router, scheduler and home model; the fixture adds an account
// without a session and the selection model. The tests change state either through taps or
// directly on the model the screen is bound to.
class EventSelectionViewScreenTest : public ::testing::Test, protected test::HomeRig {
 protected:
  void SetUp() override {
    // The pointers are static and keep the last test's values, so each test sets them again to its
    // own objects before any QML is loaded.
    QmlInstances::router = &router;
    QmlInstances::settings = &settings;
    QmlInstances::eventSelection = &model;
    QmlInstances::home = &home;
    // Every test starts from an empty list, which is also the whole setup of the empty screen's
    // test.
    settings.setAllEvents({});
  }

  BoothEvent event(const QString& id, const QString& name, QDate day) {
    BoothEvent e;
    e.id = id;
    e.name = name;
    e.date = Instant::fromDateTime(QDateTime(day, QTime(18, 0)));
    return e;
  }

  // No backend answers: the account is signed out until a test opens a session.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, keyring, settings};
  test::FixedClock clock{Instant::fromDateTime(QDateTime(QDate(2026, 12, 14), QTime(12, 40)))};
  // Declared last, since it is built from the account and the clock. The full-screen and quit
  // callbacks are left empty: the tests check that these two buttons are there but do not press
  // them.
  EventSelectionModel model{{settings, router, services, auth, scheduler, {clock, uuids}, {}, {}}};
};

// An empty text means that only visibility is checked, for items without a caption or whose
// wording depends on the locale. The name goes into the trace, so a failure in a long run of
// checks tells which item it was.
void expectShownWithText(QQuickItem* root, const char* name, const QString& text) {
  SCOPED_TRACE(name);
  EXPECT_TRUE(test::isShown(test::findItem(root, QString::fromLatin1(name))));
  if (!text.isEmpty()) {
    EXPECT_EQ(test::textOf(root, QString::fromLatin1(name)), text);
  }
}

// Holds only for an account without a session, as it expects the guest's name, and for an event
// selection screen whatever its list contains.
void expectHeader(QQuickItem* root) {
  expectShownWithText(root, "screenTitle", QStringLiteral("SÉLECTION DE L'ÉVÉNEMENT"));
  expectShownWithText(root, "connectedAsText", QStringLiteral("Connecté en tant que : Invité"));
  expectShownWithText(root, "settingsButton", QStringLiteral("Paramètres"));
  expectShownWithText(root, "fullScreenButton", QStringLiteral("Plein écran"));
  expectShownWithText(root, "signOutButton", QStringLiteral("Déconnexion"));
  expectShownWithText(root, "quitButton", QStringLiteral("Fermer l'app"));
  expectShownWithText(root, "createEventButton", {});
}

TEST_F(EventSelectionViewScreenTest, EmptyList) {
  test::ScreenOptions options;
  options.size = {1920, 1080};
  // Checks both sides of the switch: the message for an empty list shows while the grid and the
  // creation panel do not.
  options.inspect = [](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    expectHeader(root);
    expectShownWithText(root, "emptyEventsText", QStringLiteral("Aucun événement trouvé."));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("eventGrid"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("newEventPanel"))));
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                                    QStringLiteral("event-selection-empty"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(EventSelectionViewScreenTest, CardsInListOrderAndOpeningOne) {
  settings.setAllEvents({event("A", "Mariage de Léa et Hugo", QDate(2026, 6, 20)),
                         event("B", "Gala de l'école", QDate(2026, 12, 19)),
                         event("C", "Anniversaire Sarah", QDate(2027, 2, 3))});
  test::ScreenOptions options;
  options.size = {1920, 1080};
  options.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    expectHeader(root);
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("emptyEvents"))));
    // The number at the end of an item's name is the event's position in the list, so these names
    // also check the order of the cards.
    expectShownWithText(root, "eventName0", QStringLiteral("Mariage de Léa et Hugo"));
    expectShownWithText(root, "eventName2", QStringLiteral("Anniversaire Sarah"));
    expectShownWithText(root, "openEventButton1", {});
    expectShownWithText(root, "deleteEventButton1", {});
    EXPECT_TRUE(test::drawsOver(image, test::findItem(root, QStringLiteral("eventName1"))));
  };
  // Runs before inspect. The cards can still be inspected afterwards, because the view shows this
  // one QML file and does not follow the router to the home screen.
  options.afterLoad = [](QQuickView& view) { EXPECT_TRUE(test::tapItem(view, QStringLiteral("openEventButton1"))); };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                                    QStringLiteral("event-selection-list"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  // The second card opened the second event, so the button passes its own position to the model.
  EXPECT_EQ(settings.activeEvent().id, "B");
  EXPECT_EQ(router.currentMode(), AppRouter::AppMode::home);
}

TEST_F(EventSelectionViewScreenTest, CreationForm) {
  settings.setAllEvents({event("A", "Salon du mariage", QDate(2026, 6, 20))});
  test::ScreenOptions options;
  options.size = {1920, 1080};
  options.afterLoad = [this](QQuickView& view) {
    EXPECT_TRUE(test::tapItem(view, QStringLiteral("createEventButton")));
    // Set on the model rather than typed, so the field's text below shows that it follows the
    // model.
    model.setNewEventName(QStringLiteral("Soirée d'entreprise"));
    QTest::qWait(400);  // the form's fade-in
  };
  options.inspect = [](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    expectShownWithText(root, "newEventTitle", QStringLiteral("Nouvel Événement"));
    expectShownWithText(root, "newEventNameField", QStringLiteral("Soirée d'entreprise"));
    // Only its presence is checked here, as the wording of the date depends on the locale.
    expectShownWithText(root, "newEventDateText", {});
    expectShownWithText(root, "cancelNewEventButton", QStringLiteral("Annuler"));
    expectShownWithText(root, "createAndOpenButton", QStringLiteral("Créer et Ouvrir"));
    // The button is enabled because the name is not blank.
    EXPECT_TRUE(test::findItem(root, QStringLiteral("createAndOpenButton"))->isEnabled());
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                                    QStringLiteral("event-selection-form"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// A new event's day a few months ahead is a few taps away, and the event
// opens on the home screen every new event gets: the dock of its default
// modes, each big enough for a finger.
TEST_F(EventSelectionViewScreenTest, ANewEventOpensOnTheDefaultDock) {
  test::ScreenOptions options;
  options.size = {1920, 1080};
  options.afterLoad = [this](QQuickView& view) {
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("createEventButton")));
    QTest::qWait(400);  // the form's fade-in
    model.setNewEventName(QStringLiteral("Mariage de Camille"));
    // From the clock's December 14, 2026: two months on is February 14, 2027, a week more is the
    // 21st and a day more the 22nd, the date expected below.
    for (const char* step : {"nextMonthButton", "nextMonthButton", "nextWeekButton", "nextDayButton"})
      EXPECT_TRUE(test::fingerTapItem(view, QString::fromLatin1(step))) << step;
  };
  options.inspect = [](QQuickView& view, const QImage&) {
    // Formatted with the default locale, as the screen does, so the check holds on a machine set
    // to another language.
    EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("newEventDateText")),
              QLocale().toString(QDate(2027, 2, 22), QLocale::LongFormat));
    // Tapped only after the date was read, since creating the event closes the form that shows it.
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("createAndOpenButton")));
  };
  test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                              QStringLiteral("event-selection-new-event"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  // The home screen is worth drawing only if the new event was really opened, so a failure stops
  // the test here.
  ASSERT_EQ(router.currentMode(), AppRouter::AppMode::home);
  ASSERT_EQ(settings.activeEvent().name, QStringLiteral("Mariage de Camille"));

  test::ScreenOptions home;
  home.size = {1920, 1080};
  home.afterLoad = [this](QQuickView&) {
    // Runs the work that is due at once, without moving the time on; the dock's animation follows
    // real time and needs the wait after it.
    scheduler.advance(Scheduler::Duration(0));
    QTest::qWait(900);  // the dock's fade-in
  };
  home.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    for (const char* title : {"PHOTO", "GIF", "BOOMERANG", "GALERIE"}) {
      QQuickItem* face = test::findItem(root, QStringLiteral("dockFace:") + QString::fromUtf8(title));
      EXPECT_TRUE(test::isTouchable(face)) << title;
      EXPECT_TRUE(test::drawsOver(image, face)) << title;
    }
    // Video is not among the default modes, so its face must not be built at all, which is
    // stricter than being hidden.
    EXPECT_EQ(test::findItem(root, QStringLiteral("dockFace:VIDÉO")), nullptr);
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("lockscreenOverlay"))));
  };
  shot = test::captureScreen(QStringLiteral("home/HomeView.qml"), QStringLiteral("new-event-home"), home);
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(EventSelectionViewScreenTest, AdminCodePadBeforeTheSettings) {
  // The code belongs to the active event's configuration; without it the settings button would
  // lead straight to the admin screen.
  editConfig([](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); });
  test::ScreenOptions options;
  options.size = {1920, 1080};
  // Also used by both callbacks below, which capture it by reference; they run inside
  // captureScreen, while it is still in scope.
  const auto tapKeys = [](QQuickView& view, std::initializer_list<const char*> keys) {
    for (const char* key : keys) EXPECT_TRUE(test::fingerTapItem(view, QString::fromLatin1(key)));
  };
  options.afterLoad = [&](QQuickView& view) {
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("settingsButton")));
    QTest::qWait(100);
    EXPECT_NE(router.currentMode(), AppRouter::AppMode::admin);
    QQuickItem* refused = test::findItem(view.rootObject(), QStringLiteral("pinPadRefused"));
    EXPECT_FALSE(test::isShown(refused));
    // Four digits make a full entry, so the wrong code is refused at the fourth without a confirm
    // key.
    tapKeys(view, {"pinKey1", "pinKey3", "pinKey5", "pinKey7"});
    test::drawn(view);
    EXPECT_TRUE(test::isShown(refused));
    EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("pinPadRefused")), QStringLiteral("Code incorrect"));
    // The pad clears on the hand-moved scheduler, so no real waiting is needed, and the digits
    // that follow start a new entry.
    scheduler.advance(PinPadModel::wrongEntryClearedAfter);
    EXPECT_EQ(model.adminPad()->entryLength(), 0) << "the pad clears";
    EXPECT_NE(router.currentMode(), AppRouter::AppMode::admin);
    // Half of the right code on purpose: the screen is captured with the pad open and partly
    // filled, and inspect types the rest.
    tapKeys(view, {"pinKey2", "pinKey4"});
    test::drawn(view);
    EXPECT_FALSE(test::isShown(refused)) << "the next try starts";
  };
  options.inspect = [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("adminCodePad"))));
    EXPECT_EQ(test::textOf(root, QStringLiteral("pinPadTitle")), QStringLiteral("Accès Administrateur"));
    // Shown with only two digits typed, so the dots do not wait for the entry to reach them.
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("pinDot3"))));
    // Completes 2468 after the 2 and 4 typed in afterLoad. The pad must have kept them through the
    // capture for the admin screen to open.
    tapKeys(view, {"pinKey6", "pinKey8"});
    EXPECT_EQ(router.currentMode(), AppRouter::AppMode::admin);
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                                    QStringLiteral("event-selection-admin-code"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// Every control lies inside the window and is big enough for a finger, on the
// booth's landscape, small and portrait screens; the dates speak the
// interface's language.
TEST_F(EventSelectionViewScreenTest, ControlsFitEveryScreen) {
  settings.setAllEvents({event(QStringLiteral("A"), QStringLiteral("Mon Premier Événement"), QDate(2026, 12, 14)),
                         event(QStringLiteral("B"), QStringLiteral("Gala"), QDate(2027, 1, 9))});
  // Each size is captured twice, first with the list and then with the creation form. The options
  // are reused, so the second capture replaces inspect and adds afterLoad.
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    test::ScreenOptions options;
    options.size = size;
    options.inspect = [](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      for (const char* name : {"settingsButton", "fullScreenButton", "signOutButton", "quitButton", "createEventButton",
                               "deleteEventButton0", "openEventButton0", "deleteEventButton1", "openEventButton1"})
        EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(name)))) << name;
      QQuickItem* title = test::findItem(root, QStringLiteral("eventName0"));
      // A failed ASSERT leaves only this callback, not the test: it spares the next line a hidden
      // title, and the capture and the form's checks still run.
      ASSERT_TRUE(test::isShown(title));
      // QML's Text sets this property when it had to cut the text, which its text property alone
      // would not reveal.
      EXPECT_FALSE(title->property("truncated").toBool()) << "a long name shows whole, on two lines if need be";
    };
    // The size is part of the picture's name, so the three sizes do not share one.
    test::ScreenShot shot =
        test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                            QStringLiteral("event-selection-%1x%2").arg(size.width()).arg(size.height()), options);
    EXPECT_EQ(shot.warnings, QStringList{});

    // Opens the form on the model instead of tapping, as this test is about the layout and not the
    // way there.
    options.afterLoad = [this](QQuickView&) {
      model.openNewEventForm();
      model.setNewEventName(QStringLiteral("Gala"));
      QTest::qWait(400);  // the form's fade-in
    };
    options.inspect = [](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      for (const char* name :
           {"newEventNameField", "previousDayButton", "previousWeekButton", "previousMonthButton", "nextDayButton",
            "nextWeekButton", "nextMonthButton", "cancelNewEventButton", "createAndOpenButton"})
        EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(name)))) << name;
    };
    shot =
        test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                            QStringLiteral("event-selection-form-%1x%2").arg(size.width()).arg(size.height()), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

// With the active event's code set, no card action runs before the code:
// neither opening another event (whose gear may have no code) nor deleting.
TEST_F(EventSelectionViewScreenTest, CardActionsAskTheAdminCode) {
  // The guarded event is both in the list and active; the second one has no code, so opening it
  // would leave the booth without a guard.
  BoothEvent guarded = event(QStringLiteral("A"), QStringLiteral("Salon"), QDate(2026, 12, 14));
  guarded.config.adminPinCode = QStringLiteral("2468");
  settings.setAllEvents({guarded, event(QStringLiteral("B"), QStringLiteral("Gala"), QDate(2027, 1, 9))});
  settings.setActiveEvent(guarded);
  test::ScreenOptions options;
  options.size = {1920, 1080};
  options.inspect = [this](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    for (const char* button : {"openEventButton1", "deleteEventButton1"}) {
      SCOPED_TRACE(button);
      EXPECT_TRUE(test::fingerTapItem(view, QString::fromLatin1(button)));
      QTest::qWait(100);
      EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("adminCodePad"))));
      // Neither action has run while the pad waits: opening would make B the active event, and
      // deleting would leave one event in the list.
      EXPECT_EQ(settings.activeEvent().id, QStringLiteral("A"));
      EXPECT_EQ(settings.allEvents().size(), 2);
      // Cancelling takes the pad off the screen and drops the waiting action, so the second button
      // starts from the same state as the first.
      EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("pinKeyCancel")));
      QTest::qWait(100);
    }
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                                    QStringLiteral("event-selection-guarded"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// After the backend ended the account's session, the header says so with the
// account's address at every size, and "Se reconnecter" brings the sign-in
// screen, the waiting photos kept for the next sign-in.
TEST_F(EventSelectionViewScreenTest, AnEndedSessionIsSaidWithSigningInAgain) {
  // Brings its own account manager, already in the ended state, on the same stores as the fixture;
  // the assertion makes sure of that state before anything is drawn.
  test::EndedSessionRig ended{defaults, settings};
  ASSERT_TRUE(ended.auth.sessionEnded());
  // The fixture's model is bound to an account that never had a session, so a second model is
  // built on the ended one.
  EventSelectionModel endedModel{{settings, router, services, ended.auth, scheduler, {clock, uuids}, {}, {}}};
  // Swapped before the first capture, as QML takes the model from here; SetUp points it back at
  // the fixture's model for the next test.
  QmlInstances::eventSelection = &endedModel;
  settings.setAllEvents({event(QStringLiteral("A"), QStringLiteral("Mon Premier Événement"), QDate(2026, 12, 14))});
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    test::ScreenOptions options;
    options.size = size;
    options.inspect = [](QQuickView& view, const QImage& image) {
      QQuickItem* root = view.rootObject();
      expectShownWithText(root, "connectedAsText",
                          QStringLiteral("Session du compte terminée (ana@booth.test) : les photos attendent une "
                                         "nouvelle connexion"));
      QQuickItem* said = test::findItem(root, QStringLiteral("connectedAsText"));
      EXPECT_TRUE(test::drawsOver(image, said));
      // Measures the laid-out text rather than the item, whose own width says nothing about how
      // far its words reach. The right end is mapped to the scene, so the item's position counts
      // too.
      EXPECT_LE(said->mapToScene(QPointF(said->property("contentWidth").toReal(), 0)).x(), root->width())
          << "the whole sentence shows";
      expectShownWithText(root, "signInAgainButton", QStringLiteral("Se reconnecter"));
      // The longer sentence takes room in the header, so the buttons around it are checked again
      // at each size.
      for (const char* name : {"signInAgainButton", "signOutButton", "settingsButton", "openEventButton0"})
        EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(name)))) << name;
    };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("home/EventSelectionView.qml"),
        QStringLiteral("event-selection-session-ended-%1x%2").arg(size.width()).arg(size.height()), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }

  // The tap has a capture of its own, after all the sizes, because it ends the very state that
  // they show.
  test::ScreenOptions options;
  options.size = {1280, 800};
  options.afterLoad = [](QQuickView& view) {
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("signInAgainButton")));
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/EventSelectionView.qml"),
                                                    QStringLiteral("event-selection-sign-in-again"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_FALSE(ended.auth.isAuthenticated()) << "the sign-in screen";
  // This was asserted true at the start of the test, so it is the tap that cleared it.
  EXPECT_FALSE(ended.auth.sessionEnded());
}

}  // namespace
}  // namespace lumora
