#include "supervision/MonitoringManager.h"

#include "core/Log.h"
#include "core/UnexpectedEndLedger.h"
#include "devbackend/DevBackendServer.h"
#include "devbackend/DevNtfyService.h"
#include "devbackend/InMemoryDevBackendStore.h"
#include "support/BackendRig.h"
#include "support/FixedClock.h"
#include "support/LoopbackHttpServer.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::LoopbackHttpServer;
using test::VirtualScheduler;
using CaptureType = MonitoringManager::CaptureType;

// Counts the requests handed to the network the moment they are made, so a
// report that sends nothing is known at once.
class CountingNetwork : public QNetworkAccessManager {
 public:
  int created = 0;

 protected:
  // Qt passes get, post and the other request calls through this virtual, so counting here needs
  // no change in the manager. The call is then forwarded to the base class, so the request still
  // goes out and gets a real reply.
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
    ++created;
    return QNetworkAccessManager::createRequest(op, request, data);
  }
};

// Sets the master switch, the capture switches and the heartbeat, but leaves alertOnCrash,
// alertOnCameraDisconnect and alertOnRecovery at their defaults. The tests count on those defaults
// being on: the switch table turns one off at a time and expects the rest to let reports through.
MonitoringConfig everythingOn(const QString& serverURL) {
  MonitoringConfig config;
  config.isEnabled = true;
  config.ntfyServerURL = serverURL;
  config.ntfyTopic = QStringLiteral("booth-7");
  config.notifyOnPhoto = config.notifyOnGif = config.notifyOnBoomerang = config.notifyOnVideo =
      config.notifyOnGuestbook = true;
  config.heartbeatEnabled = true;
  return config;
}

// The common set-up. The default address is for tests that look at the requests made or at the
// heartbeats, not at what arrives; tests that read a request pass the address of their own server.
struct Rig {
  explicit Rig(const QString& serverURL = QStringLiteral("http://127.0.0.1:9")) : config(everythingOn(serverURL)) {}

  VirtualScheduler scheduler;
  CountingNetwork network;
  MonitoringConfig config;
  // Virtual time of each heartbeat, measured from the creation of the scheduler, so a test can
  // compare a whole schedule in one line.
  std::vector<Scheduler::Duration> heartbeats;
  QString deviceName = QStringLiteral("Borne Salle Été");
  // Declared last, because the callbacks use the members above: they are built before the manager
  // and destroyed after it. No UserDefaults is handed over, so the ten-minute quiet period does
  // not apply here: four unexpected ends in a row from one Rig give four pushes.
  MonitoringManager manager{{scheduler, network, [this] { return config; },
                             [this] { heartbeats.push_back(scheduler.elapsed()); }, [this] { return deviceName; }}};
};

using Report = std::function<void(MonitoringManager&)>;

// A manager that keeps its count of unexpected ends in `defaults`, on `clock`.
MonitoringManager::Collaborators countingIn(UserDefaults& defaults, Clock& clock, Scheduler& scheduler,
                                            QNetworkAccessManager& network, const MonitoringConfig& config) {
  // The configuration is captured by reference, so the caller's object must outlive the manager,
  // and a switch changed between two reports takes effect. The null pointer and the empty braces
  // stand for no backend, no callback to store a configuration and no default server, which these
  // tests do not need.
  return {scheduler, network, [&config] { return config; }, [] {}, [] { return QString(); }, nullptr, {}, &defaults,
          {},        &clock};
}

TEST(MonitoringManagerTest, EachReportPostsItsTitleBodyPriorityAndTagToTheTopic) {
  // One report and the four parts of its push. Title and body hold accents and emoji and are
  // compared as text decoded from UTF-8; priority and tag are plain ASCII and are compared as
  // bytes.
  struct Case {
    const char* name;
    Report report;
    QString title;
    QString body;
    QByteArray priority;
    QByteArray tag;
  };
  // The event name closes the body of the reports below, except for a fatal signal and an
  // exception, whose body is the detail text alone. Those two also go out with priority 5, where a
  // killed or frozen app gets 4 and a capture gets 2.
  const QString event = QStringLiteral("2026-07-14_Soiree_dete_3F2504");
  const std::vector<Case> cases = {
      {"killed",
       [&](auto& m) {
         m.reportUnexpectedEnd({UnexpectedEnd::Kind::killed, {}}, event);
       },
       "🔴 Lumora – Redémarrage inattendu", "L'app a redémarré sans fermeture propre · Événement : " + event, "4",
       "warning"},
      {"frozen",
       [&](auto& m) {
         m.reportUnexpectedEnd({UnexpectedEnd::Kind::frozen, {}}, event);
       },
       "🔴 Lumora – Redémarrage inattendu", "L'app ne répondait plus, le watchdog l'a relancée · Événement : " + event,
       "4", "warning"},
      {"fatal signal",
       [&](auto& m) {
         m.reportUnexpectedEnd({UnexpectedEnd::Kind::fatalSignal, "Signal fatal: SIGSEGV"}, event);
       },
       "🔴 Lumora – Exception fatale", "Signal fatal: SIGSEGV", "5", "skull"},
      {"camera disconnect", [&](auto& m) { m.reportCameraDisconnect(event); }, "📷 Canon – Déconnexion détectée",
       "L'appareil photo s'est déconnecté · Tentative de reconnexion automatique · Événement : " + event, "4",
       "warning"},
      {"camera repair failed", [&](auto& m) { m.reportCameraRepairFailed(event); }, "🔴 Canon – Reconnexion impossible",
       "3 tentatives de reconnexion ont échoué · Intervention manuelle requise · Événement : " + event, "5",
       "rotating_light"},
      {"recovery", [&](auto& m) { m.reportRecovery(QStringLiteral("Bug d'affichage LivePreview"), false, event); },
       "⚙️ Recovery – Bug d'affichage LivePreview", "❌ · Événement : " + event, "4", "wrench"},
      {"recovery menu action", [&](auto& m) { m.reportRecoveryMenuAction(QStringLiteral("Ouvrir le miroir"), event); },
       "🛠️ Menu de récupération – Ouvrir le miroir",
       "Action lancée depuis l'écran d'accueil · Événement : " + event, "3", "wrench"},
      {"organizer alert", [&](auto& m) { m.reportOrganizerAlert(event); }, "🚨 Lumora – Problème signalé",
       "Un utilisateur signale que le photobooth ne fonctionne pas · Borne : Borne Salle Été · Événement : " + event,
       "5", "rotating_light"},
      {"account session ended", [&](auto& m) { m.reportAccountSessionEnded(event); },
       "🔒 Lumora – Session du compte terminée",
       "Le serveur a fermé la session du compte · Les envois attendent une nouvelle connexion · Borne : Borne Salle "
       "Été · Événement : " +
           event,
       "4", "warning"},
      {"exception",
       [&](auto& m) {
         m.reportUnexpectedEnd({UnexpectedEnd::Kind::exception, "NSRangeException: index 3 beyond bounds"}, event);
       },
       "🔴 Lumora – Exception fatale", "NSRangeException: index 3 beyond bounds", "5", "skull"},
      {"photo", [&](auto& m) { m.reportCapture(CaptureType::photo, event); }, "📸 Photo capturé",
       "Événement : " + event, "2", "white_check_mark"},
      {"gif", [&](auto& m) { m.reportCapture(CaptureType::gif, event); }, "🎞 GIF capturé", "Événement : " + event,
       "2", "white_check_mark"},
      {"boomerang", [&](auto& m) { m.reportCapture(CaptureType::boomerang, event); }, "🔄 Boomerang capturé",
       "Événement : " + event, "2", "white_check_mark"},
      {"video", [&](auto& m) { m.reportCapture(CaptureType::video, event); }, "🎬 Vidéo capturé", "Événement : " + event,
       "2", "white_check_mark"},
      {"guestbook", [&](auto& m) { m.reportCapture(CaptureType::guestbook, event); }, "📖 Livre d'or capturé",
       "Événement : " + event, "2", "white_check_mark"},
  };

  LoopbackHttpServer server;
  Rig rig(server.baseUrl());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One server serves the whole table, so each case waits for one request more than it found.
    // The wait has to be an ASSERT: without a new request, last() would read the previous case's
    // push, or an empty list in the first case.
    const qsizetype before = server.requests().size();
    c.report(rig.manager);
    ASSERT_TRUE(server.waitForRequests(before + 1));
    const auto& request = server.requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/booth-7");
    EXPECT_EQ(QString::fromUtf8(request.headers.value("title")), c.title);
    EXPECT_EQ(request.headers.value("priority"), c.priority);
    EXPECT_EQ(request.headers.value("tags"), c.tag);
    EXPECT_EQ(QString::fromUtf8(request.body), c.body);
  }
}

