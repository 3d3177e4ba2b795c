/*
 * Checks that renaming, redating or selecting an event keeps its folder on disk in step with
 * everything that refers to it: the settings, upload queue, print counts, gallery and backend row.
 * The folder's name comes from the event's name and date, so a change to either can move it, and a
 * target that already exists refuses the whole change. Local effects are checked straight after
 * the call, whereas the backend's answer needs the event loop to run. Renames and refusals are
 * counted through the captured log.
 */
#include "admin/AdminEventSettingsModel.h"

#include "cloud/CloudSyncRig.h"
#include "core/Log.h"
#include "photo/PrintTracker.h"
#include "support/InMemorySecureStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The time is local, not UTC, because the date test compares the moved event in local time and
// expects 15:30 to be kept.
BoothEvent makeEvent(const QString& id, const QString& name, QDate day) {
  return BoothEvent{id, name, Instant::fromDateTime(QDateTime(day, QTime(15, 30))), EventConfig{}};
}

// The section over a real store, queue (signed in to the development backend)
// and print tracker, a Pictures folder of its own and a recording gallery.
class AdminEventSettingsModelTest : public ::testing::Test, protected test::CloudSyncRig {
 protected:
  // The rig is started before its defaults and queue are used, and the tracker exists before the
  // model whose callback calls it.
  AdminEventSettingsModelTest() {
    start();
    settings = std::make_unique<AppSettings>(*defaults, keyring);
    settings->setAllEvents({wedding, party});
    settings->setActiveEvent(wedding);
    tracker = std::make_unique<PrintTracker>(*defaults);
    model = std::make_unique<AdminEventSettingsModel>(AdminEventSettingsModel::Collaborators{
        *settings, *defaults, *sync, pictures(),
        [this](const QString& folder) { galleryFolders << folder; },
        [this](const QString& from, const QString& to) { tracker->repointFolder(from, to); }});
  }

  QString pictures() const { return dir.filePath(QStringLiteral("Pictures")); }
  QString eventFolder(const QString& name) const { return pictures() + QStringLiteral("/LumoraApp/Events/") + name; }
  QString eventFolder(const BoothEvent& event) const { return eventFolder(event.safeFolderName()); }
  // Creates the parent folders too, and so also serves to make an event's folder exist. The
  // content is a few bytes and not a real image, which is enough for tests that only move it.
  QString file(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("media");
    return path;
  }
  QStringList renameLines() const {
    return log.lines().filter(QStringLiteral("Événement renommé"));
  }
  // Lets the backend answer the update the section sends.
  void settle() { runUntil([&] { return !renameLines().isEmpty(); }, 5s); }
  // Room for an update that should not come to arrive: a loopback answer takes milliseconds.
  static void quietLoopback() { QTest::qWait(300); }
  // Gives an empty object while the table has no rows, so a test can poll it until the event
  // arrives.
  QJsonObject eventRow() const {
    const auto rows = store.rows(QStringLiteral("events"));
    return rows.isEmpty() ? QJsonObject{} : rows.first().values;
  }

  // Written without the accent on purpose of the tests below: typing "Léa" changes the name but
  // not the folder.
  BoothEvent wedding = makeEvent(QStringLiteral("6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"), QStringLiteral("Mariage Lea"),
                                 QDate(2026, 6, 20));
  BoothEvent party = makeEvent(QStringLiteral("0B9D41E2-77AA-4C8E-9F01-2B3C4D5E6F70"), QStringLiteral("Soirée"),
                               QDate(2026, 9, 1));
  test::InMemorySecureStore keyring;
  std::unique_ptr<AppSettings> settings;
  // Declared before the model, whose callback uses it, so it is destroyed after it.
  std::unique_ptr<PrintTracker> tracker;
  std::unique_ptr<AdminEventSettingsModel> model;
  QStringList galleryFolders;
  LogCapture log;
};

