#include "photo/PrintTracker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QString design = QStringLiteral("/home/booth/Pictures/LumoraApp/Events/E/2_Designs_Digitaux/Digital_A.jpg");

class PrintTrackerTest : public ::testing::Test {
 protected:
  QJsonObject stored() { return QJsonDocument::fromJson(defaults.data(PrintTracker::defaultsKey)).object(); }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(PrintTrackerTest, CountsAddUpAndSurviveARestart) {
  {
    PrintTracker tracker(defaults);
    EXPECT_EQ(tracker.getCount(design), 0);
    QSignalSpy changed(&tracker, &PrintTracker::countsChanged);
    tracker.addCount(design, 2);
    tracker.addCount(design, 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(tracker.getCount(design), 3);
    EXPECT_EQ(stored().value(design).toInteger(), 3);
  }
  UserDefaults reopened(defaults.filePath());
  PrintTracker restarted(reopened);
  EXPECT_EQ(restarted.getCount(design), 3);
  EXPECT_EQ(restarted.countsMap().value(design).toLongLong(), 3);
}

TEST_F(PrintTrackerTest, ZeroAndNegativeCountsAreStoredAsGiven) {
  PrintTracker tracker(defaults);
  tracker.addCount(design, 0);
  EXPECT_TRUE(stored().contains(design));
  EXPECT_EQ(tracker.getCount(design), 0);
  tracker.addCount(design, -2);
  EXPECT_EQ(stored().value(design).toInteger(), -2);
}

TEST_F(PrintTrackerTest, UndecodableStoredCountsStartEmptyAndAreReplaced) {
  for (const QByteArray& data :
       {QByteArray("not json"), QByteArray(R"({"a":"two"})"), QByteArray(R"({"a":1.5})"), QByteArray("[1,2]")}) {
    defaults.setValue(PrintTracker::defaultsKey, data);
    PrintTracker tracker(defaults);
    EXPECT_TRUE(tracker.counts().isEmpty()) << data.toStdString();
    tracker.addCount(design, 1);
    EXPECT_EQ(stored(), (QJsonObject{{design, 1}}));
  }
}

TEST_F(PrintTrackerTest, ResetForgetsEveryCountAndTheStoredKey) {
  PrintTracker tracker(defaults);
  tracker.addCount(design, 4);
  tracker.setCounts({});
  EXPECT_EQ(tracker.getCount(design), 0);
  EXPECT_FALSE(defaults.contains(PrintTracker::defaultsKey));
}

}  // namespace
}  // namespace lumora