TEST(MonitoringManagerTest, SwitchesDecideWhetherAReportIsSent) {
  // Each case starts from everythingOn and changes at most one setting, so the outcome can be put
  // down to that setting. The cases come in pairs where possible: one shows a switch silencing its
  // own report, another shows the same switch leaving a different report alone.
  struct Case {
    const char* name;
    std::function<void(MonitoringConfig&)> configure;
    Report report;
    bool sent;
  };
  const QString event = QStringLiteral("Gala");
  const std::vector<Case> cases = {
      {"everything on", [](auto&) {}, [&](auto& m) { m.reportCameraDisconnect(event); }, true},
      {"monitoring off silences captures", [](auto& c) { c.isEnabled = false; },
       [&](auto& m) { m.reportCapture(CaptureType::photo, event); }, false},
      {"monitoring off silences alerts", [](auto& c) { c.isEnabled = false; },
       [&](auto& m) {
         m.reportUnexpectedEnd({UnexpectedEnd::Kind::killed, {}}, event);
       },
       false},
      {"each capture kind has its own switch", [](auto& c) { c.notifyOnGif = false; },
       [&](auto& m) { m.reportCapture(CaptureType::gif, event); }, false},
      {"another kind's switch does not matter", [](auto& c) { c.notifyOnGif = false; },
       [&](auto& m) { m.reportCapture(CaptureType::photo, event); }, true},
      {"crash alerts govern every unexpected end", [](auto& c) { c.alertOnCrash = false; },
       [&](auto& m) {
         m.reportUnexpectedEnd({UnexpectedEnd::Kind::fatalSignal, "Signal fatal: SIGSEGV"}, event);
       },
       false},
      {"camera alerts govern the disconnect", [](auto& c) { c.alertOnCameraDisconnect = false; },
       [&](auto& m) { m.reportCameraDisconnect(event); }, false},
      {"camera alerts govern the failed repair", [](auto& c) { c.alertOnCameraDisconnect = false; },
       [&](auto& m) { m.reportCameraRepairFailed(event); }, false},
      {"crash alerts do not govern the camera", [](auto& c) { c.alertOnCrash = false; },
       [&](auto& m) { m.reportCameraRepairFailed(event); }, true},
      {"recovery alerts govern the menu's reports", [](auto& c) { c.alertOnRecovery = false; },
       [&](auto& m) { m.reportRecoveryMenuAction(QStringLiteral("Ouvrir le miroir"), event); }, false},
      {"an organizer alert needs monitoring alone", [](auto& c) { c.alertOnRecovery = false; },
       [&](auto& m) { m.reportOrganizerAlert(event); }, true},
      {"an ended account session needs monitoring alone", [](auto& c) { c.alertOnRecovery = false; },
       [&](auto& m) { m.reportAccountSessionEnded(event); }, true},
      {"no server URL, no request", [](auto& c) { c.ntfyServerURL.clear(); },
       [&](auto& m) { m.reportCameraDisconnect(event); }, false},
      {"a server URL that is no URL", [](auto& c) { c.ntfyServerURL = QStringLiteral("http://ntfy host"); },
       [&](auto& m) { m.reportCameraDisconnect(event); }, false},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so that neither the request count nor a changed switch carries over
    // to the next one.
    Rig rig;
    // The manager already exists when the switch changes. The case passes because the
    // configuration is asked for again at the report, not kept from construction.
    c.configure(rig.config);
    c.report(rig.manager);
    // Looks at requests made, not at requests received, so a case that must send nothing needs no
    // waiting time to prove it.
    EXPECT_EQ(rig.network.created, c.sent ? 1 : 0);
  }
}

