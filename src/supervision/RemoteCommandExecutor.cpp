/*
 * Turns a named remote command and its JSON payload into actions on the booth. execute finds the
 * handler in one static table; handlers read values through Payload, check them with the Call
 * helpers, then change settings, post notifications or drive the collaborators. Commands that must
 * not disturb a guest pass through atHome, which runs them at once, refuses them or parks them in
 * waiting_ until the booth's activity changes or a deadline passes. The returned outcome is the
 * answer unless settlesLater is set; then the settle callback brings it. followBooth supplies the
 * activity atHome decides on.
 */
#include "supervision/RemoteCommandExecutor.h"

#include "cloud/LeadSessionManager.h"
#include "cloud/backend/CloudAddresses.h"
#include "core/Log.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/serial/ArduinoController.h"
#include "supervision/RecoveryManager.h"
#include "supervision/RemoteCommandNotifications.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

using namespace std::chrono_literals;

namespace {

// EDSDK property identifiers of the settings the dashboard can change.
constexpr int isoSpeedProperty = 0x402;
constexpr int shutterSpeedProperty = 0x406;
constexpr int apertureProperty = 0x405;
constexpr int whiteBalanceProperty = 0x106;

// A recovery powers the camera off: never under a guest's session, and not
// twice at once.
constexpr RemoteCommandExecutor::HomeRule recoveryRule{.waitsForHome = true, .duringRecovery = false};
// The lock screen may wait for the guest to leave, and may come over a recovery.
constexpr RemoteCommandExecutor::HomeRule lockRule{.waitsForHome = true, .duringRecovery = true};
// A session started minutes later would greet nobody; one started during a
// recovery would shoot without a camera, as a guest's tap would.
constexpr RemoteCommandExecutor::HomeRule sessionRule{.waitsForHome = false, .duringRecovery = false};
// A command that drives the camera or its power would fire the shutter, move
// the mirror or cut the power under a guest's countdown: it waits for home,
// and never runs during a recovery, which drives the camera itself.
constexpr RemoteCommandExecutor::HomeRule cameraRule{.waitsForHome = true, .duringRecovery = false};

// Why a test push did not reach the server, as the log says it; none when it did.
std::optional<QString> pushFailure(const std::optional<MonitoringManager::ServerAnswer>& answer) {
  const QString failure = MonitoringManager::failureOf(answer);
  if (failure.isEmpty()) return std::nullopt;
  return QStringLiteral("notification non délivrée : ") + failure;
}

}  // namespace

// A missing payload, or one that is not an object, leaves the map empty, so handlers simply find
// their keys absent.
RemoteCommandExecutor::Payload::Payload(const std::optional<QJsonValue>& payload) {
  if (payload && payload->isObject()) map_ = payload->toObject();
}

