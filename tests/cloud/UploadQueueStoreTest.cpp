/*
 * Writes jobs, links, a secret and an upload figure through one UploadQueueStore, closes it by
 * leaving its scope, then opens a second one on the same path to see what lasted. Each case works
 * in its own temporary folder, except the last, which names a path that cannot be created. The
 * helpers build jobs of one event and reduce results to their paths, so expectations read as
 * ordered lists.
 */
#include "cloud/UploadQueueStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

SyncJob job(const QString& path) {
  SyncJob made;
  made.fileURLPath = path;
  made.eventID = QStringLiteral("E1");
  made.eventName = QStringLiteral("Gala");
  return made;
}

QStringList paths(const QList<SyncJob>& jobs) {
  QStringList found;
  for (const SyncJob& each : jobs) found.append(each.fileURLPath);
  return found;
}

QStringList paths(const QList<UploadQueueStore::Link>& links) {
  QStringList found;
  for (const auto& link : links) found.append(link.first);
  return found;
}

TEST(UploadQueueStoreTest, ChangesKeepTheQueueOrderAndOnlyTheNewestLinks) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("queue.sqlite"));
  SyncJob a = job(QStringLiteral("/m/a.jpg"));
  const SyncJob b = job(QStringLiteral("/m/b.jpg"));
  const SyncJob c = job(QStringLiteral("/m/c.jpg"));
  {
    // The 3 is the number of links that trimLinks leaves in place.
    UploadQueueStore store(file, 3);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.apply({.putJobs = {a, b}}));
    EXPECT_TRUE(store.apply({.putJobs = {c}}));
    // The changed copy keeps its id, so putting it again updates the stored job where it stands:
    // a, b, c becomes a, c once b is removed, not c, a.
    a.retryCount = 2;
    a.status = JobStatus::failed;
    EXPECT_TRUE(store.apply({.putJobs = {a}, .removedJobs = {b.id}}));
    for (int i = 1; i <= 5; ++i)
      EXPECT_TRUE(store.apply({.putLinks = {{QStringLiteral("/m/p%1.jpg").arg(i), QStringLiteral("L%1").arg(i)}}}));
    // apply leaves old links in place until this call: of five, the two oldest go and are
    // returned, and a second call finds nothing to drop.
    EXPECT_EQ(store.trimLinks(), (QStringList{QStringLiteral("/m/p1.jpg"), QStringLiteral("/m/p2.jpg")}));
    EXPECT_TRUE(store.trimLinks().isEmpty());
  }
  UploadQueueStore reopened(file, 3);
  const UploadQueueStore::Contents contents = reopened.load();
  EXPECT_EQ(contents.jobs, (QList<SyncJob>{a, c})) << "a changed job keeps its place";
  EXPECT_EQ(paths(contents.links),
            (QStringList{QStringLiteral("/m/p3.jpg"), QStringLiteral("/m/p4.jpg"), QStringLiteral("/m/p5.jpg")}));
  // Moves p3 from the front to the end: p3, p4, p5 becomes p4, p5, p3.
  reopened.apply({.putLinks = {{QStringLiteral("/m/p3.jpg"), QStringLiteral("L3 again")}}});
  EXPECT_EQ(paths(reopened.load().links),
            (QStringList{QStringLiteral("/m/p4.jpg"), QStringLiteral("/m/p5.jpg"), QStringLiteral("/m/p3.jpg")}))
      << "a link written again is the newest";
  EXPECT_EQ(paths(reopened.load().jobs), (QStringList{QStringLiteral("/m/a.jpg"), QStringLiteral("/m/c.jpg")}));
}

TEST(UploadQueueStoreTest, ItsSecretAndFiguresLastAndOnlyItsOwnerReadsThem) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("queue.sqlite"));
  QByteArray key;
  {
    UploadQueueStore store(file);
    key = store.nameKey();
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(store.nameKey(), key);
    EXPECT_EQ(store.largestAccepted(), 0);
    store.setLargestAccepted(5'000'000);
    EXPECT_FALSE(store.adoptedSettings());
    EXPECT_TRUE(
        store.adopt({job(QStringLiteral("/m/old.jpg"))}, {{QStringLiteral("/m/done.jpg"), QStringLiteral("L")}}));
  }
  UploadQueueStore reopened(file);
  EXPECT_EQ(reopened.nameKey(), key);
  EXPECT_EQ(reopened.largestAccepted(), 5'000'000);
  EXPECT_TRUE(reopened.adoptedSettings());
  EXPECT_EQ(paths(reopened.load().jobs), QStringList{QStringLiteral("/m/old.jpg")});
  // Masking with the two read bits leaves an empty set only if neither is on.
  EXPECT_EQ(QFile(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  EXPECT_NE(UploadQueueStore(dir.filePath(QStringLiteral("other.sqlite"))).nameKey(), key) << "one secret per booth";
}

TEST(UploadQueueStoreTest, AFileThatCannotOpenKeepsNothingAndSaysSo) {
  // /proc is a kernel file system where no such folder can be made, so the open fails even when
  // the tests run as root.
  UploadQueueStore store(QStringLiteral("/proc/no-such-folder/queue.sqlite"));
  EXPECT_FALSE(store.isOpen());
  EXPECT_FALSE(store.apply({.putJobs = {job(QStringLiteral("/m/a.jpg"))}}));
  EXPECT_TRUE(store.load().jobs.isEmpty());
}

}  // namespace
}  // namespace lumora