TEST_F(AdminEventSettingsModelTest, ARenameMovesTheFolderAndTellsTheGalleryAndTheBackendOnce) {
  const QString oldFolder = wedding.safeFolderName();
  file(eventFolder(oldFolder) + QStringLiteral("/2_Designs/design.jpg"));
  // Puts the event's row on the backend first, so that the rename has a row to update and the new
  // values can be read there.
  sync->syncEvent(wedding.id, wedding.name, oldFolder);
  ASSERT_TRUE(runUntil([&] { return !eventRow().isEmpty(); }, 5s));
  // Drops the lines logged so far, so the counts below concern the rename alone.
  log.clear();

  // The spaces at both ends must be trimmed before the name is stored or a folder name made from
  // it.
  model->setEditingEventName(QStringLiteral("  Mariage Léa & Tom "));
  ASSERT_TRUE(model->canSaveName());
  model->saveNewName();

  const QString newFolder = settings->activeEvent().safeFolderName();
  EXPECT_EQ(settings->activeEvent().name, QStringLiteral("Mariage Léa & Tom"));
  EXPECT_EQ(settings->allEvents().first().name, QStringLiteral("Mariage Léa & Tom")) << "the picker shows the new name";
  EXPECT_EQ(model->editingEventName(), QStringLiteral("Mariage Léa & Tom"));
  // The old folder is gone and its file is in the new one: the folder was moved, not copied.
  EXPECT_FALSE(QFileInfo::exists(eventFolder(oldFolder)));
  EXPECT_TRUE(QFileInfo::exists(eventFolder(newFolder) + QStringLiteral("/2_Designs/design.jpg")));
  EXPECT_EQ(galleryFolders, QStringList{newFolder});
  EXPECT_EQ(model->knownFolderName(), newFolder);
  EXPECT_TRUE(log.lines().contains(QStringLiteral("✅ Dossier renommé : ") + oldFolder + QStringLiteral(" → ") + newFolder));
  // Local effects are immediate, but the backend's line is logged only when its answer arrives.
  settle();
  EXPECT_EQ(renameLines().size(), 1);
  EXPECT_EQ(eventRow().value(u"name").toString(), QStringLiteral("Mariage Léa & Tom"));
  EXPECT_EQ(eventRow().value(u"folder_name").toString(), newFolder);
  EXPECT_EQ(model->folderLine(), QStringLiteral("Pictures/LumoraApp/Events/") + newFolder);
}

// The folder name leaves accents out, so "Mariage Lea" and "Mariage Léa" share one folder. Such a
// change is stored in the settings without a move or a backend update.
TEST_F(AdminEventSettingsModelTest, NamesThatLeaveTheFolderAloneStoreTheNameAndMoveNothing) {
  const QString folder = wedding.safeFolderName();
  file(eventFolder(folder) + QStringLiteral("/2_Designs/design.jpg"));
  struct Case {
    const char* what;
    QString typed;
    QString storedName;
  };
  const Case cases[] = {
      {"an accent the folder name drops", QStringLiteral("Mariage Léa"), QStringLiteral("Mariage Léa")},
      {"spaces around the same name", QStringLiteral("  Mariage Léa  "), QStringLiteral("Mariage Léa")},
      {"nothing but spaces", QStringLiteral("   "), QStringLiteral("Mariage Léa")},
  };
  // The cases run on one model and carry over: the first stores the accented name, which the other
  // two must then leave in place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model->setEditingEventName(c.typed);
    model->saveNewName();
    EXPECT_EQ(settings->activeEvent().name, c.storedName);
    // After a blank entry the field goes back to the stored name, as an event cannot be left
    // without one.
    EXPECT_EQ(model->editingEventName(), c.storedName);
    EXPECT_EQ(settings->activeEvent().safeFolderName(), folder);
    EXPECT_TRUE(QFileInfo::exists(eventFolder(folder) + QStringLiteral("/2_Designs/design.jpg")));
  }
  quietLoopback();
  EXPECT_EQ(log.lines().filter(QStringLiteral("Dossier renommé")), QStringList{});
  EXPECT_EQ(renameLines(), QStringList{}) << "no backend update for an unchanged folder";
}

