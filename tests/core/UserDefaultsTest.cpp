/*
 * Tests the settings store against a real file in a temporary folder. A write is visible to
 * readers at once but reaches the disk later: at the end of the event loop turn, on sync(), or
 * when the store is destroyed. The tests therefore call processEvents(), call sync() or open a
 * second store on the same path before judging what was saved. Documents, kept as separate files
 * beside the settings file, follow the same rhythm. The failure cases check that a refused write
 * is logged once and the values stay usable in memory.
 */
#include "core/UserDefaults.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// GoogleTest builds a new fixture for each test, so each gets an empty folder that is deleted with
// it.
class UserDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString file() const { return dir_.filePath(QStringLiteral("settings.ini")); }
  QString beside(const QString& path) const { return dir_.filePath(path); }

 private:
  QTemporaryDir dir_;
};

TEST_F(UserDefaultsTest, ValuesSurviveANewStoreOnTheSameFile) {
  {
    UserDefaults defaults(file());
    defaults.setValue(QStringLiteral("lastSessionClean"), false);
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
    // bring back 9007199254740992.
    defaults.setValue(QStringLiteral("printCount"), qint64{9007199254740993});
    defaults.setValue(QStringLiteral("idleTimeout"), 20.5);
    defaults.setValue(QStringLiteral("activeEventName"), QStringLiteral("Mariage Léa & Noé"));
  }
  // The first store is gone by now without sync() or an event loop turn, so its destruction alone
  // must have saved the values.
  UserDefaults reopened(file());
  EXPECT_TRUE(reopened.contains(QStringLiteral("lastSessionClean")));
  // The fallback is the opposite of the stored value, so a key that was lost would show.
  EXPECT_FALSE(reopened.boolValue(QStringLiteral("lastSessionClean"), true));
  EXPECT_EQ(reopened.integer(QStringLiteral("printCount")), 9007199254740993);
  EXPECT_EQ(reopened.doubleValue(QStringLiteral("idleTimeout")), 20.5);
  EXPECT_EQ(reopened.string(QStringLiteral("activeEventName")), QStringLiteral("Mariage Léa & Noé"));
}

TEST_F(UserDefaultsTest, EveryWriteAndRemovalIsAnnouncedWithItsKey) {
  UserDefaults defaults(file());
  QSignalSpy changes(&defaults.notifier(), &UserDefaultsNotifier::valueChanged);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Imprimantes"));
  // Writing the same value again is announced too, and so is removing a key that was never set,
  // which makes three signals.
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Imprimantes"));
  defaults.remove(QStringLiteral("arduinoPort"));
  ASSERT_EQ(changes.count(), 3);
  EXPECT_EQ(changes[0][0].toString(), QStringLiteral("lastAdminTab"));
  EXPECT_EQ(changes[2][0].toString(), QStringLiteral("arduinoPort"));
}

TEST_F(UserDefaultsTest, KeysAreExactAndCaseSensitive) {
  {
    UserDefaults defaults(file());
    defaults.setValue(QStringLiteral("savedAllEvents_unreadable_123"), QStringLiteral("a"));
    defaults.setValue(QStringLiteral("lastSessionClean"), true);
  }

  UserDefaults reopened(file());
  // Near misses of the two stored keys: one digit short, one digit more, or different only in
  // case.
  const QString absent[] = {
      QStringLiteral("savedAllEvents_unreadable_12"),
      QStringLiteral("savedAllEvents_unreadable_1234"),
      QStringLiteral("SavedAllEvents_unreadable_123"),
      QStringLiteral("savedallevents_unreadable_123"),
      QStringLiteral("LastSessionClean"),
      QStringLiteral("lastsessionclean"),
  };
  for (const QString& key : absent) EXPECT_FALSE(reopened.contains(key)) << key.toStdString();
  EXPECT_EQ(reopened.string(QStringLiteral("savedAllEvents_unreadable_123")), QStringLiteral("a"));
  EXPECT_TRUE(reopened.boolValue(QStringLiteral("lastSessionClean")));
}

