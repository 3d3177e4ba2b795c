/*
 * Drives the event selection model without any QML and checks what it does to the settings, the
 * router, the booth services and the account. The fixture writes settings signals, mode changes
 * and service calls into one list, so a test can compare a whole action with an ordered sequence.
 * Time, ids and delays come from a fixed clock, a counting id source and a scheduler moved by
 * hand, which makes dates and ids exact. Actions guarded by an admin code are completed by typing
 * digits into the model's own pad.
 */
#include "home/EventSelectionModel.h"

#include "shell/FullScreenExit.h"
#include "app/ShellRig.h"
#include "support/FixedClock.h"
#include "support/SequentialUuidSource.h"
#include "cloud/OfflineCredentialCache.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using AppMode = AppRouter::AppMode;

// The rig brings the settings, router, services and scheduler; the fixture adds the account, the
// clock, the ids and the model under test. Tests prepare their state first, then drop what that
// recorded with takeCalls, so that only the action's own effects are compared.
class EventSelectionModelTest : public ::testing::Test, protected test::ShellRig {
 protected:
  void SetUp() override {
    // The flag is static and outlives a test, so a full-screen exit announced in one test would
    // otherwise show in the next.
    FullScreenExit::isIntentional = false;
    // Signals go into the same list as the service calls: a separate list for each would lose the
    // order between them, which the tests check.
    QObject::connect(&settings, &AppSettings::allEventsChanged, [this] { services.calls << "allEvents"; });
    QObject::connect(&settings, &AppSettings::activeEventChanged,
                     [this] { services.calls << "activeEvent(" + settings.activeEvent().name + ")"; });
    QObject::connect(&router, &AppRouter::currentModeChanged, [this] {
      services.calls << QStringLiteral("navigate(%1)").arg(int(router.currentMode()));
    });
  }
  // Empties the list as it returns it, so each call reports only what happened since the one
  // before.
  QStringList takeCalls() { return std::exchange(services.calls, {}); }
  // The pad takes one digit at a time and has no confirm step here: the last digit of the code
  // settles the entry.
  void type(const QString& digits) {
    for (const QChar digit : digits) model.adminPad()->addDigit(QString(digit));
  }

  BoothEvent event(const QString& id, const QString& name) {
    BoothEvent e;
    e.id = id;
    e.name = name;
    e.date = Instant::fromDateTime(QDateTime(QDate(2026, 6, 20), QTime(15, 0)));
    return e;
  }
  // Reads the names from the cards the model exposes, not from the settings, so it also shows that
  // the model's list followed a change.
  QStringList names() const {
    QStringList out;
    for (const QVariant& card : model.events()) out << card.toMap().value("name").toString();
    return out;
  }

  // No backend answers: the account is signed out until a test opens a session.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  // Shared by the account manager and the test that saves offline credentials itself, so that both
  // work with the same count.
  static constexpr int cacheIterations = 10;
  AuthManager auth{defaults, backend, keyring, settings, AuthOptions{{}, cacheIterations}};
  test::FixedClock clock{Instant::fromDateTime(QDateTime(QDate(2026, 12, 14), QTime(12, 40)))};
  test::SequentialUuidSource uuids;
  bool fullScreen = true;
  int quits = 0;
  // Declared last because it is built from the account, the clock and the ids above it, and so is
  // destroyed before them. The first callback flips the window state and returns the new one; the
  // second only counts, so a test can quit without ending the process.
  EventSelectionModel model{{settings, router, services, auth, scheduler, {clock, uuids},
                             [this] { return fullScreen = !fullScreen; }, [this] { ++quits; }}};
};

// Must keep the format written by the mode listener in SetUp, since it is compared with those
// entries as text.
const QString navigateHome = QStringLiteral("navigate(%1)").arg(int(AppMode::home));
const QString navigateAdmin = QStringLiteral("navigate(%1)").arg(int(AppMode::admin));

