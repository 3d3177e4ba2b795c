/*
 * Tests the adapter directly, without a manager: starting and ending the SDK, the USB scan with
 * its retries, connecting by IP address, and what reaches the log and the delegate. start() gives
 * a test a running SDK and an empty log; the test then arranges the simulated body, calls the
 * adapter and settles or runs virtual time before it checks. A connection is confirmed on the
 * SDK's own thread, so log lines from that moment are compared without regard to order.
 */
#include "SonyTestRig.h"

#include <gmock/gmock.h>

#include <optional>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using sony::SimulatedSonySdk;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::IsEmpty;

const QString kScanStart = QStringLiteral("🔍 SONY SDK : Lancement du SUPER SCANNER (3 tentatives)...");
// The simulated body says what it is at every step where hardware would be found.
const QString kFound = QStringLiteral("🧪 Sony simulé : boîtier de démonstration ILCE-7M4, demande de connexion...");
const QString kAccepted = QStringLiteral("🧪 Sony simulé : le boîtier de démonstration accepte la connexion");
const QString kConnected = QStringLiteral("🧪 Sony simulé : boîtier de démonstration prêt");

QString scanLine(int attempt) {
  return QStringLiteral("📡 SONY SDK : Tentative de scan #%1 (Pendant 5 secondes)...").arg(attempt);
}

// Expected after each attempt that finds nothing, the third included, where the line giving up
// follows it.
QString pauseLine(int attempt) {
  return QStringLiteral("⚠️ SONY SDK : Scan #%1 terminé, rien trouvé. Pause 1s...").arg(attempt);
}

class SonyWrapperTest : public SonyTestRig {
 protected:
  void start() {
    wrapper->setDelegate(&delegate);
    ASSERT_TRUE(wrapper->initializeSDK());
    // Drops the transport and version lines, so that tests can compare the whole log with what
    // they caused themselves.
    log.clear();
  }
};

TEST_F(SonyWrapperTest, StartsTheSdkAfterLoadingBothTransports) {
  wrapper->setDelegate(&delegate);
  EXPECT_TRUE(wrapper->initializeSDK());
  // The order counts: USB is loaded before IP, and the log lines below follow the same order.
  EXPECT_THAT(body->transportsLoaded(), ElementsAre("usb", "ip"));
  EXPECT_EQ(log.lines(),
            (QStringList{QStringLiteral("🧪 Sony simulé : transport USB de démonstration prêt"),
                         QStringLiteral("🧪 Sony simulé : transport IP de démonstration prêt"),
                         QStringLiteral("🚀 SONY SDK : Moteur initialisé avec succès ! Version : 1.14.0")}));
}

TEST_F(SonyWrapperTest, ATransportThatDoesNotLoadIsLoggedAndTheSdkStillStarts) {
  // Transports are loaded inside initializeSDK(), so the failure has to be arranged first. USB
  // comes first, which is why its error is the first line of the log.
  body->failTransportLoad(sony::Transport::usb, QStringLiteral("adaptateur USB introuvable"));
  EXPECT_TRUE(wrapper->initializeSDK());
  EXPECT_EQ(log.lines().first(), QStringLiteral("🛑 ERREUR FATALE CHARGEMENT USB : adaptateur USB introuvable"));
  EXPECT_TRUE(body->isRunning());
}

TEST_F(SonyWrapperTest, ASdkThatFailsToStartIsReportedAndNeverReleased) {
  body->failInit();
  EXPECT_FALSE(wrapper->initializeSDK());
  EXPECT_EQ(log.lines().last(), QStringLiteral("💥 SONY SDK : Échec de l'initialisation"));
  wrapper->detectCamera();
  wrapper->connectToIP(QStringLiteral("192.168.1.10"));
  // Longer than a full scan with its three attempts and pauses, so a scan put off until later
  // would show up too.
  run(20s);
  EXPECT_THAT(body->scans(), IsEmpty());
  EXPECT_EQ(body->lastEthernetInfo(), std::nullopt);
}

