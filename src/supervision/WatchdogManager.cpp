/*
 * Keeps a heartbeat file fresh while the main thread runs, and installs or removes the user
 * service whose loop watches that file. Installing writes the loop script and its unit, with the
 * launch command and environment a relaunched booth needs, then hands the systemctl calls to a
 * background queue. The installed and active flags are set back on the main thread, from the unit
 * file's presence and the service manager's answer. The default paths and the launch command are
 * worked out once, when the shared instance is built, and the script and unit carry them from then
 * on.
 */
#include "supervision/WatchdogManager.h"

#include "core/BoothLog.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/SerialQueue.h"
#include "core/SharedInstances.h"
#include "core/UnexpectedEnd.h"
#include "core/UserDefaults.h"
#include "platform/launchagent/ProcessCommandRunner.h"
#include "platform/launchagent/SystemdUserUnit.h"
#include "platform/launchagent/WatchdogLoopScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <cmath>
#include <cstdlib>

namespace lumora {

namespace {

// Qt falls back to a folder of its own under /tmp when $XDG_RUNTIME_DIR is
// unset or unusable (wrong owner or permissions): the watchdog's files are
// then not where an operator looks for them, so the log says where they went,
// once per folder.
QString runtimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString announced = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // Canonical paths are compared, so a variable that reaches the same folder through a symbolic
  // link still counts as usable.
  if (!announced.isEmpty() && QFileInfo(announced).canonicalFilePath() == QFileInfo(folder).canonicalFilePath())
    return folder;
  // The set lasts for the whole process and the mutex guards it, so calls from several threads
  // still log a folder once.
  static QMutex mutex;
  static QSet<QString> reported;
  const QMutexLocker lock(&mutex);
  if (!reported.contains(folder)) {
    reported.insert(folder);
    logLine(QStringLiteral("⚠️ Watchdog : $XDG_RUNTIME_DIR inutilisable (« %1 »), fichiers du watchdog dans %2")
                .arg(announced, folder));
  }
  return folder;
}

QString runtimeFile(const QString& name) {
  return runtimeFolder() + u'/' + name;
}

QString unitFileName() {
  return WatchdogManager::label + QStringLiteral(".service");
}

// The kernel keeps the first 15 bytes of a program's name, which is what the
// loop's exact-name match sees.
QString kernelProcessName(const QString& programPath) {
  // The cut counts bytes, so it can split a character: 14 ASCII letters followed by "é" leave half
  // of the "é" as the 15th byte. The loop below drops bytes until the rest decodes, here the 14
  // letters.
  QByteArray name = QFileInfo(programPath).fileName().toUtf8().left(15);
  while (!name.isEmpty() && QString::fromUtf8(name).contains(QChar::ReplacementCharacter)) name.chop(1);
  return QString::fromUtf8(name);
}

}  // namespace

