/*
 * Drives the Arduino controller against a pseudo-terminal that plays the board, so the tests read
 * the exact bytes sent and write temperature reports back. Two clocks are at work: opening,
 * reading and unplugging go through the real event loop and are polled with qWaitFor, while the
 * delay in restart() runs on the virtual scheduler and moves only through advance(). Settings live
 * in a temporary folder, so stored angles and ports don't outlast a test.
 */
#include "devices/serial/ArduinoController.h"

#include "core/Log.h"
#include "support/PseudoTerminal.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

class ArduinoControllerTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it.
  void connectTo(PseudoTerminal& device) {
    ASSERT_TRUE(device.isOpen());
    controller.connect(device.slavePath());
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller.isConnected(); }, 2000));
  }
  // Everything the device received so far; waits for `count` bytes.
  QByteArray received(qsizetype count) { return device.readExactly(count); }
  // Fires the timers due within the span, then delivers the events they posted.
  void advance(std::chrono::milliseconds span) {
    scheduler.advance(span);
    QCoreApplication::processEvents();
  }

  // The order matters: the settings file needs the folder's path, and the controller is built from
  // the settings and the scheduler, so it comes last and is destroyed first.
  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  VirtualScheduler scheduler;
  LogCapture log;
  PseudoTerminal device;
  ArduinoController controller{defaults, scheduler};
};

TEST_F(ArduinoControllerTest, PosesUseTheirDefaultsWhenNothingIsStored) {
  connectTo(device);
  controller.turnOn();
  controller.turnOff();
  controller.turnVideo();
  // 27 bytes are the three lines with their line breaks: 12 + 9 + 6.
  EXPECT_EQ(received(27), "M3:40,48,53\nM2:39,41\nM1:75\n");
}

TEST_F(ArduinoControllerTest, EachStoredAngleReplacesOnlyItsOwnDefault) {
  connectTo(device);
  struct Case {
    QString key;
    int value;
    void (ArduinoController::*pose)();
    QByteArray line;
    const char* shows;
  };
  // A stored 0 can't be told from a missing angle and yields the default 39, whereas -10 is sent
  // as it is.
  const Case cases[] = {
      {QStringLiteral("servoOnA2"), 50, &ArduinoController::turnOn, "M3:40,50,53\n", "one angle of three"},
      {QStringLiteral("servoOffA1"), 0, &ArduinoController::turnOff, "M2:39,41\n", "a stored 0 is the default"},
      {QStringLiteral("servoOffA2"), 45, &ArduinoController::turnOff, "M2:39,45\n", "the second off angle"},
      {QStringLiteral("servoVidA1"), -10, &ArduinoController::turnVideo, "M1:-10\n", "no clamping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    defaults.setValue(c.key, c.value);
    (controller.*c.pose)();
    EXPECT_EQ(received(c.line.size()), c.line);
    // Without this the angle would leak into later cases: servoOffA1 and servoOffA2 end up in the
    // same line.
    defaults.remove(c.key);
  }
}

TEST_F(ArduinoControllerTest, WithoutALinkEveryCommandIsSilent) {
  controller.turnOn();
  controller.turnOff();
  controller.turnVideo();
  controller.restart();
  // Five seconds is longer than the three that restart() waits, so its delayed turn-on falls
  // within the silence checked here.
  advance(5s);
  EXPECT_THAT(log.lines(), IsEmpty());
  EXPECT_EQ(controller.serialManager(), nullptr);
}

TEST_F(ArduinoControllerTest, APowerOrderWithoutALinkIsLoggedWhileTheCameraDependsOnIt) {
  // This setting alone makes the difference from the test above: the same orders without a link
  // now each leave a log line with the lost command.
  defaults.setValue(ArduinoController::enableArduinoPowerKey, true);
  const QString lost = QStringLiteral("⚠️ Arduino: commande perdue, aucune liaison — ");
  controller.turnOn();
  controller.turnOff();
  EXPECT_EQ(log.lines(), (QStringList{lost + QStringLiteral("M3:40,48,53"), lost + QStringLiteral("M2:39,41")}));

  log.clear();
  QTemporaryFile notADevice;
  ASSERT_TRUE(notADevice.open());
  controller.connect(notADevice.fileName());
  // Drops what the failed connection attempt logged, so the line looked for can only come from the
  // order below.
  log.clear();
  controller.turnOn();
  EXPECT_TRUE(log.lines().contains(lost + QStringLiteral("M3:40,48,53"))) << "a link that never opened carries nothing";
}

TEST_F(ArduinoControllerTest, PublishesTheOpeningAndTheTemperature) {
  controller.connect(device.slavePath());
  // connect() returns before the opening is reported; the state changes on a later turn of the
  // event loop.
  EXPECT_FALSE(controller.isConnected());
  ASSERT_TRUE(QTest::qWaitFor([this] { return controller.isConnected(); }, 2000));
  EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("🔌 Tentative de connexion sur le port : ") + device.slavePath(),
                                      QStringLiteral("✅ Arduino: port série ouvert — isConnected = true")}));
  device.write("TEMP:31.5\n");
  // 31.5 has an exact float value, as do the other temperatures here, so == is reliable.
  EXPECT_TRUE(QTest::qWaitFor([this] { return controller.currentTemperature() == 31.5f; }, 2000));
}