TEST_F(SonyWrapperTest, WithNoCameraScansThreeTimesPausingASecondAfterEachThenGivesUp) {
  start();
  body->setUsbCamera({});
  wrapper->detectCamera();
  // No virtual time passes here. A simulated scan returns at once whatever length was asked for,
  // so the first attempt is already over and its pause has begun.
  settle();
  EXPECT_EQ(log.lines(), (QStringList{kScanStart, scanLine(1), pauseLine(1)}));
  run(999ms);
  EXPECT_EQ(body->scans().size(), 1);
  run(1ms);
  EXPECT_EQ(body->scans().size(), 2);
  // The second scan ran at 1 s. The third follows at 2 s and its pause ends at 3 s, so stopping at
  // 4 s also shows that no fourth scan comes.
  run(3s);

  EXPECT_THAT(body->scans(), ElementsAre(5, 5, 5));
  EXPECT_EQ(log.lines(), (QStringList{kScanStart, scanLine(1), pauseLine(1), scanLine(2), pauseLine(2), scanLine(3),
                                      pauseLine(3), QStringLiteral("🛑 SONY SDK : Échec définitif du scan.")}));
  EXPECT_THAT(delegate.events, IsEmpty());
}

TEST_F(SonyWrapperTest, AFailingOrEmptyScanIsRetriedAndACameraFoundLaterConnects) {
  start();
  // The first scan fails with a code and the second succeeds with no camera. Once these two are
  // used up, the third scan finds the body's default camera.
  body->queueScanResults({{0x8101, 0}, {sony::result::ok, 0}});
  wrapper->detectCamera();
  run(3s);

  EXPECT_EQ(body->scans().size(), 3);
  // The camera confirms on the SDK's own thread: its line and the acceptance
  // line of the scan queue may come in either order.
  const QStringList lines = log.lines();
  EXPECT_EQ(lines.mid(0, 7), (QStringList{kScanStart, scanLine(1), pauseLine(1), scanLine(2), pauseLine(2), scanLine(3),
                                          kFound}));
  EXPECT_THAT(lines.mid(7), UnorderedElementsAre(kAccepted, kConnected));
  EXPECT_THAT(delegate.events, ElementsAre("connect"));
}

TEST_F(SonyWrapperTest, AcceptedPairingIsConfirmedFromTheSdkThreadToTheDelegateOnTheMainThread) {
  start();
  wrapper->detectCamera();
  settle();

  const QStringList lines = log.lines();
  EXPECT_EQ(lines.mid(0, 3), (QStringList{kScanStart, scanLine(1), kFound}));
  EXPECT_THAT(lines.mid(3), UnorderedElementsAre(kAccepted, kConnected)) << "the SDK thread confirms in its own time";
  EXPECT_THAT(delegate.events, ElementsAre("connect"));
  const auto requests = body->connectRequests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].mode, sony::OpenMode::remote);
  EXPECT_EQ(requests[0].reconnect, sony::ReconnectSetting::on);
}

TEST_F(SonyWrapperTest, RefusedPairingIsLoggedWithItsCodeAndNotRetried) {
  start();
  body->refuseConnections(33284);
  wrapper->detectCamera();
  // Further attempts would have come within the first seconds. A refusal ends the scan for good,
  // unlike an attempt that finds nothing.
  run(20s);

  EXPECT_EQ(body->scans().size(), 1);
  EXPECT_EQ(body->connectRequests().size(), 1);
  EXPECT_EQ(log.lines(), (QStringList{kScanStart, scanLine(1), kFound,
                                      QStringLiteral("❌ SONY SDK : L'appareil a refusé la connexion (Code: 33284). "
                                                     "Avez-vous accepté le jumelage sur l'écran ?")}));
  EXPECT_THAT(delegate.events, IsEmpty());
}