// A service started by the user's service manager has none of the login
// session's variables: the display and the backend and cloud addresses this
// booth runs with go into the unit, so a relaunched booth reaches the same
// screen and the same backend (one whose keys came from the environment would
// otherwise start without them and stop at once, again and again). A kiosk
// comes back as it was started: the compositor's options and back
// end, Qt's platform, Quick back end, render loop and scaling. Inside cage the
// two displays are cage's own; scripts/run-kiosk.sh hands on those the kiosk
// itself was started with, and one that was unset stays unset in the service.
QList<QPair<QString, QString>> WatchdogManager::unitEnvironment() {
  QList<QPair<QString, QString>> variables;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const QByteArray kiosk = QByteArrayLiteral("LUMORA_KIOSK_") + name;
    // A kiosk variable that is set wins even when empty, and its empty value is passed on. With
    // LUMORA_KIOSK_DISPLAY=:0 and cage's own DISPLAY=:1, the unit gets DISPLAY=:0; the plain
    // variable counts only when the kiosk one is unset.
    if (qEnvironmentVariableIsSet(kiosk.constData()))
      variables.append({QString::fromLatin1(name), qEnvironmentVariable(kiosk.constData())});
    else if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
      variables.append({QString::fromLatin1(name), value});
  }
  for (const char* name : {"XAUTHORITY",
                           "LUMORA_CAGE_OPTIONS",
                           "LUMORA_KIOSK_COMPOSITOR",
                           "LUMORA_GUEST_OUTPUT",
                           "LUMORA_CROWD_OUTPUT",
                           "LUMORA_GUEST_OUTPUT_TRANSFORM",
                           "WLR_HEADLESS_OUTPUTS",
                           "WLR_BACKENDS",
                           "WLR_RENDERER",
                           "WLR_LIBINPUT_NO_DEVICES",
                           "WLR_NO_HARDWARE_CURSORS",
                           "QT_QPA_PLATFORM",
                           "QT_QUICK_BACKEND",
                           "QSG_RENDER_LOOP",
                           "QSG_RHI_BACKEND",
                           "QT_SCALE_FACTOR",
                           "QT_SCREEN_SCALE_FACTORS",
                           "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_FONT_DPI",
                           "XDG_CONFIG_HOME",
                           "XDG_DATA_HOME",
                           "XDG_STATE_HOME",
                           "SUPABASE_HOST",
                           "SUPABASE_ANON_KEY",
                           "SITE_HOST",
                           "PROBE_HOST",
                           "IP_ECHO_HOST_1",
                           "IP_ECHO_HOST_2",
                           "IP_ECHO_HOST_3",
                           "PUSH_SERVER_URL",
                           "LUMORA_BACKEND_CONFIG",
                           "LUMORA_SETTINGS_FILE",
                           "LUMORA_DEV_BACKEND",
                           "LUMORA_UPDATE_FEED",
                           "LUMORA_GRAPH_API_BASE",
                           "LUMORA_CANON_BODY"}) {
    const QString value = qEnvironmentVariable(name);
    // Unlike the two displays, a variable that is empty here is left out of the unit altogether.
    if (!value.isEmpty()) variables.append({QString::fromLatin1(name), value});
  }
  return variables;
}

namespace {

// Returns the error text, or nothing on success. QSaveFile writes a temporary file and renames it
// at commit, so a failure at any step keeps the previous file whole, and the permissions are
// already in place when the new one appears under its name.
std::optional<QString> writeFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.setPermissions(permissions) &&
      file.commit())
    return std::nullopt;
  return Lumora::tr("Impossible d'écrire %1 : %2").arg(path, file.errorString());
}

}  // namespace

QString WatchdogManager::defaultHeartbeatPath() {
  return runtimeFile(QStringLiteral("lumora_heartbeat"));
}

QString WatchdogManager::defaultSentinelPath() {
  return runtimeFile(QStringLiteral("lumora_no_restart"));
}

QString WatchdogManager::defaultUnitFolder() {
  return launchagent::SystemdUserUnit::unitFolder();
}

QString WatchdogManager::defaultScriptPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lumora/") + label +
         QStringLiteral(".sh");
}

QString WatchdogManager::defaultLogPath() {
  return launchagent::SystemdUserUnit::stateFolder() + QStringLiteral("/lumora/lumora_watchdog.log");
}

QStringList WatchdogManager::defaultLaunchCommand() {
  const QStringList configured = UserDefaults::shared().value(launchCommandKey).toStringList();
  // A configured command is used exactly as it stands; this run's arguments are added only on the
  // path below.
  if (!configured.isEmpty()) return configured;
  // The first argument is the name the program was called by; the full file path takes its place.
  return launchCommandFor(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                          qEnvironmentVariable("LUMORA_START_SCRIPT"));
}

QStringList WatchdogManager::launchCommandFor(const QString& program, const QStringList& arguments,
                                              const QString& startScript) {
  // Started by the start script, the booth comes back through it: its bus,
  // its keyring and its backend come back with it.
  const QFileInfo script(startScript);
  // A relative path or a missing script falls through to the program itself. With /opt/start.sh,
  // the program /opt/booth and the argument --kiosk, the command is /bin/bash /opt/start.sh
  // /opt/booth --kiosk.
  if (script.isAbsolute() && script.isFile())
    return QStringList{QStringLiteral("/bin/bash"), script.filePath(), program} + arguments;
  return QStringList{program} + arguments;
}