// Folders are prepared at both the renamed and the redated location, so that neither change has a
// free target. Merging into them would mix two events' photos.
TEST_F(AdminEventSettingsModelTest, AnExistingTargetFolderRefusesTheChangeAndKeepsEverything) {
  const QString oldFolder = wedding.safeFolderName();
  file(eventFolder(oldFolder) + QStringLiteral("/2_Designs/ours.jpg"));
  // These copies serve only to work out the target folder names; they are never put into the
  // settings.
  BoothEvent renamed = wedding;
  renamed.name = QStringLiteral("Gala");
  file(eventFolder(renamed) + QStringLiteral("/2_Designs/theirs.jpg"));
  BoothEvent redated = wedding;
  redated.date = Instant::fromDateTime(QDateTime(QDate(2026, 6, 21), QTime(15, 30)));
  file(eventFolder(redated) + QStringLiteral("/2_Designs/theirs.jpg"));
  log.clear();

  model->setEditingEventName(QStringLiteral("Gala"));
  model->saveNewName();
  model->setEventDate(QDate(2026, 6, 21));

  // Compares whole events, so a name or date stored before the move was refused would show up
  // here.
  EXPECT_EQ(settings->activeEvent(), wedding);
  EXPECT_EQ(settings->allEvents().first(), wedding);
  EXPECT_EQ(model->knownFolderName(), oldFolder);
  EXPECT_EQ(model->editingEventName(), QStringLiteral("Gala")) << "the typed name stays to correct";
  EXPECT_EQ(galleryFolders, QStringList{});
  EXPECT_TRUE(QFileInfo::exists(eventFolder(oldFolder) + QStringLiteral("/2_Designs/ours.jpg")));
  EXPECT_FALSE(QFileInfo::exists(eventFolder(renamed) + QStringLiteral("/2_Designs/ours.jpg")));
  EXPECT_FALSE(model->errorMessage().isEmpty());
  // Two refusals, one for the name and one for the date.
  EXPECT_EQ(log.lines().filter(QStringLiteral("❌ Erreur renommage dossier : ")).size(), 2);
  quietLoopback();
  EXPECT_EQ(renameLines(), QStringList{});
}

// Sets up one reference of each kind into the old folder, along with two paths that must stay,
// then changes the date and looks for each of them, first in memory and then as saved.
TEST_F(AdminEventSettingsModelTest, ADateChangeMovesTheFolderAndEveryStoredPathFollows) {
  const QString from = eventFolder(wedding);
  const QString uploaded = from + QStringLiteral("/2_Designs/uploaded.jpg");
  QDir().mkpath(from + QStringLiteral("/2_Designs"));
  // A real media file, as this one has to be uploaded to get a link.
  QFile::copy(media(QStringLiteral("uploaded.jpg")), uploaded);
  sync->addToQueue(uploaded, wedding.id, wedding.safeFolderName(), {});
  ASSERT_TRUE(drained());
  const QString link = sync->uploadedMedias().value(uploaded).toString();
  ASSERT_FALSE(link.isEmpty());
  // Never created, so its job cannot be sent and stays in the queue, which gives a queued path to
  // follow through the move.
  const QString missing = from + QStringLiteral("/1_Originals/lost.jpg");
  sync->addToQueue(missing, wedding.id, wedding.safeFolderName(), {});
  ASSERT_TRUE(drained());
  ASSERT_EQ(sync->pendingJobs().size(), 1);
  tracker->addCount(uploaded, 2);
  // This path also starts with the old folder's full path, but "_copy" follows where a slash
  // should be. Replacing by plain prefix would change it by mistake.
  const QString sibling = from + QStringLiteral("_copy/2_Designs/other.jpg");
  tracker->addCount(sibling, 1);
  settings->updateActiveEvent([&](BoothEvent& e) { e.config.screensaverBrandingPath = from + QStringLiteral("/0_Screensaver/branding/logo.png"); });
  // Lies outside the event's folder, so the move must not touch it.
  settings->updateActiveEvent([&](BoothEvent& e) { e.config.customScreensaverPath = dir.filePath(QStringLiteral("elsewhere.mp4")); });

  model->setEventDate(QDate(2026, 6, 27));

  const BoothEvent& event = settings->activeEvent();
  // Only the day changes: the event keeps its 15:30.
  EXPECT_EQ(event.date.toDateTime().toLocalTime(), QDateTime(QDate(2026, 6, 27), QTime(15, 30)));
  EXPECT_EQ(event.name, wedding.name);
  const QString to = eventFolder(event);
  ASSERT_NE(to, from);
  EXPECT_TRUE(QFileInfo::exists(to + QStringLiteral("/2_Designs/uploaded.jpg")));
  // The link is now found under the new path and no longer under the old one. Were the entry lost,
  // the photo would no longer count as uploaded.
  EXPECT_EQ(sync->uploadedMedias().value(to + QStringLiteral("/2_Designs/uploaded.jpg")).toString(), link);
  EXPECT_FALSE(sync->uploadedMedias().contains(uploaded));
  EXPECT_EQ(sync->pendingJobs().first().fileURLPath, to + QStringLiteral("/1_Originals/lost.jpg"));
  // The job's eventName holds the folder name, not the name typed by the user, so it has to follow
  // as well.
  EXPECT_EQ(sync->pendingJobs().first().eventName, event.safeFolderName());
  EXPECT_EQ(tracker->getCount(to + QStringLiteral("/2_Designs/uploaded.jpg")), 2);
  EXPECT_EQ(tracker->getCount(sibling), 1) << "a folder whose name only begins the same stays";
  EXPECT_EQ(event.config.screensaverBrandingPath, to + QStringLiteral("/0_Screensaver/branding/logo.png"));
  EXPECT_EQ(event.config.customScreensaverPath, dir.filePath(QStringLiteral("elsewhere.mp4")));
  EXPECT_EQ(galleryFolders, QStringList{event.safeFolderName()});

  // What was saved is what a restart reads.
  start();
  EXPECT_EQ(sync->pendingJobs().first().fileURLPath, to + QStringLiteral("/1_Originals/lost.jpg"));
  EXPECT_EQ(sync->uploadedMedias().value(to + QStringLiteral("/2_Designs/uploaded.jpg")).toString(), link);
  // A fresh tracker over the same defaults can only know what was saved.
  EXPECT_EQ(PrintTracker(*defaults).getCount(to + QStringLiteral("/2_Designs/uploaded.jpg")), 2);
}