// A booth that crashes at start is relaunched again and again: one push per
// ten minutes, whatever the kind of end, the next one naming its own kind and
// counting the restarts since the last. Each restart is a new process that
// reads the store afresh.
TEST(MonitoringManagerTest, UnexpectedEndsPushAtMostOncePerTenMinutesWithTheirCount) {
  LoopbackHttpServer server;
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("settings.ini"));
  MonitoringConfig config = everythingOn(server.baseUrl());
  test::FixedClock clock;
  QNetworkAccessManager network;
  // Plays one start of the app at the given second. Scheduler, UserDefaults and manager are new in
  // each call, so what one launch knows of the last comes through the settings file. The manager
  // is gone when the lambda ends, so a push has to be complete before reportUnexpectedEnd returns.
  const auto launch = [&](double atSeconds, UnexpectedEnd end = {UnexpectedEnd::Kind::killed, {}}) {
    clock.set(Instant{1'000'000 + atSeconds});
    VirtualScheduler scheduler;
    UserDefaults defaults(file);
    MonitoringManager manager(countingIn(defaults, clock, scheduler, network, config));
    // True means that the end has been dealt with, not that a push left: launches inside the quiet
    // period and the one with the alerts off return true as well.
    EXPECT_TRUE(manager.reportUnexpectedEnd(end, QStringLiteral("Gala")));
  };
  const auto bodies = [&] {
    QStringList all;
    for (const auto& request : server.requests()) all << QString::fromUtf8(request.body);
    return all;
  };
  const QString plain = QStringLiteral("L'app a redémarré sans fermeture propre · Événement : Gala");

  const UnexpectedEnd segfault{UnexpectedEnd::Kind::fatalSignal, QStringLiteral("Signal fatal: SIGSEGV")};

  // The launches run from 0 to 39 × 15.2 = 592.8 seconds, all short of 600. The first one pushes
  // at once and names no count. Of the 39 held back, the odd numbers give 20 segfaults and the
  // remaining even ones 19 kills.
  for (int relaunch = 0; relaunch < 40; ++relaunch) launch(relaunch * 15.2, relaunch % 2 ? segfault : UnexpectedEnd{});
  EXPECT_EQ(bodies(), QStringList{plain}) << "39 ends within ten minutes held back, each pushed before it returned";

  // Exactly 600 seconds after the first push, which is enough to end the quiet period. This
  // segfault joins the 39 held back: 20 + 1 = 21 SIGSEGV and 19 SIGKILL make 40. The first launch
  // was already told and is not counted again.
  launch(600, segfault);
  ASSERT_EQ(server.requests().size(), 2);
  EXPECT_EQ(QString::fromUtf8(server.requests().last().headers.value("title")),
            QStringLiteral("🔴 Lumora – Exception fatale"));
  EXPECT_EQ(bodies().last(),
            QStringLiteral("Signal fatal: SIGSEGV · 40 redémarrages inattendus en 10 min (21 SIGSEGV, 19 SIGKILL)"));
  // Another 600 seconds on, with nothing held back in between. A count of one is left out, so the
  // body is the plain sentence for a frozen app.
  launch(1200, UnexpectedEnd{UnexpectedEnd::Kind::frozen, {}});
  EXPECT_EQ(bodies().last(), QStringLiteral("L'app ne répondait plus, le watchdog l'a relancée · Événement : Gala"));

  // The launch at 1300 falls in the quiet period that began at 1200 and has the alerts off. Had it
  // been counted, the push at 1900 would speak of two restarts; it carries the plain sentence
  // instead.
  config.alertOnCrash = false;
  launch(1300);
  config.alertOnCrash = true;
  launch(1900);
  launch(5000);
  EXPECT_EQ(bodies().mid(3), (QStringList{plain, plain}))
      << "an end with the alerts off is not counted; a lone one after a quiet spell reads as one";

  // The clock set back during the quiet period: measured from a time still to
  // come, the quiet period would hold every push back until the clock got
  // there again. It ends instead, and starts again from the new time.
  launch(5100);
  // The launch at 5100 was held back, 100 seconds after the push at 5000. At 3000 the clock stands
  // before that push, so this one goes out and tells both ends. As no span can be measured, the
  // text says since the last alert and names no minutes.
  launch(3000);
  EXPECT_EQ(bodies().last(), QStringLiteral("L'app a redémarré sans fermeture propre · 2 redémarrages inattendus "
                                            "depuis la dernière alerte (2 SIGKILL) · Événement : Gala"));
  // 100 seconds after the push at 3000, so it is held back. The six requests are those at 0, 600,
  // 1200, 1900, 5000 and 3000.
  launch(3100);
  EXPECT_EQ(server.requests().size(), 6) << "quiet again from the new time";
  // 3600 is 600 seconds after the push at 3000. The end held back at 3100 and this one make the
  // two in the text, and the ten minutes can be named again because the clock ran forwards.
  launch(3600);
  EXPECT_EQ(bodies().last(), QStringLiteral("L'app a redémarré sans fermeture propre · 2 redémarrages inattendus "
                                            "en 10 min (2 SIGKILL) · Événement : Gala"));
}