WatchdogManager& WatchdogManager::shared() {
  static launchagent::ProcessCommandRunner& runner =
      SharedInstances::keep(std::make_unique<launchagent::ProcessCommandRunner>());
  static SerialQueue& queue =
      SharedInstances::keep(std::unique_ptr<SerialQueue>(new SerialQueue(QStringLiteral("com.lumora.watchdogQueue"))));
  // The manager keeps a plain pointer to the runner and its background work uses the queue, so
  // both are created first. No relaunch preparation is given here: it stays empty until
  // setRelaunchPreparation is called.
  static WatchdogManager& manager = SharedInstances::keep(std::unique_ptr<WatchdogManager>(
      new WatchdogManager({.scheduler = Scheduler::shared(),
                           .clock = Clock::system(),
                           .runner = &runner,
                           .processName = kernelProcessName(QCoreApplication::applicationFilePath()),
                           .launchCommand = defaultLaunchCommand(),
                           .runMarkerPath = UnexpectedEnd::markerPath(UserDefaults::shared().filePath()),
                           .boothLogPath = BoothLog::defaultPlaces().filePath,
                           .inBackground = [](std::function<void()> work) { queue.async(std::move(work)); }})));
  return manager;
}

WatchdogManager::WatchdogManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {}

// The heartbeat timer's callback holds a bare pointer to this object, so it must be cancelled
// before the object goes.
WatchdogManager::~WatchdogManager() {
  stopHeartbeat();
}

QString WatchdogManager::unitPath() const {
  return c_.unitFolder + u'/' + unitFileName();
}

// The old timer goes first, so two never write side by side. The immediate write makes the file
// fresh at once instead of one interval later; with a beat every 5 s and a threshold of 30 s,
// about six beats in a row must be missed before the booth counts as frozen.
void WatchdogManager::startHeartbeat() {
  stopHeartbeat();
  writeHeartbeat();
  heartbeatTimer_ = c_.scheduler.every(heartbeatInterval, [this] { writeHeartbeat(); });
}

void WatchdogManager::stopHeartbeat() {
  // Zero stands for no timer, which makes a second stop, or a stop before any start, harmless.
  if (heartbeatTimer_ == 0) return;
  c_.scheduler.cancel(heartbeatTimer_);
  heartbeatTimer_ = 0;
}

void WatchdogManager::preventRestart() {
  write(c_.sentinelPath, {});
}

// Waits for systemctl on the calling thread, but only when the unit file exists; without one the
// unit is reported inactive unasked.
void WatchdogManager::refresh() {
  const bool installed = QFileInfo::exists(unitPath());
  setInstalled(installed);
  setActive(installed && unitRunning());
}

void WatchdogManager::refreshInBackground() {
  QPointer<WatchdogManager> self(this);
  // The unit path is worked out before the work is queued. The flags are touched only back on the
  // main thread, after checking that the manager still exists.
  c_.inBackground([self, this, unit = unitPath()] {
    const bool installed = QFileInfo::exists(unit);
    const bool active = installed && unitRunning();
    SerialQueue::toMain([self, installed, active] {
      if (!self) return;
      self->setInstalled(installed);
      self->setActive(active);
    });
  });
}

// No error means only that the files were written: the systemctl results are not looked at, so a
// service that fails to start shows through isActive after the refresh.
std::optional<QString> WatchdogManager::install() {
  if (std::optional<QString> error = writeFiles()) {
    logLine(QStringLiteral("❌ Watchdog : installation impossible (%1)").arg(*error));
    return error;
  }
  runInBackgroundThenRefresh([this] {
    // The service manager must reread its unit files first, or it would enable and start from what
    // it had loaded before.
    systemctl({QStringLiteral("daemon-reload")});
    systemctl({QStringLiteral("enable"), QStringLiteral("--now"), unitFileName()});
  });
  return std::nullopt;
}

void WatchdogManager::uninstall() {
  runInBackgroundThenRefresh([this] {
    // The unit is stopped and disabled while its file still exists, since the service manager
    // needs it to find what to undo. The reload after the deletion makes it forget the unit. The
    // watchdog's log file stays.
    systemctl({QStringLiteral("disable"), QStringLiteral("--now"), unitFileName()});
    QFile::remove(unitPath());
    QFile::remove(c_.scriptPath);
    systemctl({QStringLiteral("daemon-reload")});
  });
}

