// The booth's stand-in for the watchdog's tests: it starts as the booth does
// (its run marker first, then the report of how the previous run ended, at
// most one push per quiet period) and then crashes, at once or after a moment.
// stand-in SETTINGS PUSH_SERVER CLOCK_FILE RUNS_FILE at-start|running

#include "app/CrashGuard.h"
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "core/UnexpectedEnd.h"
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
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 6) return 2;
  const QString settings = arguments.at(1);
  const std::optional<lumora::UnexpectedEnd> previous =
      lumora::CrashGuard::start(lumora::UnexpectedEnd::markerPath(settings));
  QFile runs(arguments.at(4));
  if (runs.open(QIODevice::Append)) runs.write("run\n");
  runs.close();

  lumora::UserDefaults defaults(settings);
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
  if (previous) monitoring.reportUnexpectedEnd(*previous, QStringLiteral("Gala"));

  if (arguments.at(5) == QLatin1String("at-start")) std::raise(SIGSEGV);
  QTimer::singleShot(300, [] { std::raise(SIGSEGV); });
  return QCoreApplication::exec();
}
