// The booth's stand-in for the watchdog's tests: it starts as the booth does
// (its run marker first, where the previous run's end is counted, then the
// report of the ends counted, at most one push per quiet period) and then
// crashes, at once or after a moment; or, for its first three runs, between
// the marker and the report, and then lives.
// stand-in SETTINGS PUSH_SERVER CLOCK_FILE RUNS_FILE at-start|running|before-report

#include "app/CrashGuard.h"
#include "core/BoothLog.h"
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "core/UnexpectedEnd.h"
#include "core/UnexpectedEndLedger.h"
#include "core/UserDefaults.h"
#include "supervision/MonitoringManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTimer>

#include <csignal>

namespace {

// The time the test writes in a file, as seconds since the reference date.
class FileClock final : public lumora::Clock {
 public:
  explicit FileClock(QString path) : path_(std::move(path)) {}
  lumora::Instant now() const override {
    QFile file(path_);
    return lumora::Instant{file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toDouble() : 0.0};
  }

 private:
  QString path_;
};

}  // namespace

int main(int argc, char** argv) {
  // Its lines go where the booth's go: the journal, or the booth's log file.
  QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
  QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
  lumora::BoothLog::keepLines(lumora::BoothLog::defaultPlaces());
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 6) return 2;
  const QString settings = arguments.at(1);
  const QString crash = arguments.at(5);
  lumora::UserDefaults defaults(settings);
  const std::optional<lumora::UnexpectedEnd> previous = lumora::CrashGuard::start(
      lumora::UnexpectedEnd::markerPath(settings),
      [&defaults](const lumora::UnexpectedEnd& end) { lumora::UnexpectedEndLedger(defaults).record(end); });
  QFile runs(arguments.at(4));
  qint64 runsBefore = 0;
  if (runs.open(QIODevice::ReadWrite | QIODevice::Append)) {
    runsBefore = runs.size() / 4;
    runs.write("run\n");
  }
  runs.close();
  if (crash == QLatin1String("before-report") && runsBefore < 3) std::raise(SIGSEGV);

  FileClock clock(arguments.at(3));
  QNetworkAccessManager network;
  lumora::MonitoringConfig config;
  config.isEnabled = true;
  config.ntfyServerURL = arguments.at(2);
  config.ntfyTopic = QStringLiteral("borne");
  lumora::MonitoringManager monitoring({lumora::Scheduler::shared(),
                                        network,
                                        [config] { return config; },
                                        [] {},
                                        [] { return QString(); },
                                        nullptr,
                                        {},
                                        &defaults,
                                        {},
                                        &clock});
  if (previous) monitoring.reportUntoldEnds(QStringLiteral("Gala"));

  if (crash == QLatin1String("before-report")) return QCoreApplication::exec();
  if (crash == QLatin1String("at-start")) std::raise(SIGSEGV);
  QTimer::singleShot(300, [] { std::raise(SIGSEGV); });
  return QCoreApplication::exec();
}
