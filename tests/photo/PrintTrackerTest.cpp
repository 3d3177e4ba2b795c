/*
 * Checks a print counter that keeps one number per design path, stored as a single JSON object in
 * UserDefaults. Each test works on a settings file in its own temporary directory and compares
 * what the tracker answers with what the store holds. The table test starts from damaged data
 * instead, and follows it from loading through the next write.
 */
#include "photo/PrintTracker.h"

#include "core/Log.h"
#include "support/FixedClock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QString printedDesign =
    QStringLiteral("/home/booth/Pictures/LumoraApp/Events/E/2_Designs_Digitaux/Digital_A.jpg");

class PrintTrackerTest : public ::testing::Test {
 protected:
  // Parses the stored bytes afresh on each call, past the tracker's own memory. A missing key or
  // unreadable JSON gives an empty object.
  QJsonObject stored() { return QJsonDocument::fromJson(defaults.data(PrintTracker::defaultsKey)).object(); }

  // Declared before the defaults, whose initializer asks it for a path; it is also destroyed after
  // them.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(PrintTrackerTest, CountsAddUpAndSurviveARestart) {
  {
    PrintTracker tracker(defaults);
    EXPECT_EQ(tracker.getCount(printedDesign), 0);
    QSignalSpy changed(&tracker, &PrintTracker::countsChanged);
    tracker.addCount(printedDesign, 2);
    tracker.addCount(printedDesign, 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(tracker.getCount(printedDesign), 3);
    EXPECT_EQ(stored().value(printedDesign).toInteger(), 3);
  }
  // The first tracker is gone here, so the 3 can reach this second store only through the settings
  // file.
  UserDefaults reopened(defaults.filePath());
  PrintTracker restarted(reopened);
  EXPECT_EQ(restarted.getCount(printedDesign), 3);
  EXPECT_EQ(restarted.countsMap().value(printedDesign).toLongLong(), 3);
}

TEST_F(PrintTrackerTest, ZeroAndNegativeCountsAreStoredAsGiven) {
  PrintTracker tracker(defaults);
  tracker.addCount(printedDesign, 0);
  // Looks for the key itself, because getCount() answers 0 for an unknown design too.
  EXPECT_TRUE(stored().contains(printedDesign));
  EXPECT_EQ(tracker.getCount(printedDesign), 0);
  tracker.addCount(printedDesign, -2);
  EXPECT_EQ(stored().value(printedDesign).toInteger(), -2);
}

TEST_F(PrintTrackerTest, ABadStoredEntryCostsThatEntryAloneAndTheBytesAreKeptAside) {
  struct Case {
    const char* what;
    QByteArray data;
    QJsonObject kept;
    bool keptAside;
  };
  // Only whole numbers are kept: 1.5 is dropped rather than rounded, while its neighbours 2 and 4
  // stay. One dropped entry is enough for the whole original to be copied aside.
  const Case cases[] = {
      {"one member in words", R"({"a":2,"b":"two"})", {{"a", 2}}, true},
      {"one fraction", R"({"a":2,"b":1.5,"c":4})", {{"a", 2}, {"c", 4}}, true},
      {"not an object", "[1,2]", {}, true},
      {"not JSON", "not json", {}, true},
      {"whole numbers only", R"({"a":2,"b":3})", {{"a", 2}, {"b", 3}}, false},
  };
  // The aside key ends in a time, so the clock is fixed to make it predictable: 800000000 +
  // 978307200, the seconds from the start of 1970 to that of 2001, is 1778307200.
  test::FixedClock clock{Instant{800000000}};
  const QString asideKey = PrintTracker::defaultsKey + QStringLiteral("_unreadable_1778307200");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir caseDir;
    UserDefaults store(caseDir.filePath(QStringLiteral("settings.ini")));
    store.setValue(PrintTracker::defaultsKey, c.data);
    LogCapture log;
    PrintTracker tracker(store, clock);
    QJsonObject read;
    for (auto it = tracker.counts().begin(); it != tracker.counts().end(); ++it) read.insert(it.key(), it.value());
    EXPECT_EQ(read, c.kept);
    EXPECT_EQ(store.contains(asideKey), c.keptAside);
    EXPECT_EQ(log.lines().size(), c.keptAside ? 1 : 0);
    if (!c.keptAside) continue;
    EXPECT_EQ(log.lines()[0],
              QStringLiteral("⚠️ Compteurs d'impression illisibles ignorés, copie conservée sous ") + asideKey);

    // This write replaces the damaged value under the main key. In the fraction case it leaves a,
    // c and the new design, and b survives in the copy alone.
    tracker.addCount(printedDesign, 1);
    QJsonObject expected = c.kept;
    expected.insert(printedDesign, 1);
    EXPECT_EQ(QJsonDocument::fromJson(store.data(PrintTracker::defaultsKey)).object(), expected);
    EXPECT_EQ(store.data(asideKey), c.data) << "the next write loses nothing that was stored";
  }
}

TEST_F(PrintTrackerTest, ResetForgetsEveryCountAndTheStoredKey) {
  PrintTracker tracker(defaults);
  tracker.addCount(printedDesign, 4);
  tracker.setCounts({});
  EXPECT_EQ(tracker.getCount(printedDesign), 0);
  // An empty map removes the key instead of storing an empty object.
  EXPECT_FALSE(defaults.contains(PrintTracker::defaultsKey));
}

}  // namespace
}  // namespace lumora