// Reads a whole number, taking a boolean as 1 or 0. A caller that must not accept true as 1 has to
// check the type itself, as startSession does.
std::optional<int> RemoteCommandExecutor::Payload::integer(const QString& key) const {
  const QJsonValue value = map_.value(key);
  if (value.isBool()) return value.toBool() ? 1 : 0;
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // JSON numbers arrive as doubles, and casting one outside int's range is undefined, so the range
  // is tested first. 90.0 gives 90; 90.5 and 3000000000 give none.
  if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

// Unlike integer, a boolean gives none here. No range is checked; that is left to the caller.
std::optional<double> RemoteCommandExecutor::Payload::floating(const QString& key) const {
  const QJsonValue value = map_.value(key);
  return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// Accepts true and false, and also the numbers 1 and 0; 2 or the text "true" gives none.
std::optional<bool> RemoteCommandExecutor::Payload::boolean(const QString& key) const {
  const QJsonValue value = map_.value(key);
  if (value.isBool()) return value.toBool();
  if (value.isDouble() && (value.toDouble() == 0 || value.toDouble() == 1)) return value.toDouble() == 1;
  return std::nullopt;
}

std::optional<QString> RemoteCommandExecutor::Payload::string(const QString& key) const {
  const QJsonValue value = map_.value(key);
  return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// For a key the command cannot do without: absent and wrongly typed are refused alike. The refusal
// is only recorded, so the handler must still test the value and return.
template <class T>
std::optional<T> RemoteCommandExecutor::Call::require(std::optional<T> value, const QString& key) {
  if (!value) refuse(QStringLiteral("clé « %1 » absente ou invalide").arg(key));
  return value;
}

// For a key that may be left out: absent gives none without a refusal, but a key present with an
// unusable value refuses. An explicit null counts as present and is therefore refused. Callers
// tell the two kinds of none apart by looking at outcome.refusal.
template <class T>
std::optional<T> RemoteCommandExecutor::Call::optional(std::optional<T> value, const QString& key) {
  if (!value && payload.contains(key)) refuse(QStringLiteral("clé « %1 » invalide").arg(key));
  return value;
}

// Wraps require or optional: a none from them passes through untouched, so their refusal, if there
// was one, stands. The limit counts UTF-16 units, as QString::size does, and a text of exactly
// maximumTextLength is kept.
std::optional<QString> RemoteCommandExecutor::Call::storable(std::optional<QString> text) {
  if (!text || text->size() <= maximumTextLength) return text;
  refuse(QStringLiteral("texte trop long (%1 caractères au plus)").arg(maximumTextLength));
  return std::nullopt;
}

// The first reason wins, so a command with several bad keys reports the one checked first.
void RemoteCommandExecutor::Call::refuse(const QString& reason) {
  if (!outcome.refusal) outcome.refusal = reason;
}

RemoteCommandExecutor::RemoteCommandExecutor(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {}

// Runs the handler before returning. An unknown name is refused without any handler. For a known
// one the outcome may be final, or marked settlesLater, in which case settle is called once the
// command has ended.
CommandOutcome RemoteCommandExecutor::execute(const QString& action, const std::optional<QJsonValue>& payload,
                                              CommandOutcome::Settle settle) {
  const auto handler = commands().constFind(action);
  if (handler == commands().cend()) {
    logLine(QStringLiteral("❓ [Remote] Commande inconnue : ") + action);
    return {QStringLiteral("commande inconnue")};
  }
  // The settle callback moves into the call because atHome and testPush copy it from there to
  // answer after this function has returned.
  Call call{action, Payload(payload), std::move(settle), {}};
  (*handler)(*this, call);
  // The reasons never quote the operator's values: only the command and what it lacked.
  if (call.outcome.refusal)
    logLine(QStringLiteral("⚠️ [Remote] %1 refusée : %2").arg(action, *call.outcome.refusal));
  if (call.outcome.waiting) logLine(QStringLiteral("⏳ [Remote] %1 %2").arg(action, *call.outcome.waiting));
  return call.outcome;
}

QStringList RemoteCommandExecutor::commandNames() {
  return commands().keys();
}

// Built once, on first use, and shared: handlers receive the executor as an argument and must not
// keep one in the table. Payload checks come first in a handler, so that a bad command is refused
// at once rather than after waiting for home.
const QHash<QString, RemoteCommandExecutor::Handler>& RemoteCommandExecutor::commands() {
  namespace N = RemoteCommandNotification;
  namespace Camera = CameraNotification;
  using E = RemoteCommandExecutor;
  static const QHash<QString, Handler> table{
      // Recovery: the home screen runs the scenario named by its case name.
      {QStringLiteral("RECOVERY_BLACK_SCREEN"),
       [](E& e, Call& call) {
         // The plain reference is enough here, as the step is run or stored by this same executor.
         // The scenario text must equal a caseName in RecoveryScenario letter for letter, since
         // recoveryScenarioFromCaseName gives none otherwise.
         e.atHome(call, recoveryRule, [&e] {
           e.post(N::remoteRunRecovery, {{N::scenarioKey, QStringLiteral("blackLivePreview")}});
         });
       }},
      {QStringLiteral("RECOVERY_CAMERA_STUCK"),
       [](E& e, Call& call) {
         e.atHome(call, recoveryRule, [&e] {
           e.post(N::remoteRunRecovery, {{N::scenarioKey, QStringLiteral("cameraStuck")}});
         });
       }},
      {QStringLiteral("RECOVERY_REBOOT_APN"),
       [](E& e, Call& call) {
         e.atHome(call, recoveryRule, [&e] {
           e.post(N::remoteRunRecovery, {{N::scenarioKey, QStringLiteral("rebootAPN")}});
         });
       }},
      {QStringLiteral("RECOVERY_BUG_LIVEPREVIEW"),
       [](E& e, Call& call) {
         e.atHome(call, recoveryRule, [&e] {
           e.post(N::remoteRunRecovery, {{N::scenarioKey, QStringLiteral("bugLivePreview")}});
         });
       }},

      // Navigation.
      {QStringLiteral("UNLOCK_SCREEN"), [](E& e, Call&) { e.c_.leads.setIsUnlocked(true); }},
      {QStringLiteral("GO_HOME"), [](E& e, Call&) { e.post(N::remoteGoHome); }},
      {QStringLiteral("OPEN_ADMIN"), [](E& e, Call&) { e.post(N::remoteOpenAdmin); }},
      {QStringLiteral("OPEN_DIAGNOSTIC"), [](E& e, Call&) { e.post(N::remoteOpenDiagnostic); }},
      {QStringLiteral("START_SESSION"), [](E& e, Call& call) { e.startSession(call); }},

      // Camera.
      {QStringLiteral("CONNECT_CAMERA"), [](E& e, Call& call) { e.postAtHome(call, N::remoteConnectCamera); }},
      {QStringLiteral("RECONNECT_CAMERA"), [](E& e, Call& call) { e.postAtHome(call, N::remoteReconnectCamera); }},
      {QStringLiteral("TAKE_TEST_PHOTO"), [](E& e, Call& call) { e.postAtHome(call, N::remoteTakeTestPhoto); }},
      {QStringLiteral("WAKE_CANON_MIRROR"), [](E& e, Call& call) { e.postAtHome(call, Camera::cameraShouldWake); }},
      {QStringLiteral("CLOSE_CANON_MIRROR"), [](E& e, Call& call) { e.postAtHome(call, Camera::cameraShouldSleep); }},
      {QStringLiteral("RELOAD_CANON_MIRROR"),
       [](E& e, Call& call) {
         e.atHome(call, cameraRule, [&e] {
           e.post(Camera::cameraShouldSleep);
           // Runs even if another command came in between: the mirror must not stay down.
           e.c_.scheduler.after(1s, [self = QPointer<E>(&e)] {
             if (self) self->post(Camera::cameraShouldWake);
           });
         });
       }},
      {QStringLiteral("RESTART_LIVEVIEW"), [](E& e, Call& call) { e.postAtHome(call, Camera::liveViewShouldRestart); }},
      {QStringLiteral("SET_LIVEVIEW_ROTATION"),
       [](E& e, Call& call) {
         const std::optional<int> degrees = call.require(call.payload.integer(QStringLiteral("degrees")), "degrees");
         if (!degrees) return;
         std::optional<std::pair<bool, bool>> pose;  // portrait, inverted
         if (*degrees == 0) pose = {false, false};
         if (*degrees == 90) pose = {true, false};
         // 270 and -90 are the same turn, so both give portrait and inverted. Other angles, 180
         // and -270 included, leave the pose empty and are refused below.
         if (*degrees == 270 || *degrees == -90) pose = {true, true};
         if (!pose) {
           call.refuse(QStringLiteral("angle de %1° non pris en charge (0, 90, 270 ou -90)").arg(*degrees));
           return;
         }
         // The pose is captured by value because the change runs on a later turn, when this call
         // no longer exists.
         e.deferred([&e, pose = *pose] {
           e.changeConfig([&](EventConfig& config) { config.isPortrait = pose.first; });
           e.changeConfig([&](EventConfig& config) { config.isCameraInverted = pose.second; });
         });
       }},
      {QStringLiteral("SET_LIVEVIEW_ZOOM"),
       [](E& e, Call& call) {
         const std::optional<double> zoom = call.require(call.payload.floating(QStringLiteral("zoom")), "zoom");
         if (!zoom) return;
         e.deferred([&e, zoom = *zoom] { e.changeConfig([&](EventConfig& config) { config.liveViewZoom = zoom; }); });
       }},
      {QStringLiteral("SET_CAMERA_ISO"),
       [](E& e, Call& call) { e.setCameraSetting(call, isoSpeedProperty, CanonSettingMapper::isoValues()); }},
      {QStringLiteral("SET_CAMERA_SHUTTER"),
       [](E& e, Call& call) { e.setCameraSetting(call, shutterSpeedProperty, CanonSettingMapper::tvValues()); }},
      {QStringLiteral("SET_CAMERA_APERTURE"),
       [](E& e, Call& call) { e.setCameraSetting(call, apertureProperty, CanonSettingMapper::avValues()); }},
      {QStringLiteral("SET_CAMERA_WB"),
       [](E& e, Call& call) { e.setCameraSetting(call, whiteBalanceProperty, CanonSettingMapper::wbValues()); }},

      // Hardware.
      {QStringLiteral("TOGGLE_PAUSE"),
       [](E& e, Call&) {
         e.deferred([&e] {
           // The pause state is read when the deferred step runs, not when the command arrives, so
           // the toggle acts on the state of that moment.
           if (e.c_.isPaused())
             e.c_.endPause();
           else
             e.post(N::remoteForcePause);
         });
       }},
      {QStringLiteral("POWER_ON_APN"),
       [](E& e, Call& call) {
         // The controller is checked before atHome, so a booth without one refuses immediately
         // instead of after a wait.
         if (!e.linkedController(call)) return;
         e.atHome(call, cameraRule, [&e] {
           e.c_.arduino.turnOn();
           // The wake-up follows five seconds after power is switched on, through a guarded
           // pointer as the executor may be gone by then.
           e.c_.scheduler.after(5s, [self = QPointer<E>(&e)] {
             if (self) self->post(Camera::cameraShouldWake);
           });
         });
       }},
      {QStringLiteral("POWER_OFF_APN"),
       [](E& e, Call& call) {
         if (e.linkedController(call)) e.atHome(call, cameraRule, [&e] { e.c_.arduino.turnOff(); });
       }},
      {QStringLiteral("TOGGLE_ARDUINO"),
       [](E& e, Call& call) {
         const std::optional<bool> enabled = call.require(call.payload.boolean(QStringLiteral("enabled")), "enabled");
         // Only the setting is written here, and no linked controller is needed.
         // availableRecoveryActions reads an enableArduinoPowerKey setting to decide on the power
         // actions.
         if (enabled) e.c_.defaults.setValue(ArduinoController::enableArduinoPowerKey, *enabled);
       }},
      {QStringLiteral("SET_FAN_SPEED"),
       [](E& e, Call& call) {
         const std::optional<int> speed = call.require(call.payload.integer(QStringLiteral("speed")), "speed");
         // linkedController must come before the call, since serialManager() can be null. When
         // speed is missing it is not even asked, and the missing key is the reason given.
         if (speed && e.linkedController(call)) e.c_.arduino.serialManager()->setFanManualSpeed(*speed);
       }},
      {QStringLiteral("SET_FAN_AUTO"),
       [](E& e, Call& call) {
         if (e.linkedController(call)) e.c_.arduino.serialManager()->setFanAutoMode();
       }},

      // Booth.
      {QStringLiteral("RESET_PRINTS"),
       [](E& e, Call&) {
         // The counter is cleared in the settings first; the event is read back afterwards for the
         // id and print limit sent with the zero.
         e.changeConfig([](EventConfig& config) { config.currentPrintCount = 0; });
         const BoothEvent& event = e.c_.settings.activeEvent();
         e.c_.syncPrintCount(event.id, 0, event.config.printLimit);
       }},
      {QStringLiteral("FORCE_SYNC"), [](E& e, Call&) { e.c_.retryFailedUploads(); }},
      {QStringLiteral("RESTART_APP"),
       [](E& e, Call& call) {
         // The restart is handed back in the outcome instead of being run here: it can end this
         // process, and the command's report has to go out first.
         call.outcome.afterReport = [self = QPointer<E>(&e)] {
           if (self) self->restartApp();
         };
       }},
      {QStringLiteral("REBOOT_MAC"),
       [](E& e, Call& call) {
         // Unlike the app restart this acts at once, because the system's answer decides whether
         // the command is refused.
         if (!e.c_.computer.reboot()) call.refuse(QStringLiteral("le système a refusé de redémarrer l'ordinateur"));
       }},
      {QStringLiteral("SHUTDOWN_MAC"),
       [](E& e, Call& call) {
         if (!e.c_.computer.powerOff()) call.refuse(QStringLiteral("le système a refusé d'éteindre l'ordinateur"));
       }},
      {QStringLiteral("EXECUTE_FULL_SHUTDOWN"), [](E& e, Call&) { e.deferred([&e] { e.c_.executeFullShutdown(); }); }},
      {QStringLiteral("SET_SCHEDULED_SHUTDOWN"), [](E& e, Call& call) { e.scheduleShutdown(call); }},
      {QStringLiteral("LOCK_BOOTH"),
       [](E& e, Call& call) {
         e.atHome(call, lockRule, [&e] { e.post(N::remoteToggleLockscreen, {{N::isLockedKey, true}}); });
       }},
      {QStringLiteral("UNLOCK_BOOTH"),
       [](E& e, Call& call) {
         e.atHome(call, lockRule, [&e] { e.post(N::remoteToggleLockscreen, {{N::isLockedKey, false}}); });
       }},
      {QStringLiteral("TAKE_MAC_SCREENSHOT"), [](E& e, Call&) { e.c_.captureScreen(); }},
      {QStringLiteral("TAKE_SNAPSHOT"), [](E& e, Call&) { e.post(N::takeSupervisionSnapshot); }},

      // Settings: taken as they come, whatever this booth has installed.
      {QStringLiteral("SET_ACTIVE_EVENT"),
       [](E& e, Call& call) {
         const std::optional<QString> id = call.require(call.payload.string(QStringLiteral("event_id")), "event_id");
         if (!id) return;
         for (const BoothEvent& event : e.c_.settings.allEvents()) {
           if (event.id != *id) continue;
           // A copy is passed so that the argument does not refer to an element of the very list
           // being searched; the loop is left straight after.
           e.c_.settings.setActiveEvent(BoothEvent(event));
           return;
         }
         call.refuse(QStringLiteral("aucun événement de cet identifiant sur cette borne"));
       }},
      {QStringLiteral("SET_PHOTO_SOURCE"),
       [](E& e, Call& call) { e.setConfigText(call, QStringLiteral("source"), &EventConfig::photoSource); }},
      {QStringLiteral("SET_PRINTER_1"),
       [](E& e, Call& call) { e.setConfigText(call, QStringLiteral("printer"), &EventConfig::printer10x15); }},
      {QStringLiteral("SET_PRINTER_2"),
       [](E& e, Call& call) { e.setConfigText(call, QStringLiteral("printer"), &EventConfig::printer5x15); }},
      {QStringLiteral("SET_WEBCAM"),
       [](E& e, Call& call) { e.setConfigText(call, QStringLiteral("id"), &EventConfig::photoWebcamID); }},
      {QStringLiteral("SET_MIC"),
       [](E& e, Call& call) { e.setConfigText(call, QStringLiteral("id"), &EventConfig::audioInputDeviceID); }},

      // Monitoring.
      {QStringLiteral("MONITORING_ENABLE"),
       [](E& e, Call&) {
         // The flag is stored before the heartbeat starts, so that the heartbeat starts under the
         // new setting.
         e.changeMonitoring([](MonitoringConfig& config) { config.isEnabled = true; });
         e.c_.startHeartbeat();
       }},
      {QStringLiteral("MONITORING_DISABLE"),
       [](E& e, Call&) {
         e.changeMonitoring([](MonitoringConfig& config) { config.isEnabled = false; });
         e.c_.stopHeartbeat();
       }},
      {QStringLiteral("MONITORING_SET_SERVER"), [](E& e, Call& call) { e.setMonitoringServer(call); }},
      {QStringLiteral("MONITORING_TOGGLE_ALERT"),
       [](E& e, Call& call) {
         e.toggleMonitoring(call, {{QStringLiteral("crash"), &MonitoringConfig::alertOnCrash},
                                   {QStringLiteral("camera"), &MonitoringConfig::alertOnCameraDisconnect},
                                   {QStringLiteral("recovery"), &MonitoringConfig::alertOnRecovery}});
       }},
      {QStringLiteral("MONITORING_TOGGLE_CAPTURE"),
       [](E& e, Call& call) {
         e.toggleMonitoring(call, {{QStringLiteral("photo"), &MonitoringConfig::notifyOnPhoto},
                                   {QStringLiteral("gif"), &MonitoringConfig::notifyOnGif},
                                   {QStringLiteral("boomerang"), &MonitoringConfig::notifyOnBoomerang},
                                   {QStringLiteral("video"), &MonitoringConfig::notifyOnVideo},
                                   {QStringLiteral("guestbook"), &MonitoringConfig::notifyOnGuestbook}});
       }},
      {QStringLiteral("MONITORING_SET_HEARTBEAT"), [](E& e, Call& call) { e.setHeartbeat(call); }},
      {QStringLiteral("MONITORING_TEST"), [](E& e, Call& call) { e.testPush(call); }},
  };
  return table;
}

// Shared by the four exposure and colour commands: translates the label in "value" to the camera's
// code with the given table. The translation is done before atHome, so an unknown label is refused
// now, and a parked command already holds its final code.
void RemoteCommandExecutor::setCameraSetting(Call& call, int propID, const QList<CanonSetting>& table) {
  const std::optional<QString> label = call.require(call.payload.string(QStringLiteral("value")), "value");
  if (!label) return;
  const std::optional<quint32> value = CanonSettingMapper::hex(*label, table);
  if (!value) {
    call.refuse(QStringLiteral("valeur absente des réglages de l'appareil"));
    return;
  }
  atHome(call, cameraRule, [this, propID, value = *value] {
    post(CameraNotification::remoteChangeCameraSetting,
         {{CameraNotification::propIdKey, propID}, {CameraNotification::valueKey, QVariant::fromValue(value)}});
  });
}

// For commands that are just one notification without a payload; they all follow cameraRule, so
// they wait for home and are refused during a recovery.
void RemoteCommandExecutor::postAtHome(Call& call, const QString& name) {
  atHome(call, cameraRule, [this, name] { post(name); });
}

void RemoteCommandExecutor::setRelaunch(std::function<bool()> relaunch) {
  c_.relaunch = std::move(relaunch);
}

// With an active watchdog the restart is left to it, and relaunch is not tried. Otherwise relaunch
// must return true; if it is unset or returns false, the booth keeps running and only the log
// tells.
void RemoteCommandExecutor::restartApp() {
  if (c_.watchdogActive()) {
    c_.restartThroughWatchdog();
    return;
  }
  // Ending this run before the new one is known to run would leave the booth dark.
  if (c_.relaunch && c_.relaunch()) return;
  logLine(QStringLiteral("❌ [Remote] Redémarrage impossible : la borne reste en service"));
}

// Either key may come alone: "enabled" without "time" keeps the stored time, and the reverse keeps
// the switch. Both are checked before anything is deferred, so a refusal leaves the schedule as it
// was.
void RemoteCommandExecutor::scheduleShutdown(Call& call) {
  const std::optional<bool> enabled = call.optional(call.payload.boolean(QStringLiteral("enabled")), "enabled");
  const std::optional<QString> text = call.optional(call.payload.string(QStringLiteral("time")), "time");
  if (call.outcome.refusal) return;
  if (!enabled && !text) {
    call.refuse(QStringLiteral("rien à changer : « enabled » ou « time » attendu"));
    return;
  }
  std::optional<Instant> at;
  if (text) {
    at = todayAt(*text);
    // A time that cannot be read refuses the whole command: half a schedule
    // reported as failed would still have changed the booth.
    if (!at) {
      call.refuse(QStringLiteral("heure illisible, HH:mm attendu"));
      return;
    }
  }
  // The values are captured by copy, and the day in the time is already fixed: it is the day the
  // command was handled, even if this step runs just after midnight.
  deferred([this, enabled, at] {
    if (enabled) changeConfig([&](EventConfig& config) { config.enableScheduledShutdown = *enabled; });
    if (at) changeConfig([&](EventConfig& config) { config.scheduledShutdownTime = *at; });
  });
}

// Joins an hour and minute to the current local date. "22:30" gives 22:30 today, even if that has
// already passed; it does not roll over to tomorrow. Text such as "25:00" gives none.
std::optional<Instant> RemoteCommandExecutor::todayAt(const QString& text) const {
  // A fixed 24-hour pattern, read the same whatever the booth's language.
  const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
  if (!time.isValid()) return std::nullopt;
  const QDate today = c_.clock.now().toDateTime().toLocalTime().date();
  const QDateTime at(today, QTime(time.hour(), time.minute()), Qt::LocalTime);
  if (!at.isValid()) return std::nullopt;
  return Instant::fromDateTime(at);
}

// Tells whether serialManager() can be used, and records the refusal itself when it cannot, so
// callers just stop on false.
bool RemoteCommandExecutor::linkedController(Call& call) {
  if (c_.arduino.serialManager()) return true;
  call.refuse(QStringLiteral("aucun microcontrôleur relié"));
  return false;
}

// The field pointer chooses which text of the active event's config is replaced. An empty string
// is valid and stored as it is; only a missing, non-text or too long value refuses.
void RemoteCommandExecutor::setConfigText(Call& call, const QString& key, QString EventConfig::*field) {
  const std::optional<QString> value = call.storable(call.require(call.payload.string(key), key));
  if (value) changeConfig([&](EventConfig& config) { config.*field = *value; });
}

void RemoteCommandExecutor::setMonitoringServer(Call& call) {
  // Either key that is there and unusable refuses both: the operator sees
  // nothing half-done.
  const std::optional<QString> url = call.storable(call.optional(call.payload.string(QStringLiteral("url")), "url"));
  const std::optional<QString> topic =
      call.storable(call.optional(call.payload.string(QStringLiteral("topic")), "topic"));
  if (call.outcome.refusal) return;
  if (!url && !topic) {
    call.refuse(QStringLiteral("rien à changer : « url » ou « topic » attendu"));
    return;
  }
  // The alerts are posted to this address, so it passes the default push
  // server's own check; an empty one switches the alerts off.
  if (url && !url->isEmpty() && !CloudAddresses::pushServerAddress(*url)) {
    call.refuse(QStringLiteral("adresse refusée : https, ou http sur cette machine seulement"));
    return;
  }
  if (url) changeMonitoring([&](MonitoringConfig& config) { config.ntfyServerURL = *url; });
  if (topic) changeMonitoring([&](MonitoringConfig& config) { config.ntfyTopic = *topic; });
}

// The list maps each accepted "type" to one flag, so a new alert needs only a new pair: "crash"
// with false clears alertOnCrash and leaves the others alone.
void RemoteCommandExecutor::toggleMonitoring(Call& call,
                                             const QList<std::pair<QString, bool MonitoringConfig::*>>& switches) {
  const std::optional<QString> type = call.require(call.payload.string(QStringLiteral("type")), "type");
  const std::optional<bool> enabled = call.require(call.payload.boolean(QStringLiteral("enabled")), "enabled");
  if (!type || !enabled) return;
  for (const auto& [name, field] : switches) {
    if (name != *type) continue;
    // The field is copied by an init-capture because capturing a structured binding directly is
    // not allowed before C++20.
    changeMonitoring([&, field = field](MonitoringConfig& config) { config.*field = *enabled; });
    return;
  }
  call.refuse(QStringLiteral("type inconnu"));
}

// Both keys are optional, but a bad one refuses before either is stored. An interval below 2 is
// stored as 1: 0 and -5 both become 1 minute, while 15 stays 15.
void RemoteCommandExecutor::setHeartbeat(Call& call) {
  const std::optional<bool> enabled = call.optional(call.payload.boolean(QStringLiteral("enabled")), "enabled");
  const std::optional<int> interval = call.optional(call.payload.integer(QStringLiteral("interval")), "interval");
  if (call.outcome.refusal) return;
  if (enabled) changeMonitoring([&](MonitoringConfig& config) { config.heartbeatEnabled = *enabled; });
  if (interval)
    changeMonitoring(
        [&](MonitoringConfig& config) { config.heartbeatIntervalMinutes = *interval >= 2 ? *interval : 1; });
  c_.startHeartbeat();
}

void RemoteCommandExecutor::startSession(Call& call) {
  // Absent or null starts on the usual choice; anything else names one of the
  // designs the guests are offered, counted from 0.
  const QJsonValue index = call.payload.value(QStringLiteral("design_index"));
  std::optional<int> design;
  if (!index.isUndefined() && !index.isNull()) {
    // The number test comes first because integer would read true as 1 and start the second
    // design.
    design = index.isDouble() ? call.payload.integer(QStringLiteral("design_index")) : std::nullopt;
    if (!design) {
      call.refuse(QStringLiteral("clé « design_index » invalide"));
      return;
    }
    const QList<PrintDesign>& designs = c_.settings.activeEvent().config.designs;
    const auto offered =
        std::count_if(designs.begin(), designs.end(), [](const PrintDesign& d) { return d.isEnabled; });
    // The index counts enabled designs only, not positions in the full list. With three designs,
    // one of them disabled, offered is 2: 0 and 1 pass, 2 is refused.
    if (*design < 0 || *design >= offered) {
      call.refuse(QStringLiteral("aucun modèle n°%1 : l'événement en propose %2").arg(*design).arg(offered));
      return;
    }
  }
  atHome(call, sessionRule, [this, design] {
    // The key is sent even without a choice, holding a null pointer value, so the receiver can
    // tell "usual design" from design 0.
    post(RemoteCommandNotification::remoteStartSession,
         {{RemoteCommandNotification::designIndexKey, design ? QVariant(*design) : QVariant::fromValue(nullptr)}});
  });
}

// Sends a test notification and copes with a callback that comes either during the call or after
// it. In the first case the outcome itself carries the result; in the second settlesLater is set
// and settle reports it.
void RemoteCommandExecutor::testPush(Call& call) {
  // The push may fail at once, before any request leaves: then this call
  // answers, and the row is marked with it.
  struct Answer {
    bool returned = false;
    // Two levels: the outer one says whether an answer came during the call, the inner one holds
    // the failure. Outer set with inner empty means the push succeeded at once.
    std::optional<std::optional<QString>> early;
  };
  // Shared ownership, because the callback may run after this function's locals are gone.
  auto answer = std::make_shared<Answer>();
  c_.sendTestNotification([answer, settle = call.settle,
                           action = call.action](const std::optional<MonitoringManager::ServerAnswer>& server) {
    const std::optional<QString> failure = pushFailure(server);
    // An early answer is only noted here; settling it now would report the command before execute
    // has returned its outcome.
    if (!answer->returned) {
      answer->early = failure;
      return;
    }
    if (failure) logLine(QStringLiteral("⚠️ [Remote] %1 refusée : %2").arg(action, *failure));
    if (settle) settle({failure});
  });
  answer->returned = true;
  if (answer->early) {
    if (*answer->early) call.refuse(**answer->early);
    return;
  }
  call.outcome.settlesLater = true;
}

// Decides by the booth's activity and the rule. At rest it runs at once, and so does a lock
// command during a recovery. Another recovery clash, an unknown activity or a rule that does not
// wait gives a refusal. What remains, such as a camera command during a guest's session, is parked
// with a deadline. The step may therefore run long after this returns and must own the values it
// needs.
void RemoteCommandExecutor::atHome(Call& call, HomeRule rule, std::function<void()> run) {
  const BoothActivity now = activity();
  if (now == BoothActivity::atRest || (now == BoothActivity::recovering && rule.duringRecovery)) {
    run();
    return;
  }
  if (now == BoothActivity::recovering || now == BoothActivity::unknown || !rule.waitsForHome) {
    call.refuse(busyReason(now));
    return;
  }
  // The serial identifies the command for its deadline; a position in waiting_ would shift as
  // other commands end.
  const quint64 serial = ++lastWaitingSerial_;
  const Scheduler::TaskId deadline =
      c_.scheduler.after(homeWaitLimit, [self = QPointer<RemoteCommandExecutor>(this), serial] {
        if (!self) return;
        // The booth may already be home with its deferred look still pending, so commands get a
        // last chance to run. If this one does, endWaiting no longer finds the serial and the
        // timeout has no effect.
        self->lookAtWaitingCommands();
        self->endWaiting(serial, QStringLiteral("%1 depuis %2 min")
                                     .arg(busyReason(self->activity()))
                                     .arg(std::chrono::minutes(homeWaitLimit).count()));
      });
  waiting_.append({serial, call.action, rule, std::move(run), call.settle, deadline});
  call.outcome.settlesLater = true;
  call.outcome.waiting = QStringLiteral("en attente de l'accueil : ") + busyReason(now);
}

// Several changes in one turn lead to a single look, as the flag stays set until the deferred step
// runs.
void RemoteCommandExecutor::boothActivityChanged() {
  if (waiting_.isEmpty() || lookScheduled_) return;
  // The screen that comes in settles first: its own reactions to the change run in this turn.
  lookScheduled_ = true;
  deferred([this] {
    // Cleared before the look, so that a change caused by a command run there can schedule another
    // one.
    lookScheduled_ = false;
    lookAtWaitingCommands();
  });
}

void RemoteCommandExecutor::lookAtWaitingCommands() {
  // In arrival order: a lock then an unlock leave the booth unlocked.
  const QList<Waiting> snapshot = waiting_;
  for (const Waiting& command : snapshot) {
    // Read again for each command, as the one just run may have changed it: if a recovery has
    // started, a following camera command is refused rather than run on top of it. For other
    // activities, such as a guest's session, the command stays parked.
    const BoothActivity now = activity();
    if (now == BoothActivity::atRest || (now == BoothActivity::recovering && command.rule.duringRecovery)) {
      endWaiting(command.serial, std::nullopt);
    } else if (now == BoothActivity::recovering || now == BoothActivity::unknown) {
      endWaiting(command.serial, busyReason(now));
    }
  }
}

// Ends one parked command: no reason means run it, a reason means refuse it; both then report
// through settle. A serial that has already ended is ignored, so a command cannot run or settle
// twice.
void RemoteCommandExecutor::endWaiting(quint64 serial, const std::optional<QString>& reason) {
  const auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                  [serial](const Waiting& command) { return command.serial == serial; });
  if (found == waiting_.end()) return;
  // Copied and removed before it runs, so that a nested look at the list cannot find it again, and
  // its deadline is cancelled with it.
  const Waiting command = *found;
  waiting_.erase(found);
  c_.scheduler.cancel(command.deadline);
  if (reason) {
    logLine(QStringLiteral("⚠️ [Remote] %1 refusée : %2").arg(command.action, *reason));
  } else {
    logLine(QStringLiteral("▶️ [Remote] %1 exécutée au retour à l'accueil").arg(command.action));
    command.run();
  }
  if (command.settle) command.settle({reason});
}

// Without a source for the activity the answer is unknown, which atHome refuses: not knowing is
// never taken as being at rest.
BoothActivity RemoteCommandExecutor::activity() const {
  return c_.boothActivity ? c_.boothActivity() : BoothActivity::unknown;
}

// Makes the router's mode and the recovery state the source of activity, replacing an earlier one,
// and listens to both signals. Without them parked commands would be looked at again only when a
// deadline passes.
void RemoteCommandExecutor::followBooth(const AppRouter& router, const RecoveryManager& recovery) {
  c_.boothActivity = [router = QPointer<const AppRouter>(&router),
                      recovery = QPointer<const RecoveryManager>(&recovery)] {
    // Gone with the application's screens: nothing is on screen any more.
    if (!router || !recovery) return BoothActivity::choosingEvent;
    return boothActivity(router->currentMode(), recovery->isRecovering());
  };
  connect(&router, &AppRouter::currentModeChanged, this, &RemoteCommandExecutor::boothActivityChanged);
  connect(&recovery, &RecoveryManager::isRecoveringChanged, this, &RemoteCommandExecutor::boothActivityChanged);
}

// Runs a step on a later turn of the scheduler, even with a zero delay requested. The executor is
// checked first, so steps may capture this or a plain reference to it, but not the Call or other
// locals by reference.
void RemoteCommandExecutor::deferred(std::function<void()> step) {
  c_.scheduler.after(Scheduler::Duration(0), [self = QPointer<RemoteCommandExecutor>(this), step = std::move(step)] {
    if (self) step();
  });
}

void RemoteCommandExecutor::post(const QString& name, const QVariantMap& payload) {
  c_.notifications.post(name, payload);
}

// Applies to the event that is active when this runs; a deferred change therefore lands on the
// event active by then.
void RemoteCommandExecutor::changeConfig(const std::function<void(EventConfig&)>& change) {
  c_.settings.updateActiveEvent([&](BoothEvent& event) { change(event.config); });
}

// Edits a copy and stores it whole, so the settings receive the change through their setter and
// the other fields keep their current values.
void RemoteCommandExecutor::changeMonitoring(const std::function<void(MonitoringConfig&)>& change) {
  MonitoringConfig config = c_.settings.monitoringConfig();
  change(config);
  c_.settings.setMonitoringConfig(config);
}

}  // namespace lumora

#include "moc_RemoteCommandExecutor.cpp"
