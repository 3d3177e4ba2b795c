/*
 * Checks the hardware controller settings model from its stored values down to the bytes sent over
 * a serial link, for which a pseudo terminal plays the device. The port list, the clock and the
 * log are supplied by the fixture, so a test sets systemPorts or the clock first, calls the model,
 * then reads the result from the model, the defaults or the active event. Servo angles, ports and
 * the power switch are checked through the defaults and the link, while scheduled pauses go into
 * the event's config.
 */
#include "admin/AdminHardwareControllerSettingsModel.h"

#include "core/Log.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/PseudoTerminal.h"
#include "support/VirtualScheduler.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using ::testing::IsEmpty;

class AdminHardwareControllerSettingsModelTest : public ::testing::Test {
 protected:
  // Reads the stored value of each option rather than its label, in the order the model offers
  // them.
  QStringList portPaths() const {
    QStringList paths;
    for (const QVariant& option : model.portOptions()) paths << option.toMap().value(QStringLiteral("value")).toString();
    return paths;
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  VirtualScheduler scheduler;
  ArduinoController arduino{defaults, scheduler};
  FixedClock clock;
  QStringList systemPorts;
  LogCapture log;
  // The port lambda reads systemPorts at each scan, so a test can change the list after the model
  // is built and see it at the next refresh.
  AdminHardwareControllerSettingsModel model{
      {settings, defaults, arduino, clock, [this] { return systemPorts; }}};
};

TEST_F(AdminHardwareControllerSettingsModelTest, TheTestButtonsSendTheStoredPosesOverTheLink) {
  PseudoTerminal device;
  ASSERT_TRUE(device.isOpen());
  // connectPort() takes no argument, so the power switch and the port have to be stored before it
  // is called.
  defaults.setValue(enableArduinoPowerKey, true);
  defaults.setValue(AdminHardwareControllerSettingsModel::arduinoPortKey, device.slavePath());
  model.connectPort();
  // The link comes up in real time, not on the virtual scheduler, so the test runs the event loop
  // for up to two seconds.
  ASSERT_TRUE(QTest::qWaitFor([this] { return arduino.isConnected(); }, 2000));

  model.testOff();
  model.testOn();
  model.testVideo();
  // The three lines are 9, 12 and 6 bytes with their line ends, 27 in all. They arrive in the
  // order of the calls: off, on, video.
  EXPECT_EQ(device.readExactly(27), "M2:39,41\nM3:40,48,53\nM1:75\n");

  // Angles as stored at the moment of the test, 0 included.
  model.setServoAngle(QStringLiteral("servoOffA1"), 0);
  // Angles are held to 0 to 180: 200 is sent as 180, and the -5 below as 0.
  model.setServoAngle(QStringLiteral("servoOffA2"), 200);
  model.setServoAngle(QStringLiteral("servoVidA1"), -5);
  model.testOff();
  model.testVideo();
  EXPECT_EQ(device.readExactly(15), "M2:0,180\nM1:0\n");
}

TEST_F(AdminHardwareControllerSettingsModelTest, WithoutALinkATestOnlyWritesItsLogLine) {
  struct Case {
    void (AdminHardwareControllerSettingsModel::*test)();
    QString line;
  };
  for (const Case& c :
       {Case{&AdminHardwareControllerSettingsModel::testOff,
             QStringLiteral("⚠️ ERREUR : Cliquez d'abord sur 'Connecter' dans la section du dessus !")},
        Case{&AdminHardwareControllerSettingsModel::testOn, QStringLiteral("⚠️ ERREUR : Cliquez d'abord sur 'Connecter' !")},
        Case{&AdminHardwareControllerSettingsModel::testVideo,
             QStringLiteral("⚠️ ERREUR : Cliquez d'abord sur 'Connecter' !")}}) {
    // Emptied for each case, so that the comparison with a one-line list also proves that the call
    // logged nothing else.
    log.clear();
    (model.*c.test)();
    EXPECT_EQ(log.lines(), QStringList{c.line});
  }
}

TEST_F(AdminHardwareControllerSettingsModelTest, TheScanKeepsUsbSerialDevicesAndStoresTheFirstOnlyWhenNoneWas) {
  struct Case {
    const char* shows;
    QStringList system;
    QString storedBefore;
    QStringList listed;
    QString storedAfter;
  };
  // ttyUSB and ttyACM names are kept, ttyS and ttyAMA names are dropped, and the order is not
  // sorted: ttyUSB1 stays ahead of ttyUSB0 and is the one stored. With no device left, the list
  // still has one option, whose value is empty.
  const Case cases[] = {
      {"no device", {QStringLiteral("/dev/ttyS0")}, QString(), {QString()}, QString()},
      {"USB devices in the system's order",
       {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyACM0"),
        QStringLiteral("/dev/ttyAMA0"), QStringLiteral("/dev/ttyUSB0")},
       QString(),
       {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyUSB0")},
       QStringLiteral("/dev/ttyUSB1")},
      {"a port stored before is kept", {QStringLiteral("/dev/ttyACM0")}, QStringLiteral("/dev/ttyUSB3"),
       {QStringLiteral("/dev/ttyACM0")}, QStringLiteral("/dev/ttyUSB3")},
      {"no device, stored port kept", {}, QStringLiteral("/dev/ttyUSB3"), {QString()}, QStringLiteral("/dev/ttyUSB3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    systemPorts = c.system;
    // An empty string counts as no stored port, which lets the scan fill it in.
    defaults.setValue(AdminHardwareControllerSettingsModel::arduinoPortKey, c.storedBefore);
    model.refreshUSBPorts();
    EXPECT_EQ(portPaths(), c.listed);
    EXPECT_EQ(model.arduinoPort(), c.storedAfter);
    // Connecting depends on a port being stored, not on its being listed: in the last two cases
    // ttyUSB3 is absent from the scan and canConnect() is still true.
    EXPECT_EQ(model.canConnect(), !c.storedAfter.isEmpty());
  }
  // Only a listed device can be chosen.
  model.choosePort(QStringLiteral("/etc/passwd"));
  // The last case left ttyUSB3 stored and no device listed, so the refused path must leave that
  // value as it was.
  EXPECT_EQ(model.arduinoPort(), QStringLiteral("/dev/ttyUSB3"));
}

TEST_F(AdminHardwareControllerSettingsModelTest, TheSwitchDisconnectsWhenTurnedOffAndRescansWhenTurnedOn) {
  PseudoTerminal device;
  arduino.connect(device.slavePath());
  // The serial manager exists as soon as connect() returns, so unlike isConnected() it needs no
  // waiting. Without this check the null test after switching off would prove nothing.
  ASSERT_NE(arduino.serialManager(), nullptr);
  defaults.setValue(enableArduinoPowerKey, true);

  model.setEnableArduinoPower(false);
  EXPECT_EQ(arduino.serialManager(), nullptr);
  EXPECT_FALSE(defaults.boolValue(enableArduinoPowerKey));

  systemPorts = {QStringLiteral("/dev/ttyACM2")};
  model.setEnableArduinoPower(true);
  // No port was stored before, so the rescan takes the first device found.
  EXPECT_EQ(model.arduinoPort(), QStringLiteral("/dev/ttyACM2"));
  // The rescan stores a port but opens no link; that is left to connectPort().
  EXPECT_EQ(arduino.serialManager(), nullptr);
}

TEST_F(AdminHardwareControllerSettingsModelTest, TheArduinoWarningShowsForTheArduinoMethodWithoutTheLink) {
  struct Case {
    QString method;
    bool power;
    bool warning;
  };
  // The empty method means the setting is left untouched, and the warning still shows, so an unset
  // method counts as the Arduino one. The mirror method gives no warning even with the power off.
  for (const Case& c : {Case{QString(), false, true}, Case{QStringLiteral("arduino"), true, false},
                        Case{QStringLiteral("mirror"), false, false}}) {
    if (!c.method.isEmpty()) model.setCoolingMethod(c.method);
    defaults.setValue(enableArduinoPowerKey, c.power);
    EXPECT_EQ(model.showsArduinoWarning(), c.warning) << c.method.toStdString();
  }
}

TEST_F(AdminHardwareControllerSettingsModelTest, StepperValuesStayWithinTheirRanges) {
  struct Case {
    void (AdminHardwareControllerSettingsModel::*set)(int);
    int (AdminHardwareControllerSettingsModel::*get)() const;
    int asked;
    int stored;
  };
  using M = AdminHardwareControllerSettingsModel;
  // The interval is held to 1 to 300 minutes and the duration to 1 to 30; 45 lies inside its range
  // and is stored unchanged.
  for (const Case& c : {Case{&M::setPauseIntervalMinutes, &M::pauseIntervalMinutes, 0, 1},
                        Case{&M::setPauseIntervalMinutes, &M::pauseIntervalMinutes, 301, 300},
                        Case{&M::setPauseIntervalMinutes, &M::pauseIntervalMinutes, 45, 45},
                        Case{&M::setPauseDurationMinutes, &M::pauseDurationMinutes, 0, 1},
                        Case{&M::setPauseDurationMinutes, &M::pauseDurationMinutes, 31, 30}}) {
    (model.*c.set)(c.asked);
    EXPECT_EQ((model.*c.get)(), c.stored) << c.asked;
  }
}

TEST_F(AdminHardwareControllerSettingsModelTest, APauseAddedAt2330LandsAt0030TheNextDay) {
  const QDateTime evening(QDate(2027, 1, 14), QTime(23, 30));
  clock.set(Instant::fromDateTime(evening));
  model.addScheduledPause();

  const QList<ScheduledPause> pauses = settings.activeEvent().config.scheduledPauses;
  ASSERT_EQ(pauses.size(), 1);
  // A new pause starts one hour after the clock: 23:30 plus one hour is 00:30, and the date has to
  // move on to the 15th with it.
  EXPECT_EQ(pauses[0].time.toDateTime().toLocalTime(), QDateTime(QDate(2027, 1, 15), QTime(0, 30)));
  EXPECT_EQ(pauses[0].durationMinutes, 10);
  const QVariantMap row = model.scheduledPauses().value(0).toMap();
  EXPECT_EQ(row.value(QStringLiteral("hour")), 0);
  EXPECT_EQ(row.value(QStringLiteral("minute")), 30);
}

TEST_F(AdminHardwareControllerSettingsModelTest, RowsEditAndDeleteOnlyTheirOwnPause) {
  clock.set(Instant::fromDateTime(QDateTime(QDate(2027, 1, 14), QTime(10, 0))));
  model.addScheduledPause();
  model.addScheduledPause();
  // The ids are what the edits and the deletion below are addressed to, so they are read before
  // anything changes.
  const QString first = model.scheduledPauses().value(0).toMap().value(QStringLiteral("id")).toString();
  const QString second = model.scheduledPauses().value(1).toMap().value(QStringLiteral("id")).toString();

  model.setScheduledPauseTime(second, 15, 45);
  model.setScheduledPauseDuration(second, 90);
  // A pause's duration is held to 1 to 60 minutes: the 90 above is stored as 60 and this 0 as 1.
  model.setScheduledPauseDuration(first, 0);
  const QVariantMap edited = model.scheduledPauses().value(1).toMap();
  EXPECT_EQ(edited.value(QStringLiteral("hour")), 15);
  EXPECT_EQ(edited.value(QStringLiteral("minute")), 45);
  EXPECT_EQ(edited.value(QStringLiteral("durationMinutes")), 60);
  EXPECT_EQ(model.scheduledPauses().value(0).toMap().value(QStringLiteral("durationMinutes")), 1);

  model.deleteScheduledPause(first);
  ASSERT_EQ(model.scheduledPauses().size(), 1);
  // The remaining row has moved up to index 0 but keeps its id, so an id held by the caller stays
  // valid after a deletion.
  EXPECT_EQ(model.scheduledPauses().value(0).toMap().value(QStringLiteral("id")), second);
}

}  // namespace
}  // namespace lumora::test