// Ends counted as each start read its marker, by runs that then ended before
// they could tell them: the next run that tells pushes them all, by kind.
TEST(MonitoringManagerTest, EndsCountedAtStartArePushedTogetherWithHowManyOfEachKind) {
  LoopbackHttpServer server;
  QTemporaryDir folder;
  UserDefaults defaults(folder.filePath(QStringLiteral("settings.ini")));
  MonitoringConfig config = everythingOn(server.baseUrl());
  test::FixedClock clock;
  clock.set(Instant{1'000'000});
  VirtualScheduler scheduler;
  QNetworkAccessManager network;
  MonitoringManager manager(countingIn(defaults, clock, scheduler, network, config));
  // With an empty count the call still returns true: nothing to tell is a success, and no push
  // goes out for it.
  ASSERT_TRUE(manager.reportUntoldEnds(QStringLiteral("Gala")));
  EXPECT_TRUE(server.requests().isEmpty()) << "nothing counted, nothing told";

  // A second ledger on the same UserDefaults as the manager. The two share no object but the
  // stored settings, and what is recorded through this one is what the manager finds.
  UnexpectedEndLedger ledger(defaults);
  const UnexpectedEnd segfault{UnexpectedEnd::Kind::fatalSignal, QStringLiteral("Signal fatal: SIGSEGV")};
  // Starts after the first call to the manager, so the lines counted below come from the ledger's
  // records alone.
  LogCapture log;
  for (int i = 0; i < 4; ++i) ledger.record(segfault);
  for (int i = 0; i < 5; ++i) ledger.record({UnexpectedEnd::Kind::killed, {}});
  ledger.record({UnexpectedEnd::Kind::frozen, {}});
  EXPECT_EQ(log.lines().size(), 10) << "each end in the log as it is counted";
  EXPECT_EQ(log.lines().first(), QStringLiteral("🔴 Fin inattendue de Lumora : Signal fatal: SIGSEGV"));

  // The body opens with the sentence for the last end recorded, the frozen one, then gives the
  // total 4 + 5 + 1 = 10 and the kinds from the most frequent to the least. No span is named,
  // since no earlier push exists to measure from.
  ASSERT_TRUE(manager.reportUntoldEnds(QStringLiteral("Gala")));
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(QString::fromUtf8(server.requests().first().body),
            QStringLiteral("L'app ne répondait plus, le watchdog l'a relancée · 10 redémarrages inattendus (5 SIGKILL, "
                           "4 SIGSEGV, 1 freeze) · Événement : Gala"));
  // A successful push empties the count, so the call that follows finds nothing to tell and the
  // server still has its single request.
  EXPECT_FALSE(ledger.untold()) << "told once";
  ASSERT_TRUE(manager.reportUntoldEnds(QStringLiteral("Gala")));
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(MonitoringManagerTest, APushTheServerDidNotTakeIsLoggedWithItsReason) {
  // An empty failure text means that the push was taken. Otherwise the text depends on how far the
  // request got: no optional value means no usable address, status 0 means no HTTP answer and
  // gives the error alone, and another refused status gives its number, followed by the error if
  // there is one.
  struct Case {
    const char* name;
    std::optional<MonitoringManager::ServerAnswer> answer;
    QString failure;
  };
  const Case cases[] = {
      {"taken", MonitoringManager::ServerAnswer{200, "{}", {}}, {}},
      {"no address to send to", std::nullopt, QStringLiteral("aucune adresse de serveur de push valide")},
      {"nobody listening", MonitoringManager::ServerAnswer{0, {}, QStringLiteral("Connection refused")},
       QStringLiteral("Connection refused")},
      {"refused", MonitoringManager::ServerAnswer{403, {}, QStringLiteral("Forbidden")},
       QStringLiteral("HTTP 403 : Forbidden")},
      {"an odd status without error", MonitoringManager::ServerAnswer{302, {}, {}}, QStringLiteral("HTTP 302")},
  };
  for (const Case& c : cases) EXPECT_EQ(MonitoringManager::failureOf(c.answer), c.failure) << c.name;

  // A server that has gone: the alert and the test both say why in the log,
  // and the test hands the failure back.
  QString deadServer;
  {
    // Leaving this block destroys the server, so its address is well formed but nobody listens
    // there any more. That forces a failed connection, not an unusable address.
    LoopbackHttpServer gone;
    deadServer = gone.baseUrl();
  }
  Rig rig(deadServer);
  LogCapture log;
  rig.manager.reportCameraDisconnect(QStringLiteral("Gala"));
  // Two layers with different meanings: the outer one is filled once the callback has run, the
  // inner one stays empty when there was no address to send to. A single optional could not tell
  // "not yet answered" from "nothing sent".
  std::optional<std::optional<MonitoringManager::ServerAnswer>> answer;
  rig.manager.sendTestNotification([&](const auto& given) { answer = given; });
  // Waits for the callback and for both log lines, since the alert and the test notification are
  // separate requests and each fails in its own time.
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value() && log.lines().size() == 2; }, 5000))
      << log.lines().join(u'\n').toStdString();
  EXPECT_FALSE(MonitoringManager::failureOf(*answer).isEmpty());
  QStringList lines = log.lines();
  // The two failures may be logged in either order. Sorting fixes it: the lines differ first at
  // the emoji, and the check mark has a lower UTF-16 value than the camera, so the test
  // notification comes first.
  lines.sort();
  EXPECT_TRUE(lines.at(0).startsWith(
      QStringLiteral("⚠️ [Monitoring] Notification « ✅ Lumora – Test de connexion » non délivrée : ")))
      << lines.at(0).toStdString();
  EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral(
      "⚠️ [Monitoring] Notification « 📷 Canon – Déconnexion détectée » non délivrée : ")))
      << lines.at(1).toStdString();

  log.clear();
  rig.manager.reportUnexpectedEnd({UnexpectedEnd::Kind::killed, {}}, QStringLiteral("Gala"));
  // No waiting here, unlike above: an unexpected end is sent while the caller waits, so both the
  // end and the failed push are in the log on return, in that order.
  ASSERT_EQ(log.lines().size(), 2) << "told before it returns";
  EXPECT_EQ(log.lines().at(0),
            QStringLiteral("🔴 Fin inattendue de Lumora : arrêt sans fermeture propre (SIGKILL, coupure de courant…)"));
  EXPECT_TRUE(log.lines().at(1).startsWith(QStringLiteral(
      "⚠️ [Monitoring] Notification « 🔴 Lumora – Redémarrage inattendu » non délivrée : ")));
}