// Each text goes through connectToIP() and is checked at both ends: the number the SDK receives
// and the lines in the log. A refused text must leave the SDK without any address at all, not with
// a repaired or partly read one.
TEST_F(SonyWrapperTest, AddressesReachTheSdkAsFourBytesOrAreRefused) {
  struct Case {
    const char* text;
    // No value means that the text has to be refused.
    std::optional<quint32> address;
    const char* shows;
  };
  const Case cases[] = {
      {"192.168.1.10", 0xC0A8010A, "the first part is the most significant byte"},
      {"0.0.0.0", 0x00000000, "zero parts"},
      {"255.255.255.255", 0xFFFFFFFF, "the largest parts"},
      {"010.1.2.3", 0x0A010203, "a leading zero is still decimal"},
      {"192.168.1", std::nullopt, "three parts"},
      {"192.168.1.10.5", std::nullopt, "five parts"},
      {"192.168.1.300", std::nullopt, "a part above 255 is not cut down to a byte"},
      {"192.168.1.256", std::nullopt, "256 is one above the largest byte"},
      {"192.168.one.10", std::nullopt, "a part that is not a number does not become 0"},
      {"192.168..10", std::nullopt, "an empty part"},
      {"10.0.0.-1", std::nullopt, "a sign"},
      {" 10.0.0.1", std::nullopt, "white space"},
      {"1.2.3.0004", std::nullopt, "more than three digits"},
      {"", std::nullopt, "no text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // A new SDK and adapter for each case: an address accepted in one case would otherwise still
    // be there when the next one expects none.
    SimulatedSonySdk sdk;
    SonyWrapper adapter(sdk, scheduler);
    adapter.initializeSDK();
    log.clear();
    const QString text = QString::fromLatin1(c.text);
    adapter.connectToIP(text);
    // settle() drains only the rig's own wrapper and body, so this adapter is drained by hand. The
    // empty job returns once the connection work queued before it is done, and the wait below then
    // lets the confirmation arrive.
    adapter.sdkQueue().sync([] {});
    sdk.waitForEvents();

    const QString start = QStringLiteral("🔍 SONY SDK : Tentative de connexion directe à l'IP : ") + text;
    if (c.address) {
      const auto info = sdk.lastEthernetInfo();
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->ipv4, *c.address);
      EXPECT_EQ(info->model, 28u);
      EXPECT_EQ(info->mac, sony::MacAddress{});
      EXPECT_EQ(info->sshSupport, 0);
      EXPECT_EQ(log.lines().value(0), start);
      // The second line comes from the SDK thread, so these two may arrive in either order after
      // the opening line.
      EXPECT_THAT(log.lines().mid(1),
                  UnorderedElementsAre(QStringLiteral("🧪 Sony simulé : connexion IP de démonstration établie"), kConnected));
    } else {
      EXPECT_EQ(sdk.lastEthernetInfo(), std::nullopt);
      // The attempt is announced before the text is checked, so a refused address leaves both
      // lines.
      EXPECT_EQ(log.lines(), (QStringList{start, QStringLiteral("🛑 SONY SDK : Adresse IP invalide : ") + text}));
    }
    // The rig's TearDown audits only its own body. This SDK is therefore shut down and audited
    // here, in that order.
    adapter.terminateSDK();
    EXPECT_THAT(sdk.audit(), IsEmpty());
  }
}

TEST_F(SonyWrapperTest, NetworkFailuresAreLoggedWithTheSdkCode) {
  start();
  body->failEthernetInfo(32771);
  wrapper->connectToIP(QStringLiteral("10.0.0.7"));
  settle();
  EXPECT_EQ(log.lines().last(),
            QStringLiteral("🛑 SONY SDK : Échec de création des infos caméra IP (Erreur: 32771)"));
  // Without camera infos there is nothing to connect to, so the attempt must end before a request
  // is made.
  EXPECT_THAT(body->connectRequests(), IsEmpty());

  // The failure set above stays in force until it is replaced. Clearing it lets the second attempt
  // get as far as the connection, which is then refused.
  body->failEthernetInfo(sony::result::ok);
  body->refuseConnections(33284);
  wrapper->connectToIP(QStringLiteral("10.0.0.7"));
  settle();
  EXPECT_EQ(log.lines().last(), QStringLiteral("❌ SONY SDK : Refus de connexion IP (Erreur: 33284)"));
  EXPECT_THAT(delegate.events, IsEmpty());
}

