/*
 * Checks the SQLite store against real temporary folders, looking at both what its methods return
 * and which files lie on disk. Several tests open a store, let it go out of scope and open a
 * second one on the same folder, so that what the second returns must have been read from disk.
 * The others remove files behind an open store, or hand it folders it must refuse or cannot
 * create. Object bytes are counted through the folder's files, apart from the rows that describe
 * them.
 */
#include "devbackend/ObjectFiles.h"
#include "devbackend/SqliteDevBackendStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lumora::dev {
namespace {

// The first store lives in an inner block and is closed before the second opens the folder.
// Everything checked after the block must therefore have survived on disk, including the secret,
// which would differ if it were drawn anew.
TEST(SqliteDevBackendStoreTest, ARestartKeepsAccountsTokensRowsObjectsAndTheSigningSecret) {
  QTemporaryDir folder;
  // The address has capitals here and is looked up in lower case after the restart, so the lookup
  // must ignore case yet give back the account as it was added.
  const DevBackendStore::User ana{QStringLiteral("u-1"),
                                  QStringLiteral("Ana@Booth.test"),
                                  QStringLiteral("pbkdf2-sha256$2$00$11"),
                                  {{QStringLiteral("first_name"), QStringLiteral("Ana")}},
                                  true,
                                  10};
  // The name has slashes, a space and an accented letter, and the data starts with bytes that are
  // not valid UTF-8, so neither survives careless text conversion. The explicit length, 2 + 7 = 9,
  // agrees with the last field.
  const DevBackendStore::StoredObject photo{QStringLiteral("events-media"),
                                            QStringLiteral("u-1/Gala/été 1.jpg"),
                                            QStringLiteral("o-2"),
                                            QStringLiteral("u-1"),
                                            QByteArray("\xff\xd8 second", 9),
                                            QStringLiteral("image/jpeg"),
                                            QStringLiteral("max-age=3600"),
                                            1,
                                            2,
                                            9};
  QByteArray secret;
  qint64 rowKey = 0;
  {
    SqliteDevBackendStore store(folder.path());
    ASSERT_EQ(store.openError(), QString());
    secret = store.jwtSecret();
    EXPECT_EQ(secret.size(), 32);
    EXPECT_EQ(store.jwtSecret(), secret) << "drawn once";
    store.addUser(ana);
    store.addSession({QStringLiteral("s-1"), QStringLiteral("u-1")});
    store.addRefreshToken({QStringLiteral("r-1"), QStringLiteral("s-1"), std::nullopt});
    // Revoked before r-2 is added, so the session has one active token for the lookup after the
    // restart to find.
    store.revokeRefreshToken(QStringLiteral("r-1"), 100);
    store.addRefreshToken({QStringLiteral("r-2"), QStringLiteral("s-1"), std::nullopt});
    rowKey =
        store.insertRow(QStringLiteral("leads"), QString(), {{QStringLiteral("session_id"), QStringLiteral("L-1")}});
    store.addBucket({QStringLiteral("events-media"), true});
    // Same bucket and name as photo but other bytes, so the second put replaces the first instead
    // of adding an object.
    DevBackendStore::StoredObject first = photo;
    first.data = "first";
    store.putObject(first);
    store.putObject(photo);
    EXPECT_EQ(objectFiles(folder.path()).size(), 1) << "the replaced bytes are gone";
  }
  SqliteDevBackendStore store(folder.path());
  // The mask picks the group's and others' read bits, and both must be off.
  EXPECT_EQ(QFile::permissions(folder.path()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
      << "only its user reads the secret and the digests";
  EXPECT_EQ(store.jwtSecret(), secret);
  EXPECT_EQ(store.userByEmail(QStringLiteral("ana@booth.test")), ana);
  EXPECT_EQ(store.sessionsOf(QStringLiteral("u-1")).size(), 1);
  EXPECT_EQ(store.refreshToken(QStringLiteral("r-1"))->revokedAt, 100);
  EXPECT_EQ(store.activeRefreshToken(QStringLiteral("s-1"))->token, QStringLiteral("r-2"));
  EXPECT_EQ(
      store.rows(QStringLiteral("leads")),
      (QList<DevBackendStore::Row>{{rowKey, QString(), {{QStringLiteral("session_id"), QStringLiteral("L-1")}}}}));
  // The earlier row still holds rowKey, so a key counter that started over on reopening would show
  // up here.
  EXPECT_NE(store.insertRow(QStringLiteral("leads"), QString(), {}), rowKey) << "a key is never given twice";
  EXPECT_EQ(store.bucket(QStringLiteral("events-media")),
            (DevBackendStore::Bucket{QStringLiteral("events-media"), true}));
  EXPECT_EQ(store.object(photo.bucket, photo.name), photo);
}

// The removal happens while a store opens, so the stray files are planted between two stores. The
// first one also creates the objects folder they are written to.
TEST(SqliteDevBackendStoreTest, FilesNoRowNamesAreRemovedAtStartAndNamedOnesKept) {
  QTemporaryDir folder;
  {
    SqliteDevBackendStore store(folder.path());
    store.putObject({QStringLiteral("supervision"), QStringLiteral("u/shot.jpg"), QStringLiteral("o-1"),
                     QStringLiteral("u"), "kept", QStringLiteral("image/jpeg"), QStringLiteral("no-cache"), 1, 1});
  }
  // What a stop leaves: bytes written whose row never came, and a half-written file.
  for (const char* name : {"7d0c5b2e-0000-4000-8000-000000000001", "7d0c5b2e-0000-4000-8000-000000000002.aBc123"}) {
    // One name is plain and the other has a suffix after a dot, so the removal has to catch both
    // forms.
    QFile orphan(folder.path() + QStringLiteral("/objects/") + QLatin1String(name));
    ASSERT_TRUE(orphan.open(QIODevice::WriteOnly));
    orphan.write("orphan");
  }
  // One kept file and two strays: this proves they were present before the reopening, so the count
  // of 1 below means removal.
  ASSERT_EQ(objectFiles(folder.path()).size(), 3);

  SqliteDevBackendStore store(folder.path());
  EXPECT_EQ(objectFiles(folder.path()).size(), 1);
  EXPECT_EQ(store.object(QStringLiteral("supervision"), QStringLiteral("u/shot.jpg"))->data, "kept");
  // Removing an object must take its file along with its row, which leaves the folder empty.
  EXPECT_TRUE(store.removeObject(QStringLiteral("supervision"), QStringLiteral("u/shot.jpg")));
  EXPECT_TRUE(objectFiles(folder.path()).isEmpty());
}

// Deleting the file under an open store separates the two sources: sizes must come from the row,
// while a full read has to notice that the bytes are gone.
TEST(SqliteDevBackendStoreTest, AListingAndAnObjectsDescriptionReadNoBytes) {
  QTemporaryDir folder;
  SqliteDevBackendStore store(folder.path());
  // No size is given, so the 4096 expected below is worked out by the store from the data.
  store.putObject({QStringLiteral("events-media"), QStringLiteral("u/big.mp4"), QStringLiteral("o-1"),
                   QStringLiteral("u"), QByteArray(4096, 'v'), QStringLiteral("video/mp4"), QStringLiteral("no-cache"),
                   1, 1});
  // Without its file, only a download can tell.
  for (const QString& file : objectFiles(folder.path()))
    QFile::remove(folder.path() + QStringLiteral("/objects/") + file);
  const auto listed = store.objects(QStringLiteral("events-media"));
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed.first().size, 4096);
  EXPECT_EQ(store.objectInfo(QStringLiteral("events-media"), QStringLiteral("u/big.mp4"))->size, 4096);
  // Missing bytes give no object at all, rather than one with empty data.
  EXPECT_EQ(store.object(QStringLiteral("events-media"), QStringLiteral("u/big.mp4")), std::nullopt);
}

// What `--data /tmp` would have done: a folder of other files is refused and
// left as it was; an empty one is used but keeps its permissions.
TEST(SqliteDevBackendStoreTest, AFolderOfOtherFilesIsRefusedUntouched) {
  QTemporaryDir folder;
  // Read, write and enter for the owner, read and enter for everyone else: 0755 in octal. Any
  // tightening by the store would show.
  const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
  for (const char* name : {"someone", "empty"}) {
    // mkpath creates both levels at once. The objects folder inside "empty" is taken away again
    // further down, so that one really has nothing in it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QLatin1String(name) + QStringLiteral("/objects")));
    QFile::setPermissions(folder.path() + u'/' + QLatin1String(name), shared);
  }
  // The foreign file lies in objects, just where a store removes files that no row names. It
  // survives only if the refusal comes before that removal.
  QFile theirs(folder.path() + QStringLiteral("/someone/objects/report.pdf"));
  ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
  theirs.close();
  ASSERT_TRUE(QDir().rmdir(folder.path() + QStringLiteral("/empty/objects")));
  {
    SqliteDevBackendStore refused(folder.path() + QStringLiteral("/someone"));
    EXPECT_FALSE(refused.openError().isEmpty());
  }
  EXPECT_TRUE(QFile::exists(theirs.fileName())) << "nothing in it is removed";
  // The owner's, group's and others' bits, as the file system keeps them.
  const auto modeOf = [](const QString& path) { return QFile::permissions(path) & QFileDevice::Permissions(0x7077); };
  EXPECT_EQ(modeOf(folder.path() + QStringLiteral("/someone")), shared);
  // The refusal must also come before the database is created, or the folder would gain a file.
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/someone/store.sqlite")));

  SqliteDevBackendStore given(folder.path() + QStringLiteral("/empty"));
  EXPECT_EQ(given.openError(), QString());
  EXPECT_EQ(modeOf(folder.path() + QStringLiteral("/empty")), shared);
  // The folder stays readable by others here, so the database file has to carry its own tighter
  // permissions.
  EXPECT_EQ(QFile::permissions(folder.path() + QStringLiteral("/empty/store.sqlite")) &
                (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            0);
}

// A regular file stands where the parent folder would have to be, so creating the store's folder
// fails whatever rights the user running the test has.
TEST(SqliteDevBackendStoreTest, AFolderThatCannotBeMadeIsReported) {
  QTemporaryDir folder;
  QFile blocker(folder.path() + QStringLiteral("/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  SqliteDevBackendStore store(blocker.fileName() + QStringLiteral("/store"));
  EXPECT_FALSE(store.openError().isEmpty());
}

}  // namespace
}  // namespace lumora::dev
