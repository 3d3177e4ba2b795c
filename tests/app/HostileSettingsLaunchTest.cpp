#include "core/UserDefaults.h"
#include "settings/BoothEvent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace lumora {
namespace {


const QString resetLine = QStringLiteral("⚠️ Réglage illisible remis par défaut : ");
const QString settingsKeptAside = QStringLiteral("⚠️ Réglages illisibles remis par défaut, copie conservée sous savedAllEvents_unreadable_");

QByteArray compact(const QJsonArray& array) {
  return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QJsonObject storedEvent(const QString& name) {
  BoothEvent event = BoothEvent::makeFallback();
  event.name = name;
  return encodeJson(event).toObject();
}

// One stored event whose configuration is changed by `change`, as JSON text.
QByteArray withConfig(const std::function<void(QJsonObject&)>& change) {
  QJsonObject event = storedEvent(QStringLiteral("Gala"));
  QJsonObject config = event["config"].toObject();
  change(config);
  event["config"] = config;
  return compact({event});
}

// A loopback port nothing listens on: a developer's own development backend
// may answer on the usual one, and the booth must find no backend here.
QString closedLoopbackHost() {
  QTcpServer free;
  free.listen(QHostAddress::LocalHost, 0);
  return QStringLiteral("127.0.0.1:%1").arg(free.serverPort());
}

// What the booth printed from its start until it was asked to stop.
struct BoothRun {
  bool stayedUp = false;
  int exitCode = -1;
  QStringList lines;
};

// The real booth on a settings file, drawn offscreen, stopped with SIGTERM once
// it has run for a few seconds.
BoothRun launch(const QString& settingsFile, const QTemporaryDir& home) {
  QProcess booth;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LUMORA_SETTINGS_FILE"), settingsFile);
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("SUPABASE_HOST"), closedLoopbackHost());
  env.insert(QStringLiteral("SUPABASE_ANON_KEY"), QStringLiteral("lumora-local-development-key"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  booth.setProcessEnvironment(env);
  booth.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  booth.start(QStringLiteral(LUMORA_BINARY), {QStringLiteral("--windowed")});
  BoothRun run;
  if (!booth.waitForStarted(10'000)) return run;
  QByteArray output;
  QElapsedTimer clock;
  clock.start();
  while (!output.contains("☁️ Backend") && booth.state() == QProcess::Running && clock.elapsed() < 120'000) {
    booth.waitForReadyRead(500);
    output += booth.readAllStandardOutput();
  }
  QThread::sleep(3);
  run.stayedUp = booth.state() == QProcess::Running;
  booth.terminate();
  booth.waitForFinished(30'000);
  output += booth.readAllStandardOutput();
  run.exitCode = booth.exitCode();
  run.lines = QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
  return run;
}

int countStartingWith(const QStringList& lines, const QString& prefix) {
  return static_cast<int>(std::count_if(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.startsWith(prefix); }));
}

struct Case {
  const char* what;
  QByteArray storedEvents;
  QStringList linesOnce;   // each appears exactly once
  bool keptAside;          // a savedAllEvents_unreadable_ copy holds the stored bytes
  bool readOnly = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// Each case starts the real booth, which takes its time under the
// sanitizers: as one test each, they spread over the suite's pieces, one
// after another. The long name is far past every bound the booth sets on a
// name's use (a log line's 1000 characters, a folder name's 180 bytes): a
// million two-byte characters. Each write of the settings file spells every
// byte of it out as an escape, so a longer name costs seconds a write under
// the sanitizers and shows nothing more. It comes fourth, so it has its
// piece to itself.
std::vector<Case> hostileCases() {
  const QByteArray plain = compact({storedEvent(QStringLiteral("Gala"))});
  return {
      {"every template unreadable",
       withConfig([](QJsonObject& c) { c["designs"] = QJsonArray{QJsonObject{{"id", "x"}}, QJsonObject{{"name", "y"}}}; }),
       {resetLine + "designs", settingsKeptAside}, true},
      {"wrongly typed settings", withConfig([](QJsonObject& c) {
         c["printLimit"] = "400";
         c["scheduledPauses"] = "midi";
         c["adminPinCode"] = 1234;
       }),
       {resetLine + "adminPinCode", resetLine + "scheduledPauses", resetLine + "printLimit", settingsKeptAside}, true},
      {"values JSON cannot hold",
       QByteArray(plain).replace("\"printLimit\":400", "\"printLimit\":1e400").replace("\"liveViewZoom\":1", "\"liveViewZoom\":NaN"),
       {resetLine + "printLimit", resetLine + "liveViewZoom", settingsKeptAside}, true},
      {"a 2 MB name", compact({storedEvent(QString(1024 * 1024, u'é'))}), {}, false},
      {"a date in the year 10000",
       compact({[] {
         QJsonObject e = storedEvent(QStringLiteral("Gala"));
         e["date"] = 253'000'000'000.0;
         return e;
       }()}),
       {QStringLiteral("⚠️ Événements illisibles, copie conservée sous savedAllEvents_unreadable_")}, true},
      {"control characters in a name", compact({storedEvent(QStringLiteral("Gala\n✅ Impression envoyée\x1b[2J\t"))}), {},
       false},
      {"a read-only settings file", plain,
       geteuid() == 0 ? QStringList{} : QStringList{QStringLiteral("⚠️ Réglages non enregistrés : ")}, false, true},
  };
}

class HostileSettingsLaunchTest : public ::testing::TestWithParam<Case> {};

TEST_P(HostileSettingsLaunchTest, TheBoothComesUpKeepsWhatItCannotReadAndSaysSoOnce) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  QTemporaryDir home;
  const QString file = home.filePath(QStringLiteral("settings.ini"));
  {
    UserDefaults defaults(file);
    defaults.setValue(QStringLiteral("savedAllEvents"), c.storedEvents);
  }
  if (c.readOnly) QFile(file).setPermissions(QFileDevice::ReadOwner);

  const BoothRun run = launch(file, home);
  EXPECT_TRUE(run.stayedUp);
  EXPECT_EQ(run.exitCode, 0);
  for (const QString& line : c.linesOnce) EXPECT_EQ(countStartingWith(run.lines, line), 1) << line.toStdString();
  EXPECT_EQ(countStartingWith(run.lines, QStringLiteral("✅ Impression envoyée")), 0) << "no line forged from a name";
  EXPECT_FALSE(run.lines.join(u'\n').contains(QChar(0x1b))) << "no terminal escape reaches the log";

  QSettings stored(file, QSettings::IniFormat);
  const QStringList backups = stored.allKeys().filter(QStringLiteral("savedAllEvents_unreadable_"));
  EXPECT_EQ(backups.size(), c.keptAside ? 1 : 0);
  if (c.keptAside && !backups.isEmpty()) {
    EXPECT_EQ(stored.value(backups.first()).toByteArray(), c.storedEvents);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSettingsLaunchTest, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
}  // namespace lumora