TEST_F(SonyWrapperTest, ANewConnectionClosesTheOldOneFirstAndTheDelegateHearsOfIt) {
  start();
  wrapper->connectToIP(QStringLiteral("10.0.0.7"));
  settle();
  wrapper->connectToIP(QStringLiteral("10.0.0.8"));
  settle();

  // Two connections were opened and one was closed, which leaves one open. The delegate's events
  // show that the old one ended before the new one was confirmed.
  EXPECT_EQ(body->disconnectCount(), 1);
  EXPECT_EQ(body->openConnectionCount(), 1);
  EXPECT_THAT(delegate.events, ElementsAre("connect", "disconnect", "connect"));
}

TEST_F(SonyWrapperTest, ACameraThatGoesAwayIsReportedAndWarningsChangeNothing) {
  start();
  wrapper->detectCamera();
  settle();
  // Neither the warning nor the error may reach the delegate; only the dropped connection below
  // does, and its code 2 appears in the log.
  body->sendWarning(0x20001);
  body->sendError(0x8201);
  body->dropConnections(2);
  settle();

  EXPECT_EQ(log.lines().last(), QStringLiteral("❌ SONY SDK : Appareil déconnecté ! (Code: 2)"));
  EXPECT_THAT(delegate.events, ElementsAre("connect", "disconnect"));
}

TEST_F(SonyWrapperTest, AConnectionConfirmedWithNoDelegateIsLoggedAndDropped) {
  start();
  wrapper->setDelegate(nullptr);
  wrapper->detectCamera();
  settle();
  // The confirmation came while there was no delegate. Setting one again and settling shows that
  // it was not kept for later delivery.
  wrapper->setDelegate(&delegate);
  settle();

  EXPECT_TRUE(log.lines().contains(kConnected));
  EXPECT_THAT(delegate.events, IsEmpty());
}

TEST_F(SonyWrapperTest, TerminateWithoutAConnectionSkipsDisconnectAndReleases) {
  start();
  wrapper->terminateSDK();
  EXPECT_EQ(body->disconnectCount(), 0);
  EXPECT_FALSE(body->isRunning());
  // This is the whole log, so ending the SDK without a connection says nothing about a
  // disconnection.
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("🛑 SONY SDK : Moteur éteint")});
}

TEST_F(SonyWrapperTest, TerminateWithAConnectionDisconnectsItBeforeReleasing) {
  start();
  wrapper->detectCamera();
  settle();
  wrapper->terminateSDK();
  EXPECT_EQ(body->disconnectCount(), 1);
  EXPECT_FALSE(body->isRunning());
  EXPECT_EQ(log.lines().last(), QStringLiteral("🛑 SONY SDK : Moteur éteint"));
}

TEST_F(SonyWrapperTest, AScanWaitingForItsPauseStopsWhenTheSdkIsTerminated) {
  start();
  body->setUsbCamera({});
  wrapper->detectCamera();
  // Leaves the scan in the 1 s pause after its first attempt. The 5 s below would be enough for
  // both remaining attempts if the pause survived the end of the SDK.
  settle();
  wrapper->terminateSDK();
  run(5s);
  EXPECT_EQ(body->scans().size(), 1);
}

TEST_F(SonyWrapperTest, TheShutterOrderOnlyLogs) {
  start();
  wrapper->takePhoto();
  // Read without settling: the line is written during the call itself.
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("📸 SONY SDK : Ordre de prise de vue reçu")});
}

}  // namespace
}  // namespace lumora::test
