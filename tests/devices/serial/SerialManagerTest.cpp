/*
 * Tests the serial link itself: the bytes each command puts on the line, how incoming text is cut
 * into temperature reports, and how opening, unplugging and closing are reported. The fixture
 * opens a link on a pseudo-terminal and records its callbacks in two counters and a list of
 * temperatures. Ports are read on the real event loop, so tests wait for a result or, when nothing
 * should happen, let a short time pass before checking.
 */
#include "devices/serial/SerialManager.h"

#include "core/Log.h"
#include "support/PseudoTerminal.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kSendLine = QStringLiteral("🚀 [ORDINATEUR -> ARDUINO] Envoi de la commande : ");

class SerialManagerTest : public ::testing::Test {
 protected:
  // The callbacks can be set after construction because the opening is reported only on a later
  // turn of the event loop. Calling this again replaces the previous link, but the counters carry
  // on.
  void open(const QString& path) {
    link = std::make_unique<SerialManager>(path, scheduler);
    link->onConnect = [this] { ++connects; };
    link->onDisconnect = [this] { ++disconnects; };
    link->onTemperatureUpdate = [this](float celsius) { temperatures.push_back(celsius); };
  }
  void openDevice() {
    ASSERT_TRUE(device.isOpen());
    open(device.slavePath());
    // Expects the first connection of the test, as the counter is never reset.
    ASSERT_TRUE(QTest::qWaitFor([this] { return connects == 1; }, 2000));
  }
  // The device's chunks arrive one by one: each is read before the next is written.
  void sendChunks(const QList<QByteArray>& chunks) {
    for (const QByteArray& chunk : chunks) {
      ASSERT_TRUE(device.write(chunk));
      // The pause runs the event loop, so the link reads this chunk alone; without it two writes
      // could arrive as one.
      QTest::qWait(30);
    }
  }
  // Ends with a report of 99 and waits for it, so every earlier line has been handled.
  std::vector<float> reportsOf(const QList<QByteArray>& chunks) {
    temperatures.clear();
    sendChunks(chunks);
    device.write("TEMP:99\n");
    // 99 marks the end and is taken off again below, so a case must not use it as a reading of its
    // own.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !temperatures.empty() && temperatures.back() == 99.0f; }, 2000));
    std::vector<float> seen = temperatures;
    if (!seen.empty()) seen.pop_back();
    return seen;
  }

  LogCapture log;
  VirtualScheduler scheduler;
  PseudoTerminal device;
  std::unique_ptr<SerialManager> link;
  int connects = 0;
  int disconnects = 0;
  std::vector<float> temperatures;
};