TEST_F(UserDefaultsTest, RemovedKeyIsGoneAndReadsTheFallback) {
  {
    UserDefaults defaults(file());
    defaults.setValue(QStringLiteral("printCount"), 4);
    defaults.setValue(QStringLiteral("lastSessionClean"), true);
    defaults.remove(QStringLiteral("printCount"));
  }

  UserDefaults reopened(file());
  EXPECT_FALSE(reopened.contains(QStringLiteral("printCount")));
  // The fallback -1 tells a missing key apart from both the removed 4 and a plain 0.
  EXPECT_EQ(reopened.integer(QStringLiteral("printCount"), -1), -1);
  EXPECT_TRUE(reopened.contains(QStringLiteral("lastSessionClean")));
}

TEST_F(UserDefaultsTest, ByteArraysRoundTripByteForByte) {
  const QByteArray json = QByteArrayLiteral(
      "{\"name\":\"Soirée d'été 🎉\",\"path\":\"a\\\\b\\\"c\",\"note\":\"line1\\nline2\",\"empty\":[],\"n\":1.5}");
  QByteArray allBytes;
  // Covers zero bytes, line breaks, quotes and bytes that are not valid UTF-8, which a text-based
  // settings file has to escape.
  for (int b = 0; b < 256; ++b) allBytes.append(static_cast<char>(b));

  // Each temporary store ends with its statement, so the second one opens a file that already
  // holds the first key and must keep it.
  UserDefaults(file()).setValue(QStringLiteral("savedAllEvents"), json);
  UserDefaults(file()).setValue(QStringLiteral("blob"), allBytes);

  UserDefaults reopened(file());
  EXPECT_EQ(reopened.data(QStringLiteral("savedAllEvents")), json);
  EXPECT_EQ(reopened.data(QStringLiteral("blob")), allBytes);
}