// The two events have different dates, so the model must not take a selection for an edit of the
// date, which would rename a folder.
TEST_F(AdminEventSettingsModelTest, SwitchingBetweenEventsOfDifferentDatesMovesNothing) {
  file(eventFolder(wedding) + QStringLiteral("/2_Designs/a.jpg"));
  file(eventFolder(party) + QStringLiteral("/2_Designs/b.jpg"));
  log.clear();

  model->selectEvent(party.id);
  EXPECT_EQ(settings->activeEvent().id, party.id);
  EXPECT_EQ(model->selectedEventID(), party.id);
  EXPECT_EQ(model->editingEventName(), party.name);
  EXPECT_EQ(model->knownFolderName(), party.safeFolderName());
  model->selectEvent(wedding.id);
  // An unknown id is ignored, and the wedding chosen just before stays active.
  model->selectEvent(QStringLiteral("no such event"));

  EXPECT_EQ(settings->activeEvent().id, wedding.id);
  EXPECT_TRUE(QFileInfo::exists(eventFolder(wedding) + QStringLiteral("/2_Designs/a.jpg")));
  EXPECT_TRUE(QFileInfo::exists(eventFolder(party) + QStringLiteral("/2_Designs/b.jpg")));
  EXPECT_EQ(log.lines().filter(QStringLiteral("Dossier renommé")), QStringList{});
  EXPECT_EQ(settings->allEvents(), (QList<BoothEvent>{wedding, party}));
}

// One id is stored for the whole booth, and the switch is on when it equals the selected event's
// id. Selecting another event therefore changes what the switch shows without writing anything.
TEST_F(AdminEventSettingsModelTest, AutoLaunchFollowsTheSelectedEvent) {
  const QString key = AdminEventSettingsModel::autoLaunchKey;
  EXPECT_FALSE(model->autoLaunchOn());
  model->setAutoLaunch(true);
  EXPECT_EQ(defaults->string(key), wedding.id);
  EXPECT_TRUE(model->autoLaunchOn());

  QSignalSpy shown(model.get(), &AdminEventSettingsModel::autoLaunchOnChanged);
  model->selectEvent(party.id);
  EXPECT_GE(shown.count(), 1);
  EXPECT_FALSE(model->autoLaunchOn());
  EXPECT_EQ(defaults->string(key), wedding.id) << "a switch writes nothing";
  // The stored id is the wedding's while the party is selected, so turning the switch off must not
  // clear it.
  model->setAutoLaunch(false);
  EXPECT_EQ(defaults->string(key), wedding.id) << "turning off another event's switch keeps the stored id";

  model->setAutoLaunch(true);
  EXPECT_EQ(defaults->string(key), party.id);
  model->setAutoLaunch(false);
  // Turning it off for the event that owns it stores an empty string; the key itself stays.
  EXPECT_TRUE(defaults->contains(key));
  EXPECT_EQ(defaults->string(key), QString());
  EXPECT_FALSE(model->autoLaunchOn());
}

}  // namespace
}  // namespace lumora