TEST_F(SerialManagerTest, ReportsTheOpeningOnALaterTurn) {
  open(device.slavePath());
  EXPECT_TRUE(link->hasPort());
  // Still 0 although the port is already open, which gives the owner time to attach its callbacks.
  EXPECT_EQ(connects, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(connects, 1);
}

TEST_F(SerialManagerTest, EveryCommandPutsItsExactBytesOnTheLine) {
  openDevice();
  struct Case {
    std::function<void(SerialManager&)> send;
    QByteArray bytes;
    const char* shows;
  };
  // Servo angles pass unchanged, even negative ones, while fan speeds are held between 0 and 100:
  // -20 is sent as 0 and 250 as 100.
  const Case cases[] = {
      {[](SerialManager& l) { l.sendServoM1(75); }, "M1:75\n", "one servo"},
      {[](SerialManager& l) { l.sendServoM1(-5); }, "M1:-5\n", "a negative angle is sent as it is"},
      {[](SerialManager& l) { l.sendServoM2(39, 41); }, "M2:39,41\n", "two servos"},
      {[](SerialManager& l) { l.sendServoM3(40, 48, 53); }, "M3:40,48,53\n", "three servos: eleven characters"},
      {[](SerialManager& l) { l.setFanManualSpeed(55); }, "F_MAN:55\n", "a fan speed"},
      {[](SerialManager& l) { l.setFanManualSpeed(-20); }, "F_MAN:0\n", "below 0 is 0"},
      {[](SerialManager& l) { l.setFanManualSpeed(0); }, "F_MAN:0\n", "0 stays 0"},
      {[](SerialManager& l) { l.setFanManualSpeed(250); }, "F_MAN:100\n", "above 100 is 100"},
      {[](SerialManager& l) { l.setFanAutoMode(); }, "F_AUTO\n", "fans back to the device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    log.clear();
    c.send(*link);
    EXPECT_EQ(device.readExactly(c.bytes.size()), c.bytes);
    // The log shows the command without its line break, hence the last byte chopped off.
    EXPECT_EQ(log.lines(), QStringList{kSendLine + QString::fromLatin1(c.bytes.chopped(1))});
  }
}

TEST_F(SerialManagerTest, ModemLinesRefusedByTheLineAreOfNoConsequence) {
  openDevice();
  // A pseudo-terminal has no modem lines to set. The clock moves on so that anything the link
  // scheduled within 100 ms has run before the command is sent.
  scheduler.advance(100ms);
  QCoreApplication::processEvents();
  link->sendServoM1(75);
  EXPECT_EQ(device.readExactly(6), "M1:75\n");
  EXPECT_TRUE(link->hasPort());
  EXPECT_EQ(disconnects, 0);
}

TEST_F(SerialManagerTest, ReadsTemperatureReportsAcrossAndWithinChunks) {
  openDevice();
  struct Case {
    QList<QByteArray> chunks;
    std::vector<float> reports;
    const char* shows;
  };
  // Some literals are split in two because a hex escape takes in every hex digit after it: a C or
  // a 1 straight behind one would become part of the escape. In the range case -40 and 150 are
  // kept while -40.5 and 150.1 are dropped, so both bounds are inclusive.
  const Case cases[] = {
      {{"TEM", "P:22\n"}, {22.0f}, "a report split over two chunks"},
      {{"TEMP:20\nTEMP:21\nTEMP:2", "2\n"}, {20.0f, 21.0f, 22.0f}, "several per chunk and an unfinished one"},
      {{"TEMP:23,5\r\n"}, {23.5f}, "a comma decimal and a CR LF"},
      {{"  TEMP: 24.1 °C\n"}, {24.1f}, "spaces and a unit"},
      {{"TEMP:-5\n"}, {-5.0f}, "the sign is kept"},
      {{"TEMP:21C\n",
        "TEMP:21 \xc2\xb0"
        "C\n"},
       {21.0f, 21.0f},
       "a unit with or without a space"},
      {{"TEMP:18\rTEMP:19\xe2\x80\xa8"}, {18.0f, 19.0f}, "a CR alone and a line separator end lines too"},
      {{"TEMP:\n", "TEMP:1.2.3\n", "temp:20\n", "HELLO 21\n", "TEMP:abc\n", "TEMP:--5\n"}, {}, "invalid lines"},
      {{"TEMP:5" + QByteArray(2000, ' '), "\n"}, {}, "a line longer than the buffer is dropped whole"},
      {{"TEMP:24.1 C2\n"}, {}, "text after the unit"},
      {{"TEMP:2\xff"
        "1\n"},
       {},
       "a corrupted byte inside the number"},
      {{"TEMP:1000000\n", "TEMP:150.1\n", "TEMP:-40.5\n", "TEMP:150\n", "TEMP:-40\n"},
       {150.0f, -40.0f},
       "outside what a sensor measures is garbage; the bounds themselves are readings"},
      {{"TEMP:1e10\n"}, {}, "an exponent"},
      {{"TEMP:2\xe2\x82\xac"
        "4\n"},
       {},
       "a foreign character inside the number"},
      {{"TEMP:7TEMP:33\n"}, {}, "two reports run together by a lost line break"},
      {{"TEMP:21 F\n", "TEMP:21 sensor\n"}, {}, "another unit, another word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    EXPECT_EQ(reportsOf(c.chunks), c.reports);
  }
  // The closing report of the last case is the latest reading; rejected lines neither changed it
  // nor left anything in the log.
  EXPECT_EQ(link->currentTemperature(), 99.0f);
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SerialManagerTest, ADeviceThatNeverEndsItsLineHoldsNoMoreThanTheBound) {
  openDevice();
  // One mebibyte without a line break: the link has to discard text as it comes in instead of
  // storing it until the line ends.
  ASSERT_TRUE(device.writeAll(QByteArray(1024 * 1024, 'x')));
  QTest::qWait(100);
  EXPECT_LE(link->pendingTextSize(), SerialManager::maxPendingText);
  // The over-long line's tail looks like a report but is still part of it.
  EXPECT_EQ(reportsOf({"TEMP:7\n"}), std::vector<float>{});
  // The same in one piece: ten bytes beyond the bound and then a report, all on a single line,
  // which is dropped with its tail.
  EXPECT_EQ(reportsOf({QByteArray(SerialManager::maxPendingText + 10, 'x') + "TEMP:7\n"}), std::vector<float>{});
}

TEST_F(SerialManagerTest, AnUnfinishedReportWaitsForItsLineBreak) {
  openDevice();
  sendChunks({"TEMP:25"});
  // Nothing may be reported yet, as more digits could follow: "TEMP:25" might still become 25.5.
  EXPECT_THAT(temperatures, IsEmpty());
  device.write("\n");
  EXPECT_TRUE(QTest::qWaitFor([this] { return !temperatures.empty(); }, 2000));
  EXPECT_THAT(temperatures, ElementsAre(25.0f));
}

TEST_F(SerialManagerTest, UnpluggingEndsInExactlyOneDisconnectAndNothingAfter) {
  openDevice();
  log.clear();
  device.closeMaster();
  ASSERT_TRUE(QTest::qWaitFor([this] { return disconnects == 1; }, 2000));
  EXPECT_FALSE(link->hasPort());
  // Leaves time for a second hang-up notice, which must not count as another disconnect.
  QTest::qWait(200);
  EXPECT_EQ(disconnects, 1);
  link->sendServoM1(75);
  // A command without a port is still logged as sent, but it causes no error and no further
  // callback.
  EXPECT_EQ(log.lines(), QStringList{kSendLine + QStringLiteral("M1:75")});
}

TEST_F(SerialManagerTest, ClosingItselfCallsNoOneBack) {
  openDevice();
  // onDisconnect is for a line that was lost. An owner that closes the link itself isn't called
  // back, and later commands write nothing.
  link->deconnecter();
  QTest::qWait(100);
  EXPECT_EQ(disconnects, 0);
  link->sendServoM1(75);
  EXPECT_EQ(device.readAvailable(), QByteArray());
}

TEST_F(SerialManagerTest, APathThatNamesNoSerialTerminalGivesNoPort) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  // A character device, a plain file and a missing path all end the same way: no port and no
  // connect callback, while commands are still logged.
  for (const QString& path : {QStringLiteral("/dev/null"), file.fileName(), QStringLiteral("/nonexistent/ttyUSB0")}) {
    SCOPED_TRACE(path.toStdString());
    open(path);
    log.clear();
    link->setFanAutoMode();
    QTest::qWait(20);
    EXPECT_FALSE(link->hasPort());
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(log.lines(), QStringList{kSendLine + QStringLiteral("F_AUTO")});
  }
}

}  // namespace
}  // namespace lumora::test