TEST(MonitoringManagerTest, SlashesAroundTheServerURLDoNotChangeTheAddress) {
  // Whatever the number of slashes at the end of the server address, the path has exactly one
  // before the topic. With an empty topic the slash itself is what remains.
  struct Case {
    QString server;
    QString topic;
    QByteArray path;
  };
  LoopbackHttpServer server;
  const std::vector<Case> cases = {
      {server.baseUrl(), QStringLiteral("alerts"), "/alerts"},
      {server.baseUrl() + "/", QStringLiteral("alerts"), "/alerts"},
      {server.baseUrl() + "///", QStringLiteral("alerts"), "/alerts"},
      {server.baseUrl() + "/", QString(), "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server.toStdString() + " + " + c.topic.toStdString());
    Rig rig;
    rig.config.ntfyServerURL = c.server;
    rig.config.ntfyTopic = c.topic;
    const qsizetype before = server.requests().size();
    rig.manager.reportCameraDisconnect(QStringLiteral("Gala"));
    ASSERT_TRUE(server.waitForRequests(before + 1));
    EXPECT_EQ(server.requests().last().path, c.path);
  }
}

TEST(MonitoringManagerTest, ReportsFromAnotherThreadUseTheConfigurationLastReadOnTheManagersThread) {
  LoopbackHttpServer server;
  Rig rig(server.baseUrl());
  std::atomic<int> readsOffTheMainThread = 0;
  // A second manager, built here so that its configuration callback can note which thread calls
  // it. It borrows the scheduler and network of the rig, whose own manager stays idle.
  MonitoringManager manager({rig.scheduler, rig.network,
                             [&] {
                               // The manager is created on the application's thread, so a read
                               // from elsewhere would touch rig.config while this thread may be
                               // changing it.
                               if (QThread::currentThread() != QCoreApplication::instance()->thread())
                                 ++readsOffTheMainThread;
                               return rig.config;
                             },
                             [] {}, [] { return QString(); }});
  rig.config.ntfyTopic = QStringLiteral("after-change");
  // The topic changed after the manager was built. This call takes the new value into the copy
  // that reports from other threads use, so it must come before the worker starts.
  manager.refreshConfig();

  // Starts as true so that the false expected below can come only from the worker's call, not from
  // a value nobody wrote.
  std::atomic<bool> endReported = true;
  std::thread worker([&] {
    manager.reportCameraDisconnect(QStringLiteral("Gala"));
    endReported = manager.reportUnexpectedEnd({UnexpectedEnd::Kind::exception, QStringLiteral("boom")}, {});
  });
  // Waiting runs the event loop of this thread, where the network object lives and from where the
  // request has to leave. The result is kept and asserted after join(), because an ASSERT that
  // returned earlier would destroy a thread still joinable, which ends the whole program.
  const bool arrived = server.waitForRequests(1);
  worker.join();
  ASSERT_TRUE(arrived);
  // Gives a second push, for the end reported by the worker, time to arrive if one had been sent.
  // Checking the count at once would prove nothing.
  QTest::qWait(200);
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requests().first().path, "/after-change");
  EXPECT_EQ(QString::fromUtf8(server.requests().first().headers.value("title")),
            QStringLiteral("📷 Canon – Déconnexion détectée"));
  EXPECT_FALSE(endReported) << "the count lives on the manager's thread: the next run tells this end";
  EXPECT_EQ(readsOffTheMainThread, 0);
}

