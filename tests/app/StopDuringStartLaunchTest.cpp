#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <ostream>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The booth stopped by SIGTERM (the service manager's stop, a scheduled
// shutdown, the watchdog) at moments spread over its first seconds: before
// its window, before its first frame, while the camera connects, at home.
// Each stop ends with the clean-quit line and status 0 within stopLimit, and
// the next start of the same booth tells no unexpected end. The real booth,
// drawn offscreen, on an event in a guest session so that it reaches home.

constexpr std::chrono::milliseconds stopLimit{5'000};
const QByteArray startLine = "🚀 Lumora démarre";
const QByteArray cleanQuitLine = "👋 Lumora s'est arrêté proprement (code 0)";
const QByteArray unexpectedEndLine = "🔴 Fin inattendue";

// Moments after the booth's start line; each group runs in a booth of its
// own, one stop after another, so the groups share the suite's pieces.
struct Group {
  const char* name;
  std::vector<std::chrono::milliseconds> moments;
};

void PrintTo(const Group& group, std::ostream* out) {
  *out << group.name;
}

const std::vector<Group> groups = {
    {"first", {0ms, 250ms, 900ms, 2000ms, 4500ms}},
    {"second", {50ms, 400ms, 1200ms, 2600ms, 6000ms}},
    {"third", {100ms, 550ms, 1500ms, 3200ms, 8000ms}},
    {"fourth", {175ms, 700ms, 1750ms, 3800ms, 10000ms}},
};

QString closedLoopbackHost() {
  QTcpServer free;
  free.listen(QHostAddress::LocalHost, 0);
  return QStringLiteral("127.0.0.1:%1").arg(free.serverPort());
}

// Where the booth stood when the stop came, as its lines tell.
const char* phase(const QByteArray& before) {
  if (!before.contains("☁️ Backend")) return "before its window";
  if (!before.contains("📷 Canon simulé : session ouverte")) return "while the camera connects";
  if (!before.contains("🧪 Sony simulé")) return "before its first frame";
  return "at home";
}

bool write(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class StopDuringStartLaunchTest : public ::testing::TestWithParam<Group> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    const QString config = home_.filePath(QStringLiteral(".config/Lumora/Lumora"));
    const QByteArray id = "2A5E0C1D-7B1F-4E55-9C61-5D0F7A3B9E21";
    ASSERT_TRUE(write(config + QStringLiteral("/settings.ini"),
                      "[General]\nguestSessionOpen=true\nautoLaunchEventID=" + id + "\n"));
    ASSERT_TRUE(write(config + QStringLiteral("/events/local/order.json"), "[\"" + id + "\"]"));
    ASSERT_TRUE(
        write(config + QStringLiteral("/events/local/event-") + QString::fromLatin1(id) + QStringLiteral(".json"),
              "{\"id\":\"" + id + "\",\"name\":\"Arrêts\",\"date\":0,\"config\":{}}"));
  }

  // Starts the booth and waits for its start line; what it printed before is
  // returned, and the rest keeps coming in `output_`.
  QByteArray start() {
    output_.clear();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral(".cache")));
    // A runtime folder of its own: the booth's single-instance lock is there,
    // and the other pieces of this suite run booths of their own meanwhile.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("SUPABASE_HOST"), closedLoopbackHost());
    env.insert(QStringLiteral("SUPABASE_ANON_KEY"), QStringLiteral("lumora-local-development-key"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LUMORA_JOURNAL_SOCKET"), home_.filePath(QStringLiteral("no journal")));
    env.remove(QStringLiteral("JOURNAL_STREAM"));
    env.remove(QStringLiteral("LUMORA_SETTINGS_FILE"));
    booth_.setProcessEnvironment(env);
    booth_.setProcessChannelMode(QProcess::MergedChannels);
    booth_.start(QStringLiteral(LUMORA_BINARY), {QStringLiteral("--windowed")});
    if (!booth_.waitForStarted(10'000)) return {};
    QElapsedTimer clock;
    clock.start();
    while (!output_.contains(startLine) && booth_.state() == QProcess::Running && clock.elapsed() < 60'000) {
      booth_.waitForReadyRead(100);
      output_ += booth_.readAll();
    }
    return output_;
  }

  // SIGTERM `after` the start line; true when the booth ended within stopLimit.
  bool stopAfter(std::chrono::milliseconds after, qint64* took) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < after.count() && booth_.state() == QProcess::Running) {
      booth_.waitForReadyRead(int(std::max<qint64>(1, after.count() - clock.elapsed())));
      output_ += booth_.readAll();
    }
    beforeStop_ = output_;
    booth_.terminate();
    clock.restart();
    const bool ended = booth_.waitForFinished(int(stopLimit.count()));
    *took = clock.elapsed();
    if (!ended) {
      booth_.kill();
      booth_.waitForFinished();
    }
    output_ += booth_.readAll();
    return ended;
  }

  QString logFile() const {
    QFile file(home_.filePath(QStringLiteral(".local/share/Lumora/Lumora/lumora.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir home_;
  QTemporaryDir runtime_;
  QProcess booth_;
  QByteArray output_;
  QByteArray beforeStop_;
};

TEST_P(StopDuringStartLaunchTest, EveryStopEndsCleanAndTheNextStartTellsNoUnexpectedEnd) {
  const Group& group = GetParam();
  for (const auto moment : group.moments) {
    SCOPED_TRACE(testing::Message() << "SIGTERM " << moment.count() << " ms after the start line");
    const QByteArray started = start();
    ASSERT_TRUE(started.contains(startLine)) << started.toStdString();
    EXPECT_FALSE(started.contains(unexpectedEndLine)) << "the stop before ended clean\n" << started.toStdString();
    qint64 took = 0;
    const bool ended = stopAfter(moment, &took);
    EXPECT_TRUE(ended) << "still running " << stopLimit.count() << " ms after SIGTERM\n" << output_.toStdString();
    EXPECT_EQ(booth_.exitStatus(), QProcess::NormalExit) << output_.toStdString();
    EXPECT_EQ(booth_.exitCode(), 0) << output_.toStdString();
    EXPECT_TRUE(output_.contains(cleanQuitLine)) << output_.toStdString();
    EXPECT_FALSE(output_.contains("❌ Qt : ")) << output_.toStdString();
    std::cout << "stopped " << phase(beforeStop_) << ", " << moment.count() << " ms after the start line, in " << took
              << " ms" << std::endl;
  }
  const QByteArray next = start();
  EXPECT_TRUE(next.contains(startLine)) << next.toStdString();
  EXPECT_FALSE(next.contains(unexpectedEndLine)) << next.toStdString();
  qint64 took = 0;
  EXPECT_TRUE(stopAfter(0ms, &took));

  // Each end is in the log file, after its time.
  const QStringList quits = logFile().split(u'\n').filter(QRegularExpression(
      QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d 👋 Lumora s'est arrêté proprement \\(code 0\\)$")));
  EXPECT_EQ(quits.size(), qsizetype(group.moments.size()) + 1) << logFile().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moments, StopDuringStartLaunchTest, ::testing::ValuesIn(groups),
                         [](const ::testing::TestParamInfo<Group>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