// _Exit ends the process on the spot: no destructors, no exit handlers, no flushing of open
// streams. Whatever must reach the disk has to be finished when the preparation returns; work it
// merely queues is lost.
void WatchdogManager::triggerRestart() {
  if (c_.prepareForRelaunch) c_.prepareForRelaunch();
  std::_Exit(relaunchStatus);
}

void WatchdogManager::setRelaunchPreparation(std::function<void()> prepare) {
  c_.prepareForRelaunch = std::move(prepare);
}

std::optional<QString> WatchdogManager::writeFiles() {
  // A fresh account has no unit folder yet.
  for (const QString& folder :
       {c_.unitFolder, QFileInfo(c_.scriptPath).absolutePath(), QFileInfo(c_.logPath).absolutePath()}) {
    // mkpath also succeeds when the folder already exists, so installing again over an earlier
    // installation passes here.
    if (!QDir().mkpath(folder)) return Lumora::tr("Impossible de créer le dossier %1").arg(folder);
  }
  launchagent::WatchdogLoopParameters loop;
  loop.freezeThreshold = freezeThreshold;
  loop.sentinelPath = c_.sentinelPath;
  loop.heartbeatPath = c_.heartbeatPath;
  loop.processName = c_.processName;
  loop.launchCommand = c_.launchCommand;
  loop.runMarkerPath = c_.runMarkerPath;
  loop.logFilePath = c_.boothLogPath;
  loop.outputFilePath = c_.logPath;
  const launchagent::SystemdUserUnit unit{QStringLiteral("Lumora watchdog"), c_.scriptPath, c_.logPath,
                                          unitEnvironment()};
  // The script comes before the unit that names it, so a failure here leaves the unit file
  // untouched. Only the owner may read or run the script.
  if (auto error = writeFile(c_.scriptPath, launchagent::watchdogLoopScript(loop).toUtf8(),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return error;
  return writeFile(unitPath(), unit.text().toUtf8(),
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// For work that changes the service: the flags are read again only after the work has finished,
// and the refresh is dropped if the manager has gone by then.
void WatchdogManager::runInBackgroundThenRefresh(std::function<void()> work) {
  QPointer<WatchdogManager> self(this);
  c_.inBackground([self, work = std::move(work)] {
    work();
    SerialQueue::toMain([self] {
      if (self) self->refresh();
    });
  });
}

// The whole word must match after trimming: "activating", "inactive" and "failed" all count as not
// running.
bool WatchdogManager::unitRunning() {
  return systemctl({QStringLiteral("is-active"), unitFileName()}).output.trimmed() == "active";
}

launchagent::CommandResult WatchdogManager::systemctl(const QStringList& arguments) {
  // Without a runner no command is run, and the caller gets a default-constructed result.
  if (!c_.runner) return {};
  return c_.runner->run(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
}

void WatchdogManager::setInstalled(bool installed) {
  if (isInstalled_ == installed) return;
  // Stored before the signal, so a slot that reads the property sees the new value.
  isInstalled_ = installed;
  emit isInstalledChanged();
}

void WatchdogManager::setActive(bool active) {
  if (isActive_ == active) return;
  isActive_ = active;
  emit isActiveChanged();
}

void WatchdogManager::writeHeartbeat() {
  // Rounded down before the offset is added, since a bare cast would round towards zero: 5.7
  // becomes 5, and -0.3 becomes -1, not 0.
  const auto unixSeconds =
      static_cast<qint64>(std::floor(c_.clock.now().secondsSinceReferenceDate)) + Instant::referenceDateUnixSeconds;
  write(c_.heartbeatPath, QByteArray::number(unixSeconds));
}

// Shared by the heartbeat and the stop marker. Empty content passes too, because writing 0 bytes
// returns the expected size of 0.
void WatchdogManager::write(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
  if (written) {
    // A success forgets the earlier failure, so if the path fails again later, that new failure is
    // logged once more.
    failedPaths_.remove(path);
    return;
  }
  if (failedPaths_.contains(path)) return;
  failedPaths_.insert(path);
  logLine(QStringLiteral("⚠️ Watchdog : écriture impossible de %1 (%2)").arg(path, file.errorString()));
}

}  // namespace lumora

#include "moc_WatchdogManager.cpp"
