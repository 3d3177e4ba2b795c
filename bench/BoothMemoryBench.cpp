// The real booth over a long event, with its screens: the booth runs as on an
// unattended machine (bench/booth-session.sh: a private 1920x1080 screen, an
// offline sign-in, the simulated Canon body's live view on home), and a finger
// walks it through photo and GIF sessions in turn, tapping the screens as a
// guest does: the mode's icon on home's dock, the button under the chosen
// design (and the filter's for a GIF), then "Terminer" on the result, once the
// booth has stored the session's picture. After each session the booth
// is back on home and rests (the freed memory given back as it does there), and
// its resident set is read from /proc: it must stay flat over the event.
#include "BoothSession.h"
#include "RatioReporter.h"
#include "SessionSlope.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Where a finger taps on the 1920x1080 screen of a booth session, for the
// event the rig prepares (photo, GIF and boomerang on home's dock).
struct Point {
  int x;
  int y;
};

// A session as a guest walks it: the mode's icon on home's dock, the buttons
// that start it (the design's, then the filter's for a GIF), the line the booth
// writes once it has stored the session's picture, and "Terminer" on the result.
struct Walk {
  const char* mode;
  Point icon;
  std::vector<Point> starts;
  const char* storedLine;
  Point finish;
};

const Walk walks[] = {
    {"photo", {540, 518}, {{960, 952}}, "PHOTO ENREGISTRÉE", {1440, 908}},
    {"GIF", {810, 518}, {{960, 945}, {960, 945}}, "GIF sauvegardé", {1152, 908}},
};

// The booth's start, its offline sign-in and the camera scans it runs once
// after its first frame.
constexpr auto kWarmUp = 20s;
// Home's heap release waits 3 s after the last screen has gone.
constexpr auto kRest = 5s;

// The resident set of a process in megabytes, or none once it is gone.
std::optional<double> residentMegabytes(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return std::nullopt;
}

// A finger's tap: a press without hovering first, lifted 0.1 s later.
bool tap(Point at) {
  const QString x = QString::number(at.x);
  const QString y = QString::number(at.y);
  if (QProcess::execute(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), x, y, QStringLiteral("mousedown"), QStringLiteral("1")}) != 0)
    return false;
  QThread::msleep(100);
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}) == 0;
}

class WalkedBooth {
 public:
  bool start() {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(dir_.filePath(QStringLiteral("output.log")));
    process_.start(QStringLiteral(LUMORA_BINARY), {});
    if (!process_.waitForStarted()) return false;
    QThread::sleep(ulong(kWarmUp.count()));
    return output().contains("Auto-Login HORS LIGNE");
  }
  ~WalkedBooth() { end(process_); }

  std::optional<double> resident() const { return residentMegabytes(process_.processId()); }

  // One session from home back to home; the reason when it stored nothing, a
  // tap could not be made or the booth ended.
  std::optional<QByteArray> session(const Walk& walk) {
    const qsizetype stored = output().count(walk.storedLine);
    if (const std::optional<QByteArray> failed = tapWhileRunning(walk.icon, "the mode's icon")) return failed;
    for (const Point& start : walk.starts) {
      QThread::sleep(3);
      if (const std::optional<QByteArray> failed = tapWhileRunning(start, "the button that starts the session"))
        return failed;
    }
    if (!waitFor([&] { return output().count(walk.storedLine) > stored; }, 120s))
      return stillRuns(process_) ? QByteArray("the session stored no picture within 2 minutes") : ended();
    // The result screen comes once the picture is composed.
    QThread::sleep(6);
    if (const std::optional<QByteArray> failed = tapWhileRunning(walk.finish, "\"Terminer\"")) return failed;
    QThread::sleep(ulong(kRest.count()));
    if (!stillRuns(process_)) return ended();
    return std::nullopt;
  }

  QByteArray output() const {
    QFile file(dir_.filePath(QStringLiteral("output.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The booth's own last lines, without the render loop's timing of each
  // frame (on for the other benchmarks of the session), which would bury them.
  QByteArray lastLines(qsizetype count) const {
    QByteArrayList lines;
    for (const QByteArray& line : output().split('\n'))
      if (!line.isEmpty() && !line.contains("syncAndRender:")) lines.append(line);
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join('\n') + '\n';
  }

 private:
  // A tap on a booth that has gone would be taken for the tap that ended it:
  // the booth is looked at just before and just after each one.
  std::optional<QByteArray> tapWhileRunning(Point at, const char* what) {
    if (!stillRuns(process_)) return ended() + ", before the tap on " + what;
    if (!tap(at)) return QByteArray("the tap on ") + what + " could not be made (is xdotool there?)";
    QThread::msleep(500);
    if (!stillRuns(process_)) return ended() + ", within 0.5 s of the tap on " + what;
    return std::nullopt;
  }

  QByteArray ended() const { return "the booth ended: " + howItEnded(process_); }

  template <typename Done>
  bool waitFor(Done done, std::chrono::seconds longest) {
    const auto until = std::chrono::steady_clock::now() + longest;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until || !stillRuns(process_)) return false;
      QThread::msleep(200);
    }
    return true;
  }

  QTemporaryDir dir_;
  QProcess process_;
};

void BM_RestingMemoryOverSessions(benchmark::State& state) {
  if (QProcess::execute(QStringLiteral(LUMORA_RIG), {QStringLiteral("prepare"), QStringLiteral("live")}) != 0)
    return state.SkipWithError("the rig could not prepare the booth's settings");
  const int sessions = sessionCount();
  std::vector<double> megabytes;
  double atStart = 0;
  for (auto _ : state) {
    WalkedBooth booth;
    if (!booth.start()) return state.SkipWithError("the booth did not sign in offline: it may not be on home");
    atStart = booth.resident().value_or(0);
    std::printf("resting RSS before the first session: %.1f MB\n", atStart);
    for (int number = 0; number < sessions; ++number) {
      const Walk& walk = walks[std::size_t(number) % std::size(walks)];
      if (const std::optional<QByteArray> failed = booth.session(walk)) {
        std::fputs(booth.lastLines(40).constData(), stderr);
        const QByteArray reason = "session " + QByteArray::number(number + 1) + " (" + walk.mode + "): " + *failed;
        std::fprintf(stderr, "%s\n", reason.constData());
        return state.SkipWithError(reason.constData());
      }
      const std::optional<double> resident = booth.resident();
      if (!resident) return state.SkipWithError("the booth ended");
      megabytes.push_back(*resident);
      std::printf("session %d (%s): resting RSS %.1f MB\n", number + 1, walk.mode, *resident);
      std::fflush(stdout);
    }
  }
  // Session 10 is index 9: the growth counts from its resting set to the last one's.
  state.counters["growth_MB"] = megabytes.back() - megabytes[settledSession - 1];
  state.counters["slope_MB_per_session"] = slopeFrom(megabytes, settledSession - 1);
  state.counters["first_MB"] = atStart;
  state.counters["last_MB"] = megabytes.back();
}
BENCHMARK(BM_RestingMemoryOverSessions)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  // The booth needs a screen, a session bus and a keyring of its own.
  if (lumora::startsInBoothSession(argc, argv, LUMORA_BOOTH_SESSION)) return 1;
  QCoreApplication app(argc, argv);
  return lumora::runWithFigures(&argc, argv, {},
                                {{"Real booth's resting RSS growth, session 10 to the last (MB)",
                                  "BM_RestingMemoryOverSessions", "growth_MB", 50.0},
                                 {"Real booth's resting RSS slope from session 10 (MB per session)",
                                  "BM_RestingMemoryOverSessions", "slope_MB_per_session", 0.5}});
}
