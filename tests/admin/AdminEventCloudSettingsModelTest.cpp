/*
 * Takes the event cloud section through uploads, imports, clashes with local events, deletions and
 * its storage lines. Two managers work on one backend: the office one publishes bundles, and the
 * library one lists them for the model, which sees a new bundle only after a refresh. Network
 * answers are awaited on the real event loop, while the message timers move only when the test
 * advances the virtual scheduler. Imports and deletions are asynchronous, so tests wait for a
 * feedback line, an error or the clash alert before they check the outcome.
 */
#include "admin/AdminEventCloudSettingsModel.h"

#include "support/BackendRig.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Gives an event on the chosen day of June 2026 at 18:00 UTC with a default config, so a test sets
// just the config fields it is about.
BoothEvent makeEvent(const QString& id, const QString& name, int day) {
  return BoothEvent{id, name, Instant::fromDateTime(QDateTime(QDate(2026, 6, day), QTime(18, 0), Qt::UTC)),
                    EventConfig{}};
}

const BoothEvent gala = makeEvent(QStringLiteral("11111111-2222-4333-8444-555555555555"), QStringLiteral("Gala"), 5);
const BoothEvent fair = makeEvent(QStringLiteral("22222222-3333-4444-8555-666666666666"), QStringLiteral("Salon"), 6);
const BoothEvent prom = makeEvent(QStringLiteral("33333333-4444-4555-8666-777777777777"), QStringLiteral("Bal"), 7);

// The section on a booth, the office's library publishing beside it, both
// signed in to the development backend; the message timers in virtual time.
class AdminEventCloudSettingsModelTest : public ::testing::Test, protected test::BackendRig {
 protected:
  // The sign-ins are here and not in a constructor because ASSERT macros return from the function,
  // which a constructor does not allow.
  void SetUp() override {
    ASSERT_EQ(signIn(*officeClient), std::nullopt);
    ASSERT_EQ(signIn(*boothClient), std::nullopt);
    // Qt's standard data locations on Linux follow this variable, so data kept there lands in the
    // temporary folder.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    settings.setAllEvents({gala});
    settings.setActiveEvent(gala);
    library.checkAvailability();
    // Waits for the first listing to end as well, so that a later wait on isSyncing() cannot
    // mistake it for its own refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.isAvailable() && !model.isSyncing(); }, 20000));
  }
  // The environment belongs to the whole process, so the old value has to come back before another
  // test runs.
  void TearDown() override { qputenv("XDG_DATA_HOME", previousDataHome); }

  void publishFromOffice(const BoothEvent& event) {
    // The outer optional stays empty until the callback has run; the inner one is empty on success
    // and otherwise holds the failure.
    std::optional<std::optional<EventCloudManager::Failure>> outcome;
    office.upload(event, [&](const auto& failure) { outcome = failure; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
    ASSERT_FALSE(outcome->has_value());
    // The upload went through the office manager, so the library has to list the cloud again
    // before the model can show the bundle.
    library.refreshCloudEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !library.isSyncing(); }, 20000));
  }
  bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }
  // Every stored event file with its path, as the disk holds them once the turn's writes are done.
  QByteArray storedEvents() {
    // Pushes pending settings to disk first, or the dump could miss the latest change.
    defaults.sync();
    QStringList paths;
    QDirIterator files(QFileInfo(defaults.filePath()).absolutePath() + QStringLiteral("/events"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) paths.append(files.next());
    // The directory iterator promises no order; sorting makes two dumps comparable byte for byte.
    paths.sort();
    QByteArray stored;
    for (const QString& path : paths) {
      QFile file(path);
      stored += path.toUtf8() + '\n' + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()) + '\n';
    }
    return stored;
  }
  // Keeps the order of the settings, which lets tests check that an import was appended at the
  // end.
  QStringList localNames() const {
    QStringList names;
    for (const BoothEvent& event : settings.allEvents()) names << event.name;
    return names;
  }
  // Reads the backend's table directly, so it shows what was really stored there whatever the
  // model says.
  QStringList bundleIDs() const {
    QStringList ids;
    for (const auto& row : store.rows(QStringLiteral("event_bundles"))) ids << row.values.value(u"event_id").toString();
    ids.sort();
    return ids;
  }

  QTemporaryDir dir;
  // Captured while the members are built, before SetUp() replaces the variable.
  QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  std::unique_ptr<BackendClient> officeClient = makeClient();
  std::unique_ptr<BackendClient> boothClient = makeClient();
  // Both managers read this through their lambdas at the time of the call, so resetting it signs
  // them out without rebuilding anything.
  std::optional<QString> account = userID.toUpper();
  EventCloudManager office{*officeClient, [this] { return account; }, dir.path()};
  EventCloudManager library{*boothClient, [this] { return account; }, dir.path()};
  test::VirtualScheduler scheduler;
  test::SequentialUuidSource uuids;
  // Last, because it is built from the library, settings, scheduler and id source above, and must
  // be destroyed before them.
  AdminEventCloudSettingsModel model{{library, settings, scheduler, uuids}};
};