TEST_F(ArduinoControllerTest, ASecondConnectClosesTheFirstPortBeforeOpeningTheNext) {
  PseudoTerminal second;
  connectTo(device);
  EXPECT_FALSE(device.isHungUp());
  controller.connect(second.slavePath());
  // Checked before the event loop runs again: connect() itself drops the old link and closes its
  // port, without waiting for the new one to open.
  EXPECT_FALSE(controller.isConnected());
  EXPECT_TRUE(device.isHungUp());
  ASSERT_TRUE(QTest::qWaitFor([this] { return controller.isConnected(); }, 2000));

  controller.turnVideo();
  EXPECT_EQ(second.readExactly(6), "M1:75\n");
  // The order went to the second device alone, and below only its temperature is waited for,
  // though the first device writes as well.
  EXPECT_EQ(device.readAvailable(), QByteArray());
  device.write("TEMP:40\n");
  second.write("TEMP:20\n");
  EXPECT_TRUE(QTest::qWaitFor([this] { return controller.currentTemperature() == 20.0f; }, 2000));
}

TEST_F(ArduinoControllerTest, AReplacedLinkOpeningLateDoesNotCountAsConnected) {
  controller.connect(device.slavePath());
  // The first link's opening has not been delivered yet when this second connect replaces it. The
  // new path is no serial port, so a connected state could only come from the old link.
  controller.connect(QStringLiteral("/dev/null"));
  QTest::qWait(100);
  EXPECT_FALSE(controller.isConnected());
  EXPECT_TRUE(device.isHungUp());
}

TEST_F(ArduinoControllerTest, UnpluggingClearsTheLinkAndTheTemperature) {
  connectTo(device);
  device.write("TEMP:25\n");
  ASSERT_TRUE(QTest::qWaitFor([this] { return controller.currentTemperature() == 25.0f; }, 2000));
  log.clear();
  // Closing the master end is how a pseudo-terminal is unplugged: the slave side sees a hang-up.
  device.closeMaster();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !controller.isConnected(); }, 2000));

  EXPECT_EQ(controller.serialManager(), nullptr);
  EXPECT_EQ(controller.currentTemperature(), 0.0f);
  controller.turnOn();
  QTest::qWait(100);
  // The disconnect is the only line: the turn-on after it is dropped in silence, as the power
  // setting isn't stored.
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("⚠️ Arduino: débranché — isConnected = false")});
}

TEST_F(ArduinoControllerTest, RestartTurnsOffAtOnceAndOnThreeSecondsLater) {
  connectTo(device);
  controller.restart();
  EXPECT_EQ(received(9), "M2:39,41\n");
  // Stops one millisecond short of the three seconds, so the next step pins the delay exactly.
  advance(2999ms);
  EXPECT_EQ(device.readAvailable(), QByteArray());
  advance(1ms);
  EXPECT_EQ(received(12), "M3:40,48,53\n");
}

TEST_F(ArduinoControllerTest, APendingTurnOnIsCancelledByADisconnectOrATurnOff) {
  connectTo(device);
  controller.restart();
  advance(1s);
  controller.turnOff();
  advance(5s);
  // Two off lines of 9 bytes: one from restart(), one from the explicit turn-off a second later.
  EXPECT_EQ(received(18), "M2:39,41\nM2:39,41\n");

  controller.restart();
  advance(1s);
  controller.disconnect();
  log.clear();
  advance(5s);
  EXPECT_THAT(log.lines(), IsEmpty());
  EXPECT_FALSE(controller.isConnected());
}

TEST_F(ArduinoControllerTest, APendingTurnOnIsCancelledByUnplugging) {
  connectTo(device);
  controller.restart();
  device.closeMaster();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !controller.isConnected(); }, 2000));
  PseudoTerminal replacement;
  // The controller has a working link again before the three seconds are over, so a turn-on left
  // pending would reach the new device.
  connectTo(replacement);
  advance(5s);
  EXPECT_EQ(replacement.readAvailable(), QByteArray());
}

TEST_F(ArduinoControllerTest, ASecondRestartTurnsOnOnceThreeSecondsAfterItself) {
  connectTo(device);
  controller.restart();
  advance(2s);
  controller.restart();
  advance(2s);
  // Now at 4 s. The first restart would have turned on at 3 s, but the second, made at 2 s, moved
  // that to 5 s, so only the two off lines have arrived.
  EXPECT_EQ(received(18), "M2:39,41\nM2:39,41\n");
  advance(1s);
  EXPECT_EQ(received(12), "M3:40,48,53\n");
  advance(5s);
  EXPECT_EQ(device.readAvailable(), QByteArray());
}

TEST_F(ArduinoControllerTest, ThePortComesFromTheDefaultsOrIsTheFirstUsbSerialLine) {
  EXPECT_EQ(controller.configuredPort(), QStringLiteral("/dev/ttyUSB0"));
  defaults.setValue(QStringLiteral("arduinoPort"), QStringLiteral("/dev/ttyACM0"));
  EXPECT_EQ(controller.configuredPort(), QStringLiteral("/dev/ttyACM0"));
}

}  // namespace
}  // namespace lumora::test
