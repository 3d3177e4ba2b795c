#include "cloud/CloudSyncManager.h"

#include "core/Log.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(CloudSyncManagerTest, AnEventIsTakenForPublicationOncePerRun) {
  CloudSyncManager sync(nullptr);
  QSignalSpy changes(&sync, &CloudSyncManager::syncedEventIDsChanged);
  LogCapture log;

  sync.syncEvent(QStringLiteral("3F2504E0-4F89"), QStringLiteral("Soirée d'été"),
                 QStringLiteral("2026-07-14_Soiree_dete_3F2504"));
  sync.syncEvent(QStringLiteral("3F2504E0-4F89"), QStringLiteral("Soirée d'été"),
                 QStringLiteral("2026-07-14_Soiree_dete_3F2504"));
  sync.syncEvent(QStringLiteral("9A0C0305-E82C"), QStringLiteral("Gala"), QStringLiteral("2026-08-01_Gala_9A0C03"));

  EXPECT_EQ(sync.syncedEventIDs(), (QStringList{QStringLiteral("3F2504E0-4F89"), QStringLiteral("9A0C0305-E82C")}));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(log.lines(),
            (QStringList{
                QStringLiteral("☁️ Cloud: L'événement 'Soirée d'été' (dossier: 2026-07-14_Soiree_dete_3F2504) "
                               "attend sa publication : aucun backend configuré"),
                QStringLiteral("☁️ Cloud: L'événement 'Gala' (dossier: 2026-08-01_Gala_9A0C03) attend sa "
                               "publication : aucun backend configuré")}));
}

TEST(CloudSyncManagerTest, WithoutConnectivityInformationTheNetworkCountsAsUsable) {
  CloudSyncManager sync(nullptr);
  EXPECT_TRUE(sync.isOnline());
  EXPECT_TRUE(sync.uploadedMedias().isEmpty());
}

TEST(CloudSyncManagerTest, AFinishedUploadLeavesTheQueueWithItsLinkUnlessTheFileWasForgotten) {
  CloudSyncManager sync(nullptr);
  const QString kept = QStringLiteral("/p/E/2_Designs_Digitaux/Digital_A.jpg");
  const QString forgotten = QStringLiteral("/p/E/2_Designs_Digitaux/Digital_B.jpg");
  for (const QString& path : {kept, forgotten}) sync.addToQueue(path, QStringLiteral("E1"), QStringLiteral("Gala"), {});
  sync.deleteMedia(forgotten, QStringLiteral("Gala"));
  QSignalSpy links(&sync, &CloudSyncManager::uploadedMediasChanged);

  sync.uploadFinished(kept, QStringLiteral("https://site.test/p/A"));
  sync.uploadFinished(forgotten, QStringLiteral("https://site.test/p/B"));

  EXPECT_EQ(sync.uploadedMedias(), (QVariantMap{{kept, QStringLiteral("https://site.test/p/A")}}));
  EXPECT_TRUE(sync.pendingUploads().isEmpty());
  EXPECT_EQ(links.count(), 1);
  sync.addToQueue(kept, QStringLiteral("E1"), QStringLiteral("Gala"), {});
  EXPECT_TRUE(sync.pendingUploads().isEmpty()) << "an uploaded file is not queued again";
}

}  // namespace
}  // namespace lumora