TEST(AdminEventCloudStorageTest, ByteCountsReadInPowersOf1024WithAPoint) {
  // A default QLocale copies the current default, kept here so it can be restored at the end.
  const QLocale previous;
  // German writes a decimal comma, so a text formatted with the default locale would fail the
  // cases below.
  QLocale::setDefault(QLocale(QLocale::German));
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 KB"},
      {1, "0.0 KB"},
      {1536, "1.5 KB"},
      {1048575, "1024.0 KB"},  // compared before rounding
      {1048576, "1.00 MB"},
      {104857600, "100.00 MB"},
      {qint64(1) << 30, "1.00 GB"},
      {qint64(1) << 40, "1024.00 GB"},
  };
  // The unit is chosen from the raw byte count: 1048575 / 1024 is 1023.999, which stays in KB and
  // rounds to 1024.0. GB is the largest unit, so 2^40 bytes read as 1024.00 GB, and zero alone has
  // no decimals.
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(AdminEventCloudSettingsModel::formattedStorage(bytes), QString::fromLatin1(text)) << bytes;
  QLocale::setDefault(previous);
}

// The event in the middle of three cannot be sent: the first must arrive, the second must give the
// error, and the third must not be tried.
TEST_F(AdminEventCloudSettingsModelTest, UploadAllStopsAtTheFirstFailure) {
  BoothEvent tooLarge = fair;
  const QString path = dir.filePath(QStringLiteral("LumoraApp/MonitorAssets/huge.mp4"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile huge(path);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // One byte over the limit, the smallest size that is refused.
  ASSERT_TRUE(huge.resize(EventCloudManager::maxAssetBytes + 1));  // sparse: nothing written
  huge.close();
  tooLarge.config.customScreensaverPath = path;
  settings.setAllEvents({gala, tooLarge, prom});
  ASSERT_TRUE(model.canUploadAll());
  EXPECT_EQ(model.uploadAllTitle(), QStringLiteral("Tout (3 événements)"));

  model.uploadAll();
  ASSERT_TRUE(waitFor([&] { return !model.errorMsg().isEmpty(); }));
  EXPECT_EQ(model.errorMsg(), QStringLiteral("Le fichier « huge.mp4 » dépasse 100 Mo et ne peut pas être envoyé."));
  EXPECT_EQ(model.feedback(), QString());
  QTest::qWait(300);  // room for a third upload that must not start
  // Gala was sent before the failure and stays in the cloud: the uploads already done are not
  // undone.
  EXPECT_EQ(bundleIDs(), QStringList{gala.id});
}

// Covers the import of an id the booth does not have: no question is asked, the event goes to the
// end of the list, and the booth keeps running the one it had.
TEST_F(AdminEventCloudSettingsModelTest, ANewBundleIsAppendedWithoutBecomingActive) {
  publishFromOffice(fair);
  ASSERT_EQ(model.cloudRows().size(), 1);
  EXPECT_FALSE(model.cloudRows()[0].toMap().value(QStringLiteral("existsLocally")).toBool());
  EXPECT_EQ(model.cloudRows()[0].toMap().value(QStringLiteral("contentsText")).toString(),
            QStringLiteral("Config uniquement"));

  model.importBundle(fair.id);
  ASSERT_TRUE(waitFor([&] { return !model.feedback().isEmpty(); }));
  EXPECT_EQ(localNames(), (QStringList{QStringLiteral("Gala"), QStringLiteral("Salon")}));
  EXPECT_EQ(settings.activeEvent().id, gala.id);
  EXPECT_EQ(model.feedback(), QStringLiteral("\"Salon\" importé avec succès."));
  // The listing was not refreshed by the test; the row follows the local events by itself.
  EXPECT_TRUE(model.cloudRows()[0].toMap().value(QStringLiteral("existsLocally")).toBool());
}

TEST_F(AdminEventCloudSettingsModelTest, AClashIsAnsweredEachWay) {
  BoothEvent published = gala;
  published.name = QStringLiteral("Gala (bureau)");
  // The cloud version says 9 and the local one will say 4, so the countdown tells which config the
  // active event ended up with.
  published.config.firstPhotoCountdown = 9;
  publishFromOffice(published);
  BoothEvent localGala = gala;
  localGala.config.firstPhotoCountdown = 4;

  // One way of answering the alert, with the local names, active countdown and feedback it must
  // leave behind.
  struct Case {
    const char* answer;
    std::function<void()> choose;
    QStringList names;
    int activeCountdown;
    QString feedback;
  };
  const Case cases[] = {
      {"replace",
       [&] { model.replaceExisting(); },
       {QStringLiteral("Gala (bureau)")},
       9,
       QStringLiteral("\"Gala (bureau)\" remplacé avec succès.")},
      {"copy",
       [&] { model.importAsCopy(); },
       {QStringLiteral("Gala"), QStringLiteral("Gala (bureau) (copie)")},
       4,
       QStringLiteral("\"Gala (bureau) (copie)\" importé comme nouvelle copie.")},
      {"cancel", [&] { model.cancelConflict(); }, {QStringLiteral("Gala")}, 4, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The local side is put back for each answer, while the bundle stays in the cloud, so the same
    // clash comes up three times.
    settings.setAllEvents({localGala});
    settings.setActiveEvent(localGala);
    const QByteArray storedBefore = storedEvents();
    // Five seconds is more than the four a success line stays. Without it the copy case's feedback
    // would still stand when the cancel case expects none.
    scheduler.advance(5s);  // earlier lines gone

    model.importBundle(gala.id);
    ASSERT_TRUE(waitFor([&] { return model.showConflictAlert(); }));
    EXPECT_EQ(model.conflictMessage(), QStringLiteral("L'événement \"Gala (bureau)\" existe déjà localement. Remplacer "
                                                      "écrase la version locale sans retour possible."));
    EXPECT_EQ(storedEvents(), storedBefore) << "nothing written before the answer";
    // No wait follows: the bundle was downloaded before the question was asked, so the answer
    // takes effect within the call.
    c.choose();
    EXPECT_FALSE(model.showConflictAlert());
    EXPECT_EQ(localNames(), c.names);
    EXPECT_EQ(settings.activeEvent().config.firstPhotoCountdown, c.activeCountdown);
    EXPECT_EQ(model.feedback(), c.feedback);
    // Only the cancel case has no feedback, and it must leave the stored files exactly as they
    // were.
    if (c.feedback.isEmpty()) {
      EXPECT_EQ(storedEvents(), storedBefore);
    }
  }
}

TEST_F(AdminEventCloudSettingsModelTest, AReplacedBundleIsKeptWhenItsLocalEventWentWhileTheAlertWaited) {
  BoothEvent published = gala;
  published.name = QStringLiteral("Gala (bureau)");
  publishFromOffice(published);
  model.importBundle(gala.id);
  ASSERT_TRUE(waitFor([&] { return model.showConflictAlert(); }));
  // The event to be replaced disappears while the question is still open.
  settings.setAllEvents({fair});
  settings.setActiveEvent(fair);

  model.replaceExisting();
  EXPECT_EQ(model.feedback(), QStringLiteral("\"Gala (bureau)\" remplacé avec succès."));
  EXPECT_EQ(localNames(), (QStringList{QStringLiteral("Salon"), QStringLiteral("Gala (bureau)")}))
      << "what the message says was replaced is there";
  // The replacement had no local event to take over, so it is appended and does not become active.
  EXPECT_EQ(settings.activeEvent().id, fair.id);
}

TEST_F(AdminEventCloudSettingsModelTest, ARowImportsOnceAtATime) {
  publishFromOffice(fair);
  model.importBundle(fair.id);
  // The flag is set within the call, before any answer from the network; this is what makes the
  // second tap do nothing.
  EXPECT_TRUE(model.cloudRows()[0].toMap().value(QStringLiteral("importing")).toBool());
  model.importBundle(fair.id);
  ASSERT_TRUE(waitFor([&] { return !model.feedback().isEmpty(); }));
  QTest::qWait(300);  // room for a second download that must not have started
  EXPECT_EQ(localNames(), (QStringList{QStringLiteral("Gala"), QStringLiteral("Salon")}));
  // A second download would have found the id already local and raised the alert, so its absence
  // shows that the tap was ignored.
  EXPECT_FALSE(model.showConflictAlert());
  EXPECT_FALSE(model.cloudRows()[0].toMap().value(QStringLiteral("importing")).toBool());

  // Tapped again once the first has landed: the id is local now, so it asks.
  model.importBundle(fair.id);
  ASSERT_TRUE(waitFor([&] { return model.showConflictAlert(); }));
  model.cancelConflict();
  EXPECT_EQ(localNames(), (QStringList{QStringLiteral("Gala"), QStringLiteral("Salon")}));
}

// Both imports are started before either has been answered, so two clashes are open at once; the
// model must keep the second and not let it overwrite the first.
TEST_F(AdminEventCloudSettingsModelTest, OverlappingClashesAreAskedOneAfterTheOther) {
  publishFromOffice(gala);
  publishFromOffice(fair);
  settings.setAllEvents({gala, fair});
  model.importBundle(gala.id);
  model.importBundle(fair.id);
  // With both downloads finished, both clashes are known before the first one is answered.
  ASSERT_TRUE(waitFor([&] {
    return model.cloudRows().size() == 2 && !model.isSyncing() &&
           !model.cloudRows()[0].toMap().value(QStringLiteral("importing")).toBool() &&
           !model.cloudRows()[1].toMap().value(QStringLiteral("importing")).toBool();
  }));
  ASSERT_TRUE(model.showConflictAlert());
  const QString first = model.conflictMessage();
  model.cancelConflict();
  ASSERT_TRUE(model.showConflictAlert()) << "the second clash waited for the first answer";
  EXPECT_NE(model.conflictMessage(), first);
  // The downloads may finish in either order, so the test reads from the message which event is
  // being asked about.
  const bool secondIsFair = model.conflictMessage().contains(QStringLiteral("\"Salon\""));
  model.importAsCopy();
  EXPECT_FALSE(model.showConflictAlert());
  // Two local events plus one copy; the cancelled clash adds nothing.
  EXPECT_EQ(localNames().size(), 3);
  EXPECT_EQ(localNames().last(), secondIsFair ? QStringLiteral("Salon (copie)") : QStringLiteral("Gala (copie)"));
}

// The copies share a name, as the suffix is not numbered, so the id alone tells them apart. It
// must differ from the original's too, or the copy would clash with it.
TEST_F(AdminEventCloudSettingsModelTest, TwoCopiesOfOneBundleGetTwoIds) {
  publishFromOffice(gala);
  for (int round = 0; round < 2; ++round) {
    model.importBundle(gala.id);
    ASSERT_TRUE(waitFor([&] { return model.showConflictAlert(); }));
    model.importAsCopy();
  }
  const QList<BoothEvent>& events = settings.allEvents();
  ASSERT_EQ(events.size(), 3);
  EXPECT_EQ(events[1].name, QStringLiteral("Gala (copie)"));
  EXPECT_EQ(events[2].name, QStringLiteral("Gala (copie)"));
  EXPECT_NE(events[1].id, events[2].id);
  EXPECT_NE(events[1].id, gala.id);
  // Holds only if the new id is written in upper case.
  EXPECT_EQ(events[1].id, events[1].id.toUpper());
}

TEST_F(AdminEventCloudSettingsModelTest, BothLinesClearFourSecondsAfterASuccess) {
  publishFromOffice(fair);
  // This id was never published, so the import has to fail.
  model.importBundle(QStringLiteral("44444444-5555-4666-8777-888888888888"));
  ASSERT_TRUE(waitFor([&] { return !model.errorMsg().isEmpty(); }));
  EXPECT_EQ(model.errorMsg(), QStringLiteral("L'événement est introuvable dans le cloud."));
  scheduler.advance(10s);
  EXPECT_FALSE(model.errorMsg().isEmpty()) << "a failure starts no timer";

  // The earlier error is still showing at this point, so the success below starts the timer that
  // clears both lines.
  model.deleteBundle(fair.id);
  ASSERT_TRUE(waitFor([&] { return !model.feedback().isEmpty(); }));
  EXPECT_EQ(model.feedback(), QStringLiteral("\"Salon\" supprimé du cloud."));
  EXPECT_TRUE(model.cloudRows().isEmpty());
  EXPECT_EQ(localNames(), QStringList{QStringLiteral("Gala")});
  // 3999 ms and then 1 ms more pin the delay at exactly 4000 ms.
  scheduler.advance(3999ms);
  EXPECT_FALSE(model.feedback().isEmpty());
  EXPECT_FALSE(model.errorMsg().isEmpty());
  scheduler.advance(1ms);
  EXPECT_EQ(model.feedback(), QString());
  EXPECT_EQ(model.errorMsg(), QString());
}

TEST_F(AdminEventCloudSettingsModelTest, TheStorageLinesSumTheListedBundles) {
  EXPECT_EQ(model.storageLabel(), QStringLiteral("Aucun bundle synchronisé pour l'instant."));
  publishFromOffice(gala);
  publishFromOffice(fair);
  EXPECT_EQ(model.storageLabel(), QStringLiteral("2 bundles · 0 fichiers média inclus"));
  EXPECT_EQ(model.cloudCountLine(), QStringLiteral("2 événements dans le cloud"));
  // With one decimal, 6.4 KB covers totals from about 6503 to 6604 bytes. A config that takes more
  // or less room in the bundle can move the figure, so the exact byte count is printed on failure.
  EXPECT_EQ(model.storageFigure(), QStringLiteral("6.4 KB")) << library.storageUsed() << " bytes";
  // The bundles are still in the cloud; without an account the model reports itself unavailable
  // and the label falls back to its empty text.
  account.reset();
  model.checkAvailability();
  EXPECT_FALSE(model.isAvailable());
  EXPECT_EQ(model.storageLabel(), QStringLiteral("Aucun bundle synchronisé pour l'instant."));
}

}  // namespace
}  // namespace lumora