TEST_F(EventSelectionModelTest, CreatingAnEventStoresItMakesItActivePublishesItThenOpensIt) {
  settings.setAllEvents({event("A", "Salon")});
  // Drops the entry left by filling the list, which would otherwise show up in the first check for
  // an empty list.
  takeCalls();
  model.openNewEventForm();
  model.setNewEventDate(QDate(2027, 5, 8));
  // Both an empty name and one made of spaces, a newline and a tab count as blank; createEvent is
  // called anyway, since it must hold by itself and not rely on a disabled button.
  for (const QString& blank : {QString(), QStringLiteral("  \n\t ")}) {
    model.setNewEventName(blank);
    EXPECT_FALSE(model.canCreate());
    model.createEvent();
    EXPECT_TRUE(takeCalls().isEmpty()) << "a blank name creates nothing";
  }
  model.setNewEventName(QStringLiteral("  Mariage de Léa\n"));
  ASSERT_TRUE(model.canCreate());
  model.createEvent();

  const BoothEvent created = settings.allEvents().last();
  EXPECT_EQ(created.name, "Mariage de Léa");
  // The event takes the first id of the source; the ids inside its configuration come after it.
  EXPECT_EQ(created.id, "00000000-0000-0000-0000-000000000001");
  EXPECT_EQ(created.date.toDateTime().toLocalTime(), QDateTime(QDate(2027, 5, 8), QTime(12, 40)))
      << "the chosen day at the moment the form opened";
  const QString folder = created.safeFolderName();
  // The order matters: the event is in the list before it becomes active, its folder is set before
  // it is published, and the screen changes last, when everything is ready for it.
  EXPECT_EQ(takeCalls(), (QStringList{"allEvents", "activeEvent(Mariage de Léa)", "setGalleryFolder(" + folder + ")",
                                      "syncEvent(" + created.id + ",Mariage de Léa," + folder + ")", navigateHome}));
  EXPECT_EQ(names(), (QStringList{"Salon", "Mariage de Léa"}));
  EXPECT_FALSE(model.showingNewEventForm());
}

// A new event runs as every new event does: its modes on, its two print
// designs, its countdowns and limits, not the empty configuration.
TEST_F(EventSelectionModelTest, ACreatedEventHasTheDefaultConfiguration) {
  model.openNewEventForm();
  model.setNewEventName(QStringLiteral("Gala"));
  model.createEvent();

  // The same sources, past the event's own id, give the same template ids.
  test::SequentialUuidSource defaultUuids;
  // The event itself used up the first id, so one is skipped here; without this the design ids
  // would be off by one and the configurations would differ.
  defaultUuids.next();
  const EventConfig defaults = EventConfig::makeDefault({clock, defaultUuids});
  // Guards the comparison below: two empty configurations would also be equal and prove nothing.
  ASSERT_TRUE(defaults.isPhotoEnabled && defaults.isGifEnabled && defaults.isBoomerangEnabled);
  ASSERT_EQ(defaults.designs.size(), 2);
  const EventConfig& created = settings.allEvents().last().config;
  EXPECT_EQ(created, defaults);
  EXPECT_EQ(settings.activeEvent().config, defaults) << "the booth runs it as created";
}

TEST_F(EventSelectionModelTest, TheDateStepsByDayWeekAndMonth) {
  struct Case {
    const char* what;
    QDate from;
    void (EventSelectionModel::*shift)(int);
    int count;
    QDate to;
  };
  const Case cases[] = {
      {"a day back across the year", QDate(2027, 1, 1), &EventSelectionModel::shiftNewEventDays, -1,
       QDate(2026, 12, 31)},
      {"a week on across the year", QDate(2026, 12, 28), &EventSelectionModel::shiftNewEventWeeks, 1,
       QDate(2027, 1, 4)},
      {"a week back", QDate(2027, 3, 3), &EventSelectionModel::shiftNewEventWeeks, -1, QDate(2027, 2, 24)},
      {"three months on in three taps", QDate(2026, 12, 14), &EventSelectionModel::shiftNewEventMonths, 3,
       QDate(2027, 3, 14)},
      {"January 31 a month on is February's last day", QDate(2027, 1, 31), &EventSelectionModel::shiftNewEventMonths, 1,
       QDate(2027, 2, 28)},
      {"in a leap year too", QDate(2028, 1, 31), &EventSelectionModel::shiftNewEventMonths, 1, QDate(2028, 2, 29)},
      {"March 31 a month back", QDate(2027, 3, 31), &EventSelectionModel::shiftNewEventMonths, -1, QDate(2027, 2, 28)},
      {"August 31 a month on", QDate(2027, 8, 31), &EventSelectionModel::shiftNewEventMonths, 1, QDate(2027, 9, 30)},
  };
  model.openNewEventForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the spy exists, so the count below holds the shift's signal alone. The shift
    // passes its whole count in one call, so three months also give a single change.
    model.setNewEventDate(c.from);
    QSignalSpy changed(&model, &EventSelectionModel::newEventDateChanged);
    (model.*c.shift)(c.count);
    // A month shift keeps the day where it can and otherwise falls to the month's last: January
    // 31, 2027 becomes February 28, and August 31 becomes September 30.
    EXPECT_EQ(model.newEventDate(), c.to);
    EXPECT_EQ(changed.count(), 1);
  }
  model.setNewEventName(QStringLiteral("Bal"));
  model.createEvent();
  // The form still holds the last case's result, September 30, 2027; stepping changes the day
  // only, and the time stays at the clock's 12:40.
  EXPECT_EQ(settings.activeEvent().date.toDateTime().toLocalTime(), QDateTime(QDate(2027, 9, 30), QTime(12, 40)))
      << "the stepped day at the moment the form opened";
}

