/*
 * Runs the admin cloud section's model over a live upload queue and checks what its tiles show.
 * Jobs go into the rig's queue, the event loop runs until the queue is drained or an upload has
 * begun, and the texts, tones and counts are then read back from the model. The model holds no
 * test data of its own: its state follows the queue, the connectivity reports, the client's
 * session and the active event in the settings.
 */
#include "admin/AdminCloudSettingsModel.h"

#include "cloud/CloudSyncRig.h"
#include "settings/AppSettings.h"
#include "support/InMemorySecureStore.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Holds the state of all the tiles at one moment, so a single comparison also catches a tile that
// changed when it should not have.
struct Tiles {
  QString network;
  QString networkTone;
  int waiting;
  QString waitingTone;
  int blocked;
  QString blockedTone;
  bool canSync;
  bool operator==(const Tiles&) const = default;
};

// GoogleTest picks this operator up by argument lookup when a comparison fails; without it the two
// values would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Tiles& t) {
  return out << t.network.toStdString() << '/' << t.networkTone.toStdString() << " waiting " << t.waiting << '/'
             << t.waitingTone.toStdString() << " blocked " << t.blocked << '/' << t.blockedTone.toStdString()
             << (t.canSync ? " sync" : " no sync");
}

// The section over the real queue, signed in to the development backend.
class AdminCloudSettingsModelTest : public ::testing::Test, protected test::CloudSyncRig {
 protected:
  // start() has to come first, as the next lines dereference the rig's defaults and sync.
  AdminCloudSettingsModelTest() {
    start();
    settings = std::make_unique<AppSettings>(*defaults, keyring);
    model = std::make_unique<AdminCloudSettingsModel>(*sync, *settings);
  }
  // The initialiser is positional and several neighbours share a type, so a swapped pair would
  // compile: keep the order of the Tiles fields.
  Tiles tiles() const {
    return {model->networkText(), model->networkTone(), model->waitingCount(), model->waitingTone(),
            model->blockedCount(), model->blockedTone(), model->canSync()};
  }
  QString eventFile(const QString& name) {
    return dir.filePath(QStringLiteral("Pictures/LumoraApp/Events/") + settings->activeEvent().safeFolderName() +
                        QStringLiteral("/2_Designs/") + name);
  }

  // Declared in order of dependence: destruction runs backwards, so the model goes before the
  // settings, and the settings before the key store they were built with.
  test::InMemorySecureStore keyring;
  std::unique_ptr<AppSettings> settings;
  std::unique_ptr<AdminCloudSettingsModel> model;
};

TEST_F(AdminCloudSettingsModelTest, TilesFollowTheQueue) {
  const QString id = settings->activeEvent().id;
  EXPECT_EQ(tiles(), (Tiles{"En ligne", "primary", 0, "confirm", 0, "confirm", false})) << "empty";

  // The test never creates this file, so the job cannot be sent and ends up blocked.
  sync->addToQueue(dir.filePath(QStringLiteral("media/gone.jpg")), id, QStringLiteral("folder"), {});
  EXPECT_EQ(tiles(), (Tiles{"En ligne", "primary", 1, "warning", 0, "confirm", true})) << "pending";
  EXPECT_EQ(model->queueSize(), 1);

  ASSERT_TRUE(drained());
  // The job has moved from one count to the other, 1 waiting and 0 blocked becoming 0 and 1, and
  // there is no longer anything to sync.
  EXPECT_EQ(tiles(), (Tiles{"En ligne", "primary", 0, "confirm", 1, "destructive", false})) << "blocked only";
  model->sync();
  EXPECT_FALSE(sync->isSyncing()) << "a queue of blocked jobs has nothing to send";

  model->retryBlocked();
  // Checked before the event loop runs again: the retry resets the existing job in place, with its
  // count back at 0, and adds no second one.
  ASSERT_EQ(sync->pendingJobs().size(), 1);
  EXPECT_EQ(sync->pendingJobs()[0].status, JobStatus::pending);
  EXPECT_EQ(sync->pendingJobs()[0].retryCount, 0);
  EXPECT_EQ(sync->pendingJobs()[0].lastError, QStringLiteral("Tentative de reconnexion automatique..."));
  ASSERT_TRUE(drained());

  // The id is read through the list model's role, the way a view gets it; row 0 is the single job
  // left.
  model->deleteJob(model->jobs()->data(model->jobs()->index(0), SyncJobListModel::idRole).toString());
  EXPECT_TRUE(sync->pendingJobs().isEmpty());
  EXPECT_EQ(model->queueSize(), 0);
  start();
  EXPECT_TRUE(sync->pendingJobs().isEmpty()) << "the deletion was saved";
}

TEST_F(AdminCloudSettingsModelTest, OfflineShowsWhateverTheSyncDoes) {
  model = std::make_unique<AdminCloudSettingsModel>(*sync, *settings);
  const QString photo = media(QStringLiteral("a.jpg"));
  sync->addToQueue(photo, settings->activeEvent().id, QStringLiteral("folder"), {});
  // Stops the loop as soon as the upload has begun, so the checks below see it under way.
  ASSERT_TRUE(runUntil([&] { return sync->isSyncing(); }));
  EXPECT_EQ(model->networkText(), QStringLiteral("En synchro"));
  EXPECT_EQ(model->networkTone(), QStringLiteral("confirm"));
  EXPECT_FALSE(model->canSync());
  connectivity.report(false);
  // The upload is still running here, which shows that being offline takes precedence over syncing
  // in the tile.
  EXPECT_TRUE(sync->isSyncing());
  EXPECT_EQ(model->networkText(), QStringLiteral("Hors ligne"));
  EXPECT_EQ(model->networkTone(), QStringLiteral("warning"));
  ASSERT_TRUE(drained());
}

// Reachable, but without an account's session nothing leaves: the tile says
// a sign-in is needed rather than online, and goes back with a new session.
TEST_F(AdminCloudSettingsModelTest, WithoutASessionTheTileAsksForASignIn) {
  QSignalSpy changed(model.get(), &AdminCloudSettingsModel::changed);
  bool signedOut = false;
  client->signOut([&](const std::optional<BackendError>&) { signedOut = true; });
  // The callback writes to a local variable, so the test has to stay in this scope until it has
  // run.
  ASSERT_TRUE(runUntil([&] { return signedOut; }));
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(model->networkText(), QStringLiteral("Connexion requise"));
  EXPECT_EQ(model->networkTone(), QStringLiteral("warning"));
  ASSERT_EQ(signIn(*client), std::nullopt);
  EXPECT_EQ(model->networkText(), QStringLiteral("En ligne"));
}

// Both files are queued with the same event id and folder argument and differ in their path alone.
// Two uploads but a count of 1 show that the tile goes by where the file lies.
TEST_F(AdminCloudSettingsModelTest, TheCloudTileCountsTheActiveEventsUploads) {
  const QString inEvent = eventFile(QStringLiteral("design.jpg"));
  // QFile::copy does not create missing folders.
  QDir().mkpath(QFileInfo(inEvent).path());
  ASSERT_TRUE(QFile::copy(media(QStringLiteral("design.jpg")), inEvent));
  sync->addToQueue(inEvent, settings->activeEvent().id, QStringLiteral("folder"), {});
  sync->addToQueue(media(QStringLiteral("other.jpg")), settings->activeEvent().id, QStringLiteral("folder"), {});
  ASSERT_TRUE(drained());
  EXPECT_EQ(sync->uploadedMedias().size(), 2);
  EXPECT_EQ(model->eventUploadCount(), 1);
}

}  // namespace
}  // namespace lumora