// Reads the file directly, past the store's memory. A missing or unreadable file gives an empty
// array, so a contains() check on it is simply false.
QByteArray onDisk(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(UserDefaultsTest, WritesOfOneTurnReachTheDiskTogetherAtItsEnd) {
  UserDefaults defaults(file());
  defaults.setValue(QStringLiteral("printLimit"), 400);
  defaults.setValue(QStringLiteral("printCount"), 3);
  EXPECT_EQ(defaults.integer(QStringLiteral("printCount")), 3) << "readers see a write at once";
  EXPECT_FALSE(onDisk(file()).contains("printCount"));

  // Runs the write that the two setValue() calls left pending; until then the file holds neither
  // key.
  QCoreApplication::processEvents();
  const QByteArray written = onDisk(file());
  EXPECT_TRUE(written.contains("printLimit=400"));
  EXPECT_TRUE(written.contains("printCount=3"));
}

TEST_F(UserDefaultsTest, TheFileIsReadableByItsOwnerOnly) {
  UserDefaults defaults(file());
  defaults.setValue(QStringLiteral("adminCode"), QStringLiteral("1234"));
  defaults.sync();
  // Owner bits are left out of the mask, so the check fails only when group or others may read or
  // write.
  const QFileDevice::Permissions others =
      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  EXPECT_EQ(QFile(file()).permissions() & others, QFileDevice::Permissions());
}

TEST_F(UserDefaultsTest, AReadOnlyFileIsReadAndItsWriteFailureLoggedOnce) {
  {
    UserDefaults seed(file());
    seed.setValue(QStringLiteral("printCount"), 7);
  }
  // The seed store must be closed before this, or its own write could still be pending when the
  // file turns read-only.
  QFile(file()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
  // Some users, root for one, may write in spite of the permissions; the save would then succeed
  // and there would be no failure to observe. Opening with ReadWrite does not truncate, so the
  // probe leaves the seeded 7 in place.
  if (QFile(file()).open(QIODevice::ReadWrite)) GTEST_SKIP() << "running as a user who writes any file";

  LogCapture log;
  UserDefaults defaults(file());
  EXPECT_EQ(defaults.integer(QStringLiteral("printCount")), 7);
  for (int i = 0; i < 3; ++i) {
    // Writes 8, 9 and 10, each followed by a turn that tries to save. Three failures must leave a
    // single log line.
    defaults.setValue(QStringLiteral("printCount"), 8 + i);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("⚠️ Réglages non enregistrés : ") + file()});
  EXPECT_EQ(defaults.integer(QStringLiteral("printCount")), 10) << "the booth goes on with the values in memory";
}

// Documents follow the keys: seen at once, on the disk at the end of the turn,
// each in a file of its own, private, replaced whole.
TEST_F(UserDefaultsTest, DocumentsAreSeenAtOnceAndWrittenAtTheEndOfTheTurn) {
  UserDefaults defaults(file());
  const QString folder = QStringLiteral("events/local");
  defaults.setDocument(folder, QStringLiteral("b.json"), "{\"b\":1}");
  defaults.setDocument(folder, QStringLiteral("a.json"), "{\"a\":1}");
  // Names come back sorted, although b.json was set first.
  EXPECT_EQ(defaults.documentNames(folder), (QStringList{"a.json", "b.json"}));
  EXPECT_EQ(defaults.document(folder, QStringLiteral("a.json")), QByteArray("{\"a\":1}"));
  EXPECT_FALSE(QFileInfo::exists(beside(QStringLiteral("events/local/a.json"))));

  QCoreApplication::processEvents();
  EXPECT_EQ(onDisk(beside(QStringLiteral("events/local/a.json"))), "{\"a\":1}");
  // The execute bits count here because two of the paths are folders, where that bit grants entry.
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  for (const QString& path :
       {QStringLiteral("events"), QStringLiteral("events/local"), QStringLiteral("events/local/a.json")})
    EXPECT_EQ(QFile(beside(path)).permissions() & others, QFileDevice::Permissions()) << path.toStdString();

  defaults.removeDocument(folder, QStringLiteral("b.json"));
  // A removal is seen at once like a write, while the file itself goes only at the end of the
  // turn.
  EXPECT_EQ(defaults.documentNames(folder), QStringList{"a.json"});
  EXPECT_EQ(defaults.document(folder, QStringLiteral("b.json")), std::nullopt);
  QCoreApplication::processEvents();
  EXPECT_FALSE(QFileInfo::exists(beside(QStringLiteral("events/local/b.json"))));
  // A new store has no memory of the earlier calls, so this list can come only from the disk.
  EXPECT_EQ(UserDefaults(file()).documentNames(folder), QStringList{"a.json"});
}

TEST_F(UserDefaultsTest, ADocumentTheDiskRefusesIsLoggedOnceAndWrittenWhenItTakesIt) {
  UserDefaults defaults(file());
  const QString blocked = beside(QStringLiteral("events/a.json"));
  // A folder in the file's place: no one can replace it with a file.
  ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/held")));

  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    // The contents are 0, 1 and 2 in turn; each replaces the last one waiting, so only 2 is left
    // to write.
    defaults.setDocument(QStringLiteral("events"), QStringLiteral("a.json"), QByteArray::number(i));
    defaults.setValue(QStringLiteral("printCount"), i);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("⚠️ Réglages non enregistrés : ") + blocked});
  // One unwritten document is enough for false, even though the keys were saved.
  EXPECT_FALSE(defaults.sync());
  EXPECT_TRUE(onDisk(file()).contains("printCount=2")) << "the keys are written all the same";

  // With the folder gone the path is free again, and the next sync() writes the waiting document
  // without a new setDocument().
  ASSERT_TRUE(QDir(blocked).removeRecursively());
  EXPECT_TRUE(defaults.sync());
  EXPECT_EQ(onDisk(blocked), "2");
}

TEST_F(UserDefaultsTest, ADocumentKeptAsideIsMovedOutOfTheWayOfTheNextWrite) {
  UserDefaults defaults(file());
  defaults.setDocument(QStringLiteral("events"), QStringLiteral("a.json"), "broken");
  // Puts the document on the disk first, so that there is a file to move.
  defaults.sync();
  const auto moved = defaults.keepDocumentAside(QStringLiteral("events"), QStringLiteral("a.json"), Instant{100});
  ASSERT_TRUE(moved.has_value());
  // The suffix is the given instant plus 978307200, so 100 ends in 978307300.
  EXPECT_EQ(*moved, beside(QStringLiteral("events/a.json_unreadable_%1").arg(100 + 978307200)));
  EXPECT_EQ(onDisk(*moved), "broken");
  EXPECT_EQ(defaults.document(QStringLiteral("events"), QStringLiteral("a.json")), std::nullopt);
  // With no document of that name there is nothing to move, and no path is returned.
  EXPECT_EQ(defaults.keepDocumentAside(QStringLiteral("events"), QStringLiteral("gone.json"), Instant{100}),
            std::nullopt);
}

}  // namespace
}  // namespace lumora
