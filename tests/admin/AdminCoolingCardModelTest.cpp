/*
 * Checks how the cooling card turns controller readings into text and a level, and which serial
 * lines its gestures send. The rig holds both ends of the link: what the test writes on the device
 * reaches the card, and what the card sends is read back with received() and leftOver(). Commands
 * go out only once connectDevice() has succeeded.
 */
#include "admin/MaintenanceCardsRig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace lumora {
namespace {

using Level = AdminCoolingCardModel::TemperatureLevel;

// Both limits belong to the upper level: 34.9 is normal, 35.0 warm, 44.9 still warm and 45.0 hot.
// Zero and below count as no reading, not as cold.
TEST(AdminCoolingCardModelTest, TheTemperatureColourChangesAt35And45AndNoReadingWaits) {
  struct Case {
    float celsius;
    Level level;
  };
  const Case cases[] = {{34.9f, Level::normal}, {35.0f, Level::warm},   {44.9f, Level::warm},
                        {45.0f, Level::hot},    {0.0f, Level::waiting}, {-2.0f, Level::waiting}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.celsius);
    EXPECT_EQ(AdminCoolingCardModel::levelOf(c.celsius), c.level);
  }
}

TEST(AdminCoolingCardModelTest, TheControllersReadingShowsWithOneDecimal) {
  test::MaintenanceCardsRig rig;
  EXPECT_EQ(rig.cooling.temperatureText(), QStringLiteral("En attente..."));
  ASSERT_TRUE(rig.connectDevice());
  // The spy is in place before the write, so the signal cannot be missed.
  QSignalSpy changed(&rig.cooling, &AdminCoolingCardModel::temperatureChanged);
  ASSERT_TRUE(rig.device.write("TEMP:41.5\n"));
  ASSERT_TRUE(changed.wait(2000));
  EXPECT_EQ(rig.cooling.temperatureText(), QStringLiteral("41.5 °C"));
  EXPECT_EQ(rig.cooling.temperatureLevel(), Level::warm);
}

// One visit of the card, step by step: each gesture and the exact line it
// sends, or none.
TEST(AdminCoolingCardModelTest, FanCommandsGoOutOnTheSwitchAndOnReleaseOnly) {
  test::MaintenanceCardsRig rig;
  ASSERT_TRUE(rig.connectDevice());
  AdminCoolingCardModel& card = rig.cooling;
  card.reset();
  struct Step {
    const char* shows;
    std::function<void()> gesture;
    QByteArray sent;
  };
  // The steps share one card and build on each other: the 100 % released near the end is the speed
  // that the last step sends again, so they cannot be reordered freely.
  const Step steps[] = {
      {"a new card sends nothing", [&] { card.reset(); }, ""},
      {"manual right after opening forces 50 %", [&] { card.setFanAuto(false); }, "F_MAN:50\n"},
      {"dragging sends nothing",
       [&] {
         // The last position wins: the release in the next step sends 0, and 35 is never sent.
         card.moveSpeed(35);
         card.moveSpeed(0);
       },
       ""},
      {"release at 0 %", [&] { card.releaseSpeed(); }, "F_MAN:0\n"},
      {"release at 100 %",
       [&] {
         card.moveSpeed(100);
         card.releaseSpeed();
       },
       "F_MAN:100\n"},
      {"back to automatic", [&] { card.setFanAuto(true); }, "F_AUTO\n"},
      {"a release in automatic sends nothing", [&] { card.releaseSpeed(); }, ""},
      {"manual again resends the speed kept", [&] { card.setFanAuto(false); }, "F_MAN:100\n"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shows);
    step.gesture();
    // Silent steps are not read on the spot. A line sent by mistake would turn up in a later
    // step's bytes or in the leftOver() check after the loop.
    if (!step.sent.isEmpty()) {
      EXPECT_EQ(rig.received(step.sent.size()), step.sent);
    }
  }
  EXPECT_EQ(rig.leftOver(), QByteArray());

  // The last speed sent was 100 %, yet the card opens again on automatic and 50 % without telling
  // the controller.
  card.reset();
  EXPECT_TRUE(card.isFanAuto());
  EXPECT_EQ(card.speedText(), QStringLiteral("50 %"));
  EXPECT_EQ(rig.leftOver(), QByteArray()) << "a new card leaves the controller as it is";
}

TEST(AdminCoolingCardModelTest, WithoutALinkTheFansAreNotCommandedAndTheCardSaysSo) {
  test::MaintenanceCardsRig rig;
  QSignalSpy link(&rig.cooling, &AdminCoolingCardModel::hasLinkChanged);
  EXPECT_FALSE(rig.cooling.hasLink());
  rig.cooling.setFanAuto(false);
  rig.cooling.moveSpeed(80);
  rig.cooling.releaseSpeed();
  ASSERT_TRUE(rig.connectDevice());
  EXPECT_TRUE(rig.cooling.hasLink());
  EXPECT_FALSE(link.isEmpty());
  // The gestures made before the connection were dropped, not kept to be sent once the link is up.
  EXPECT_EQ(rig.leftOver(), QByteArray());

  rig.device.closeMaster();
  // The loss of the link is noticed through the event loop, hence the wait of up to two seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.cooling.hasLink(); }, 2000));
}

}  // namespace
}  // namespace lumora