TEST(MonitoringManagerTest, CrashReportHasReachedTheServerWhenItReturns) {
  LoopbackHttpServer server;
  Rig rig(server.baseUrl());
  rig.manager.reportUnexpectedEnd({UnexpectedEnd::Kind::exception, QStringLiteral("boom")}, {});
  // Deliberately no wait before this check. A process about to go down cannot run its event loop
  // later, so the request has to be with the server by the time the call returns.
  EXPECT_EQ(server.requests().size(), 1);

  rig.config.alertOnCrash = false;
  rig.manager.reportUnexpectedEnd({UnexpectedEnd::Kind::exception, QStringLiteral("boom again")}, {});
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(MonitoringManagerTest, CrashReportStopsWaitingForAServerThatNeverAnswers) {
  LoopbackHttpServer server(LoopbackHttpServer::Answer::hang);
  Rig rig(server.baseUrl());
  QElapsedTimer clock;
  clock.start();
  rig.manager.reportUnexpectedEnd({UnexpectedEnd::Kind::fatalSignal, QStringLiteral("boom")}, {});
  // The server takes the request but keeps silent, so the call can return only by giving up. The
  // limit bounds how long a booth that is already failing may be held up, and the request must
  // still have arrived.
  EXPECT_LT(clock.elapsed(), 4'500);
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(MonitoringManagerTest, HeartbeatLeavesAtOnceThenEveryIntervalOfAtLeastAMinute) {
  // The expected sends cover the watched span including its last minute: with an interval of 2 and
  // 5 minutes watched, they fall at 0, 2 and 4, and the next at 6 lies outside. The thirty-minute
  // case watches 60 minutes so that repeats show at all.
  struct Case {
    const char* name;
    std::function<void(MonitoringConfig&)> configure;
    std::vector<Scheduler::Duration> sends;
    Scheduler::Duration watched = 5min;
  };
  const std::vector<Case> cases = {
      {"two minutes", [](auto& c) { c.heartbeatIntervalMinutes = 2; }, {0min, 2min, 4min}},
      {"zero counts as one minute",
       [](auto& c) { c.heartbeatIntervalMinutes = 0; },
       {0min, 1min, 2min, 3min, 4min, 5min}},
      {"negative counts as one minute",
       [](auto& c) { c.heartbeatIntervalMinutes = -4; },
       {0min, 1min, 2min, 3min, 4min, 5min}},
      // A remote command stores what it was sent; the heartbeat keeps to the admin slider's 30 minutes.
      {"two billion minutes count as thirty",
       [](auto& c) { c.heartbeatIntervalMinutes = 2'000'000'000; },
       {0min, 30min, 60min},
       60min},
      {"heartbeat off", [](auto& c) { c.heartbeatEnabled = false; }, {}},
      {"monitoring off", [](auto& c) { c.isEnabled = false; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    c.configure(rig.config);
    rig.manager.startHeartbeat();
    rig.scheduler.advance(c.watched);
    EXPECT_EQ(rig.heartbeats, c.sends);
  }
}

// The heartbeat goes through send_heartbeat() with the public key alone; the
// backend finds the booth's row by its key and stamps its own time, so two
// booths of one host name keep a row each.
TEST(MonitoringManagerTest, TheHeartbeatIsSentWithThePublicKeyAloneAndKeepsTheBoothsOwnRow) {
  struct Case {
    const char* name;
    MonitoringManager::HeartbeatRow row;
    QJsonObject sent;
  };
  const QString key = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
  const QString otherKey = QStringLiteral("7A1B2C3D-0000-4000-8000-000000000002");
  const std::vector<Case> cases = {
      {"named booth",
       {key, QStringLiteral("booth-3"), QStringLiteral("2026-07-14_Gala_3F2504"), QStringLiteral("1.4.0")},
       {{"booth_id", "booth-3"}, {"event_name", "2026-07-14_Gala_3F2504"}, {"app_version", "1.4.0"}}},
      {"no host name, no version",
       {otherKey, QString(), QStringLiteral("Gala"), QString()},
       {{"booth_id", "lumora-unknown"}, {"event_name", "Gala"}, {"app_version", "?"}}},
  };
  dev::InMemoryDevBackendStore store;
  dev::DevBackendServer server(store);
  ASSERT_NE(server.listenOnLoopback(), 0);
  // Nobody signs in on this client, so its requests carry the public key both as the apikey and as
  // the bearer token, which the loop checks.
  BackendClient backend(server.baseUrl(), server.settings().anonKey);
  const auto rowsNamed = [&](const QString& boothID) {
    QList<QJsonObject> found;
    for (const auto& row : store.rows(QStringLiteral("booth_heartbeat")))
      if (row.values.value(QLatin1String("booth_id")) == boothID) found.append(row.values);
    return found;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created before the heartbeat is sent, because a spy records only signals emitted after its
    // creation.
    QSignalSpy answered(&server, &dev::DevBackendServer::answered);
    // One second of slack, so that a time stamp cut to a coarser precision does not seem older
    // than the request.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    MonitoringManager::sendHeartbeatRow(backend, c.row);
    ASSERT_TRUE(answered.wait());
    EXPECT_EQ(answered[0][2].toInt(), 204) << "the public key may send its heartbeat";
    const auto& request = server.received().last();
    EXPECT_EQ(request.path, "/rest/v1/rpc/send_heartbeat");
    EXPECT_EQ(request.headers.value("authorization"), "Bearer " + server.settings().anonKey.toUtf8());
    EXPECT_EQ(request.headers.value("apikey"), server.settings().anonKey.toUtf8());
    const auto rows = rowsNamed(c.sent.value(QLatin1String("booth_id")).toString());
    ASSERT_EQ(rows.size(), 1);
    for (const QString& column : c.sent.keys())
      EXPECT_EQ(rows[0].value(column), c.sent.value(column)) << column.toStdString();
    // The backend stores the SHA-256 of the key in hex, so the row can be matched to its booth
    // without holding the key itself.
    EXPECT_EQ(rows[0].value(QLatin1String("key_digest")).toString().toLatin1(),
              QCryptographicHash::hash(c.row.boothKey.toUtf8(), QCryptographicHash::Sha256).toHex())
        << "the booth's key, kept only as its digest";
    EXPECT_GE(QDateTime::fromString(rows[0].value(QLatin1String("updated_at")).toString(), Qt::ISODateWithMs), before)
        << "the backend's own time";
  }

  QSignalSpy answered(&server, &dev::DevBackendServer::answered);
  // The two incomplete clients send before the complete one. A request from the client without a
  // key would reach this same server and show up as an extra answer in the spy.
  BackendClient noAddress(QUrl(), server.settings().anonKey);
  BackendClient noKey(server.baseUrl(), QString());
  MonitoringManager::sendHeartbeatRow(noAddress, cases[0].row);
  MonitoringManager::sendHeartbeatRow(noKey, cases[0].row);
  // Carries the key of the second booth with the host name of the first. The row is found by key,
  // so the row once called "lumora-unknown" now reads "booth-3": two rows of that name, and still
  // two rows in the table.
  MonitoringManager::HeartbeatRow sameName = cases[1].row;
  sameName.boothID = QStringLiteral("booth-3");
  MonitoringManager::sendHeartbeatRow(backend, sameName);
  ASSERT_TRUE(answered.wait());
  QCoreApplication::processEvents();
  EXPECT_EQ(answered.size(), 1) << "no backend address or key, no row";
  EXPECT_EQ(rowsNamed(QStringLiteral("booth-3")).size(), 2) << "another booth of that host name takes no row";
  EXPECT_EQ(store.rows(QStringLiteral("booth_heartbeat")).size(), 2) << "each booth keeps its one row";
}

TEST(MonitoringManagerTest, RestartingTheHeartbeatKeepsOneTimerAndStoppingEndsIt) {
  Rig rig;
  rig.config.heartbeatIntervalMinutes = 1;
  rig.manager.startHeartbeat();
  rig.scheduler.advance(30s);
  // Restarted at 30 seconds, halfway through the first minute. A leftover first timer would add a
  // beat at 60 seconds; the expected beats are 0, 30 and 90, so the restart replaced it and counts
  // its minute afresh.
  rig.manager.startHeartbeat();
  rig.scheduler.advance(1min);
  rig.manager.stopHeartbeat();
  rig.scheduler.advance(10min);
  EXPECT_EQ(rig.heartbeats, (std::vector<Scheduler::Duration>{0s, 30s, 90s}));

  rig.manager.startHeartbeat();
  rig.config.heartbeatEnabled = false;
  // The fourth beat came from the start just above. This start finds the switch off, sends nothing
  // and cancels the running timer, so ten more minutes leave the number at four.
  rig.manager.startHeartbeat();
  rig.scheduler.advance(10min);
  EXPECT_EQ(rig.heartbeats.size(), 4u) << "turning the switch off and restarting stops the heartbeat";
}

// The development backend with its ntfy stand-in, as `make run` serves it.
struct NtfyStandIn {
  NtfyStandIn() {
    // Routes requests that the backend does not serve itself to the ntfy service, so one port
    // answers for both. url() adds the /ntfy prefix that a booth would have in its settings.
    server.serveOutside([this](const dev::DevRequest& request) { return ntfy.handle(request); });
    // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_NE(server.listenOnLoopback(), 0);
  }
  QString url() const { return server.baseUrl().toString() + QStringLiteral("/ntfy"); }
  bool waitForLines(qsizetype count) {
    return QTest::qWaitFor([&] { return lines.size() >= count; }, 5000);
  }

  dev::InMemoryDevBackendStore store;
  dev::DevBackendServer server{store};
  QStringList lines;
  // Writes one line for each push it accepts. The tests compare these lines, which show topic,
  // title, priority, tags and body together.
  dev::DevNtfyService ntfy{[this](const QString& line) { lines << line; }};
};

TEST(MonitoringManagerTest, TheTestNotificationIsSentWithoutSwitchesAndHandsBackTheServersAnswer) {
  NtfyStandIn standIn;
  Rig rig(standIn.url());
  // With monitoring off the test notification goes out all the same, so an operator can check
  // server and topic before turning anything on.
  rig.config.isEnabled = false;
  std::optional<std::optional<MonitoringManager::ServerAnswer>> answer;
  rig.manager.sendTestNotification([&](const auto& given) { answer = given; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  ASSERT_TRUE(answer->has_value());
  EXPECT_EQ((*answer)->status, 200);
  EXPECT_TRUE((*answer)->error.isEmpty());
  EXPECT_EQ(QJsonDocument::fromJson((*answer)->body).object().value(QLatin1String("topic")).toString(),
            QStringLiteral("booth-7"));
  ASSERT_EQ(standIn.lines.size(), 1);
  EXPECT_EQ(standIn.lines.first(),
            QStringLiteral("ntfy booth-7 | ✅ Lumora – Test de connexion | priority 3 | tags white_check_mark | "
                           "Le monitoring est correctement configuré. Booth : Borne Salle Été"));

  rig.config.ntfyTopic = QStringLiteral("booth-7/extra");
  answer.reset();
  rig.manager.sendTestNotification([&](const auto& given) { answer = given; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  ASSERT_TRUE(answer->has_value());
  EXPECT_EQ((*answer)->status, 404) << "a refusal is handed back as it came";
  EXPECT_FALSE((*answer)->error.isEmpty());

  rig.config.ntfyServerURL.clear();
  answer.reset();
  rig.manager.sendTestNotification([&](const auto& given) { answer = given; });
  // No event loop runs between the call and this check: without a server the callback is invoked
  // before sendTestNotification returns.
  ASSERT_TRUE(answer.has_value()) << "told at once";
  EXPECT_FALSE(answer->has_value()) << "nothing sent without a server";
}

TEST(MonitoringManagerTest, ReportsNameTheBoothByItsReadableNameOrInconnu) {
  NtfyStandIn standIn;
  Rig rig(standIn.url());
  rig.manager.reportOrganizerAlert(QStringLiteral("Gala"));
  ASSERT_TRUE(standIn.waitForLines(1));
  // The device name is asked for again with each message, so clearing it here is enough for the
  // next two to say "inconnu".
  rig.deviceName.clear();
  rig.manager.reportOrganizerAlert(QStringLiteral("Gala"));
  rig.manager.sendTestNotification();
  ASSERT_TRUE(standIn.waitForLines(3));
  // The last two messages may arrive in either order. After sorting, the check mark precedes the
  // siren, and "Borne" precedes "inconnu" because capitals sort before small letters.
  standIn.lines.sort();
  EXPECT_EQ(standIn.lines,
            (QStringList{QStringLiteral("ntfy booth-7 | ✅ Lumora – Test de connexion | priority 3 | tags "
                                        "white_check_mark | Le monitoring est correctement configuré. Booth : inconnu"),
                         QStringLiteral("ntfy booth-7 | 🚨 Lumora – Problème signalé | priority 5 | tags rotating_light "
                                        "| Un utilisateur signale que le photobooth ne fonctionne pas · Borne : "
                                        "Borne Salle Été · Événement : Gala"),
                         QStringLiteral("ntfy booth-7 | 🚨 Lumora – Problème signalé | priority 5 | tags rotating_light "
                                        "| Un utilisateur signale que le photobooth ne fonctionne pas · Borne : "
                                        "inconnu · Événement : Gala")}));
}

TEST(MonitoringManagerTest, NewTopicsAreNineSecureBytesInHexAndShowOnlyTheirEnds) {
  const QString first = MonitoringManager::generateNtfyTopic();
  // Nine bytes give 18 hex digits, two for each byte, behind the "lumora-" prefix. With 72 random
  // bits, two equal topics in a row are out of the question, which is what the comparison below
  // relies on.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^lumora-[0-9a-f]{18}$")).match(first).hasMatch())
      << first.toStdString();
  EXPECT_NE(MonitoringManager::generateNtfyTopic(), first);
  // A generated topic keeps its first eight characters and its last two, a short one such as
  // "alerts" two at either end. For "ab" that would give the whole topic away, so only the
  // ellipsis is left.
  EXPECT_EQ(MonitoringManager::maskedTopic(QStringLiteral("lumora-0123456789abcdef01")), QStringLiteral("lumora-0…01"));
  EXPECT_EQ(MonitoringManager::maskedTopic(QStringLiteral("alerts")), QStringLiteral("al…ts"));
  EXPECT_EQ(MonitoringManager::maskedTopic(QStringLiteral("ab")), QStringLiteral("…"));
}

// The topic set-up against a backend answering as the account's `users` table.
struct TopicRig {
  static inline const QString defaultServer = QStringLiteral("https://push.lumora.test");

  explicit TopicRig(BackendClient& backend) : backend(backend) {
    config.ntfyServerURL = QStringLiteral("https://mine.test");
  }

  // Runs the set-up for `userID` and lets its requests finish.
  void configure(const QString& userID) {
    // Both counts are noted before the call, because one rig may be set up for several users and
    // earlier stores or log lines must not pass for the new result.
    storesBefore = stores;
    linesBefore = log.lines().size();
    manager.autoConfigureIfNeeded(userID);
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled(); }, 5000)) << "the set-up never finished";
  }
  // A set-up shows its end in one of two ways: a failed read logs a line and stores nothing, a
  // successful one stores the configuration. Waiting for just one of them would time out on the
  // other path.
  bool settled() const { return log.lines().size() > linesBefore || stores > storesBefore; }
  QString configuredUser() const { return defaults.string(MonitoringManager::configuredUserKey); }

  BackendClient& backend;
  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  VirtualScheduler scheduler;
  QNetworkAccessManager network;
  MonitoringConfig config;
  int stores = 0;
  int storesBefore = 0;
  qsizetype linesBefore = 0;
  LogCapture log;
  // Declared last so that the settings, the log and the configuration used by its callbacks exist
  // before it and outlive it. The store callback writes back into config, so the next read sees
  // the new topic, and the counter shows how often that happened.
  MonitoringManager manager{{scheduler, network, [this] { return config; }, [] {}, [] { return QString(); }, &backend,
                             [this](const MonitoringConfig& stored) {
                               config = stored;
                               ++stores;
                             },
                             &defaults, defaultServer}};
};

TEST(MonitoringManagerTest, TheAccountsTopicIsSetUpOnceForEachUserAndSharedThroughItsRow) {
  test::BackendRig backendRig;
  const QString anaID = backendRig.userID;
  const QString benID = backendRig.server.auth().addUser(QStringLiteral("ben@booth.test"), test::BackendRig::password);
  // Each account has its profile row from its creation; Ben's already names a topic.
  for (const auto& row : backendRig.store.rows(QStringLiteral("users"))) {
    // Leaves Ana's row untouched, so the two accounts cover both paths: hers has no topic and gets
    // one, his has one that must be kept.
    if (row.values.value(QLatin1String("id")).toString() != benID) continue;
    QJsonObject values = row.values;
    values.insert(QStringLiteral("ntfy_topic"), QStringLiteral("lumora-bbbbbbbbbbbbbbbbbb"));
    backendRig.store.updateRow(QStringLiteral("users"), row.key, values);
  }
  std::unique_ptr<BackendClient> client = backendRig.makeClient();
  ASSERT_EQ(test::BackendRig::signIn(*client), std::nullopt);
  TopicRig rig(*client);
  // Two settings away from their usual values, to show that storing a topic changes the address
  // and topic and does not reset the rest of the configuration.
  rig.config.isEnabled = false;
  rig.config.heartbeatIntervalMinutes = 7;
  const auto usersReads = [&] { return backendRig.server.countOf("GET", QStringLiteral("/rest/v1/users")); };

  // Ana's row has an empty topic: one is made, written to her row and used.
  rig.configure(anaID);
  ASSERT_EQ(rig.stores, 2) << "the server, then the topic";
  const QString anaTopic = rig.config.ntfyTopic;
  EXPECT_TRUE(anaTopic.startsWith(QStringLiteral("lumora-")));
  // Seven characters of prefix and 18 hex digits.
  EXPECT_EQ(anaTopic.size(), 25);
  EXPECT_EQ(rig.config.ntfyServerURL, TopicRig::defaultServer);
  EXPECT_FALSE(rig.config.isEnabled) << "the operator's switches stay";
  EXPECT_EQ(rig.config.heartbeatIntervalMinutes, 7);
  EXPECT_EQ(rig.configuredUser(), anaID);
  for (const auto& row : backendRig.store.rows(QStringLiteral("users"))) {
    if (row.values.value(QLatin1String("id")).toString() == anaID) {
      EXPECT_EQ(row.values.value(QLatin1String("ntfy_topic")).toString(), anaTopic) << "her other booths find it";
    }
  }
  EXPECT_EQ(rig.log.lines(), QStringList{QStringLiteral("🔔 [Monitoring] Topic ntfy auto-configuré : ") +
                                         MonitoringManager::maskedTopic(anaTopic)});
  EXPECT_FALSE(rig.log.lines().first().contains(anaTopic)) << "the whole topic is never logged";

  // Ana again: nothing asked, nothing written.
  const qsizetype reads = usersReads();
  // Calls the manager directly and not through configure(), which waits for a store or a log line.
  // Neither comes for a user already recorded, so configure() would run into its five-second limit
  // and fail.
  rig.manager.autoConfigureIfNeeded(anaID);
  QTest::qWait(50);
  EXPECT_EQ(usersReads(), reads);
  EXPECT_EQ(rig.stores, 2);

  // Ben signs in on this booth: his topic is read from his row.
  ASSERT_EQ(test::BackendRig::outcome(
                [&](auto done) { client->signIn(QStringLiteral("ben@booth.test"), test::BackendRig::password, done); }),
            std::nullopt);
  rig.configure(benID);
  // One read more than before and, by the last check, no further PATCH: the single one counted is
  // the one that wrote Ana's new topic.
  EXPECT_EQ(usersReads(), reads + 1);
  EXPECT_EQ(rig.config.ntfyTopic, QStringLiteral("lumora-bbbbbbbbbbbbbbbbbb"));
  EXPECT_EQ(rig.configuredUser(), benID);
  EXPECT_EQ(backendRig.server.countOf("PATCH", QStringLiteral("/rest/v1/users")), 1) << "his row is left as it is";
}

TEST(MonitoringManagerTest, AFailedReadChangesNothingAndAFailedWriteStillUsesTheNewTopic) {
  LoopbackHttpServer server;
  BackendClient client(QUrl(server.baseUrl()), QStringLiteral("anon"));
  const QString userID = QStringLiteral("2f6c1d3e-4a5b-4c6d-8e7f-901a2b3c4d5e");
  {
    // Both blocks share the server and the client, but each rig has its own temporary folder, so
    // the second does not know that this user was tried before.
    TopicRig rig(client);
    server.queueResponse(500, R"({"message":"relation users is unavailable"})");
    rig.configure(userID);
    EXPECT_EQ(rig.log.lines(),
              QStringList{QStringLiteral(
                  "⚠️ [Monitoring] Auto-configuration ntfy échouée : relation users is unavailable")});
    EXPECT_EQ(rig.stores, 0);
    EXPECT_EQ(rig.config.ntfyServerURL, QStringLiteral("https://mine.test"));
    // The user is not recorded after a failed read. If he were, the next set-up would take him for
    // done and ask nothing.
    EXPECT_TRUE(rig.configuredUser().isEmpty()) << "tried again at the next start";
  }
  {
    TopicRig rig(client);
    // Answers are given in the order they are queued: an empty list to the read, which is treated
    // like a row without a topic, then a refusal to the write that follows.
    server.queueResponse(200, "[]");
    server.queueResponse(403, R"({"message":"permission denied for table users"})");
    rig.configure(userID);
    // The first of the three is the failed read of the block above, so this rig's read and write
    // are at positions 1 and 2.
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[1].method, "GET");
    EXPECT_EQ(server.requests()[2].method, "PATCH");
    EXPECT_EQ(rig.stores, 2);
    EXPECT_TRUE(rig.config.ntfyTopic.startsWith(QStringLiteral("lumora-")));
    EXPECT_EQ(rig.config.ntfyServerURL, TopicRig::defaultServer);
    // Recorded although the write was refused: the booth has a working topic of its own, and a
    // second set-up for this user would ask nothing more.
    EXPECT_EQ(rig.configuredUser(), userID);
  }
}

}  // namespace
}  // namespace lumora