TEST_F(EventSelectionModelTest, TwoEventsOfOneNameStayApartInListAndFolder) {
  // Starts from an empty list so that the size below counts just the two created events.
  settings.setAllEvents({});
  for (int i = 0; i < 2; ++i) {
    model.openNewEventForm();
    model.setNewEventName(QStringLiteral("Gala"));
    model.createEvent();
  }
  ASSERT_EQ(settings.allEvents().size(), 2);
  EXPECT_NE(settings.allEvents()[0].id, settings.allEvents()[1].id);
  for (const BoothEvent& e : settings.allEvents())
    EXPECT_TRUE(e.safeFolderName().endsWith("_" + QString(e.id).remove('-').left(6))) << e.safeFolderName().toStdString();
}

TEST_F(EventSelectionModelTest, OpeningAnEventActivatesItSetsItsFolderAndGoesHomeWithoutTouchingTheList) {
  settings.setAllEvents({event("A", "Salon"), event("B", "Gala")});
  takeCalls();
  model.openEvent(1);
  // The list signal and the publishing call are absent: opening an event that exists changes
  // neither the list nor what was published.
  EXPECT_EQ(takeCalls(), (QStringList{"activeEvent(Gala)",
                                      "setGalleryFolder(" + settings.allEvents()[1].safeFolderName() + ")",
                                      navigateHome}));
  EXPECT_EQ(names(), (QStringList{"Salon", "Gala"}));
}

TEST_F(EventSelectionModelTest, DeletingRemovesEveryEntryOfThatIdAndNothingElse) {
  settings.setAllEvents({event("A", "Salon"), event("B", "Gala"), event("A", "Salon bis"), event("C", "Bal")});
  settings.setActiveEvent(settings.allEvents()[0]);
  takeCalls();
  // The argument is a position, not an id. Position 2 is \"Salon bis\" with id A, so the entry at
  // 0 goes as well, and both leave in one change of the list.
  model.deleteEvent(2);
  EXPECT_EQ(names(), (QStringList{"Gala", "Bal"}));
  EXPECT_EQ(takeCalls(), QStringList{"allEvents"}) << "no navigation, the active event stays";
  // The active event is held apart from the list, so it survives the removal of its own entry.
  EXPECT_EQ(settings.activeEvent().id, "A");
  // Past the end of a list of two, which must leave it as it is.
  model.deleteEvent(7);
  EXPECT_EQ(names(), (QStringList{"Gala", "Bal"}));
}

TEST_F(EventSelectionModelTest, ClosingAndReopeningTheFormShowsAnEmptyNameAndToday) {
  model.openNewEventForm();
  model.setNewEventName(QStringLiteral("Gala"));
  model.setNewEventDate(QDate(2027, 1, 1));
  model.closeNewEventForm();
  // Closing leaves the typed name in place; it is the next opening that resets the form, so
  // nothing may take a closed form for an empty one.
  EXPECT_EQ(model.newEventName(), "Gala");
  model.openNewEventForm();
  EXPECT_EQ(model.newEventName(), QString());
  EXPECT_EQ(model.newEventDate(), QDate(2026, 12, 14));
}

TEST_F(EventSelectionModelTest, HeaderActionsAskTheAdminCodeWhenOneIsSet) {
  struct Case {
    const char* what;
    void (EventSelectionModel::*press)();
    // Tells whether the action took effect; it must be false before the right code and true after
    // it.
    std::function<bool()> ran;
  };
  const Case cases[] = {
      {"settings", &EventSelectionModel::openSettings,
       [this] { return router.isAdmin() && router.currentMode() == AppMode::admin; }},
      {"full screen", &EventSelectionModel::toggleFullScreen, [this] { return !fullScreen; }},
      {"quit", &EventSelectionModel::quitApp, [this] { return quits == 1; }},
  };
  // Set on the active event's configuration, which is where the model looks for the code.
  editConfig([](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (model.*c.press)();
    EXPECT_TRUE(model.askingAdminCode());
    EXPECT_FALSE(c.ran());
    type(QStringLiteral("1234"));
    EXPECT_TRUE(model.askingAdminCode()) << "a wrong code leaves the pad open";
    EXPECT_FALSE(c.ran());
    // The refused digits stay in the pad until this delay has passed, so the right code is typed
    // only afterwards.
    scheduler.advance(PinPadModel::wrongEntryClearedAfter);
    type(QStringLiteral("2468"));
    EXPECT_FALSE(model.askingAdminCode());
    EXPECT_TRUE(c.ran());
  }
  model.quitApp();
  // Cancelling must also forget the waiting action: a right code typed later would otherwise quit
  // a second time.
  model.adminPad()->cancel();
  EXPECT_FALSE(model.askingAdminCode());
  type(QStringLiteral("2468"));
  EXPECT_EQ(quits, 1) << "nothing waits after a cancel";
  EXPECT_EQ(quits, 1);
}

// Guests can reach this screen: with the active event's code set, no event
// action can swap in an event without one (and its open gear) behind it.
TEST_F(EventSelectionModelTest, EventActionsAskTheAdminCodeWhenOneIsSet) {
  struct Case {
    const char* what;
    std::function<void()> press;
    std::function<bool()> ran;
  };
  const Case cases[] = {
      {"open", [this] { model.openEvent(1); }, [this] { return settings.activeEvent().id == "B"; }},
      {"delete", [this] { model.deleteEvent(2); }, [this] { return names() == QStringList{"Salon", "Gala"}; }},
      {"create",
       [this] {
         model.openNewEventForm();
         model.setNewEventName(QStringLiteral("Bal"));
         model.createEvent();
       },
       [this] { return settings.activeEvent().name == "Bal" && !model.showingNewEventForm(); }},
  };
  // Run before each case, because a completed one changes the active event or the list, and the
  // next would then start without a code.
  const auto guardedEventActive = [this] {
    BoothEvent guarded = event("A", "Salon");
    guarded.config.adminPinCode = QStringLiteral("2468");
    settings.setAllEvents({guarded, event("B", "Gala"), event("C", "Perdu")});
    settings.setActiveEvent(guarded);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    guardedEventActive();
    c.press();
    EXPECT_TRUE(model.askingAdminCode());
    EXPECT_FALSE(c.ran());
    type(QStringLiteral("1357"));
    scheduler.advance(PinPadModel::wrongEntryClearedAfter);
    EXPECT_FALSE(c.ran()) << "a wrong code does nothing";
    type(QStringLiteral("2468"));
    EXPECT_FALSE(model.askingAdminCode());
    EXPECT_TRUE(c.ran());
    // Leaves no open form behind for the next case or the final check; the open and delete cases
    // never opened one.
    model.closeNewEventForm();
  }
  guardedEventActive();
  model.openEvent(1);
  model.adminPad()->cancel();
  type(QStringLiteral("2468"));
  EXPECT_EQ(settings.activeEvent().id, "A") << "nothing waits after a cancel";
}

TEST_F(EventSelectionModelTest, WithoutAnAdminCodeHeaderActionsRunAtOnce) {
  model.openSettings();
  EXPECT_FALSE(model.askingAdminCode());
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.currentMode(), AppMode::admin);
}

TEST_F(EventSelectionModelTest, FullScreenAnnouncesTheExitAndReenteringClearsTheAnnouncement) {
  // The fixture starts in full screen, so the first toggle is the exit and the second the return.
  model.toggleFullScreen();
  EXPECT_FALSE(fullScreen);
  EXPECT_TRUE(FullScreenExit::isIntentional) << "the kiosk leaves this exit alone";
  model.toggleFullScreen();
  EXPECT_TRUE(fullScreen);
  EXPECT_FALSE(FullScreenExit::isIntentional) << "a later unannounced exit is restored again";
}

TEST_F(EventSelectionModelTest, SigningOutEndsTheSession) {
  auth.loginAsGuest();
  model.signOut();
  EXPECT_FALSE(auth.isAuthenticated());
  // Without a session the header names the guest, just as it does before any sign-in.
  EXPECT_EQ(model.connectedAs(), "Connecté en tant que : Invité");
}

// The header names the account the booth is signed in to, and follows a
// sign-in made while the screen shows.
TEST_F(EventSelectionModelTest, TheHeaderNamesTheSignedInAccount) {
  EXPECT_EQ(model.connectedAs(), "Connecté en tant que : Invité");
  // Unreachable backend, cached credentials: the offline sign-in opens the session.
  OfflineCredentialCache(keyring, defaults, cacheIterations).save("ana@booth.test", "Secret-2026");
  QSignalSpy changed(&model, &EventSelectionModel::connectedAsChanged);
  auth.login("ana@booth.test", "Secret-2026");
  // The attempt on the backend has to fail before the cache is tried, and that needs a running
  // event loop, so the test waits for the loading state to end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isLoading(); }, 20000));
  ASSERT_TRUE(auth.isAuthenticated());
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(model.connectedAs(), "Connecté en tant que : ana@booth.test");
}

}  // namespace
}  // namespace lumora
