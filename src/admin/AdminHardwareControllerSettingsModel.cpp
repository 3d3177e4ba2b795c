/*
 * Stands between an admin page and two stores: the user defaults for the device's own settings,
 * and the active event's config for the pauses. Getters read the stores at each call, and what a
 * setter writes comes back through the stores' notifications as the single changed() signal. The
 * scanned port list is the one piece of state held here, so refreshUSBPorts announces it itself
 * and has to run before choosePort can accept a device. The test methods send the stored angles
 * over the link that connectPort asks the controller to open.
 */
#include "admin/AdminHardwareControllerSettingsModel.h"

#include "core/Localization.h"
#include "core/Log.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <array>

namespace lumora {

namespace {

// The key names both the entry in the user defaults and the row in the page. The label is only
// marked for translation here; servoAngles() translates it when read.
struct ServoAngle {
  const char* key;
  const char* label;
  int fallback;
};

// In the order the three pose blocks show them.
const std::array<ServoAngle, 6> servoTable{{
    {"servoOffA1", QT_TRANSLATE_NOOP("Lumora", "Angle 1: "), 39},
    {"servoOffA2", QT_TRANSLATE_NOOP("Lumora", "Angle 2: "), 41},
    {"servoOnA1", "A1: ", 40},
    {"servoOnA2", "A2: ", 48},
    {"servoOnA3", "A3: ", 53},
    {"servoVidA1", QT_TRANSLATE_NOOP("Lumora", "Angle: "), 75},
}};

// Returns a pointer into the constant table, or null for an unknown key. That null also serves as
// the filter for writes in setServoAngle and for notifications in the constructor.
const ServoAngle* servo(const QString& key) {
  for (const ServoAngle& row : servoTable)
    if (key == QLatin1String(row.key)) return &row;
  return nullptr;
}

// Linux names USB serial adapters ttyUSB* and USB modem-class boards ttyACM*, so "/dev/ttyACM0"
// passes while a built-in port such as "/dev/ttyS0" does not.
bool isUsbSerialDevice(const QString& path) {
  return path.startsWith(QLatin1String("/dev/ttyUSB")) || path.startsWith(QLatin1String("/dev/ttyACM"));
}

}  // namespace

AdminHardwareControllerSettingsModel::AdminHardwareControllerSettingsModel(Collaborators collaborators,
                                                                           QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminHardwareControllerSettingsModel::changed);
  // The defaults report every key through one signal, so keys this page does not show are dropped.
  // A new setting kept in the defaults must be added to this test, or its property will not
  // refresh.
  connect(&c_.defaults.notifier(), &UserDefaultsNotifier::valueChanged, this, [this](const QString& key) {
    if (key == enableArduinoPowerKey || key == arduinoPortKey || key == coolingMethodKey || servo(key))
      emit changed();
  });
}

// Uses the full system location, not the short port name: isUsbSerialDevice compares the "/dev/"
// prefix.
QStringList AdminHardwareControllerSettingsModel::serialPortPaths() {
  QStringList paths;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) paths << port.systemLocation();
  return paths;
}

bool AdminHardwareControllerSettingsModel::enableArduinoPower() const {
  return c_.defaults.boolValue(enableArduinoPowerKey);
}

QVariantList AdminHardwareControllerSettingsModel::portOptions() const {
  // With no port, a single placeholder row carries an empty value, which choosePort accepts as
  // "none".
  if (availablePorts_.isEmpty())
    return {QVariantMap{{QStringLiteral("value"), QString()}, {QStringLiteral("text"), Lumora::tr("Aucun port détecté")}}};
  QVariantList options;
  for (const QString& path : availablePorts_)
    options << QVariantMap{{QStringLiteral("value"), path}, {QStringLiteral("text"), path}};
  return options;
}

int AdminHardwareControllerSettingsModel::servoAngle(const QString& key) const {
  const ServoAngle* row = servo(key);
  // An unknown key gives 0 without touching the defaults; a known one passes its table fallback
  // along, such as 39 for servoOffA1.
  return row ? int(c_.defaults.integer(key, row->fallback)) : 0;
}

QVariantList AdminHardwareControllerSettingsModel::servoAngles() const {
  QVariantList angles;
  for (const ServoAngle& row : servoTable) {
    const QString key = QLatin1String(row.key);
    // Trimming takes off the space that ends each label, so "A1: " is shown as "A1:".
    angles << QVariantMap{{QStringLiteral("key"), key},
                          {QStringLiteral("label"), Lumora::tr(row.label).trimmed()},
                          {QStringLiteral("value"), servoAngle(key)}};
  }
  return angles;
}

QString AdminHardwareControllerSettingsModel::coolingMethod() const {
  // Only an absent key means "arduino". A stored value is returned as it is.
  return c_.defaults.contains(coolingMethodKey) ? c_.defaults.string(coolingMethodKey) : QStringLiteral("arduino");
}

bool AdminHardwareControllerSettingsModel::showsArduinoWarning() const {
  // The default method counts too: with nothing stored for cooling and the power switch off, the
  // warning shows.
  return coolingMethod() == QLatin1String("arduino") && !enableArduinoPower();
}

QVariantList AdminHardwareControllerSettingsModel::scheduledPauses() const {
  QVariantList rows;
  for (const ScheduledPause& pause : config().scheduledPauses) {
    // Pauses are stored as instants and shown in the machine's time zone: 12:00 UTC reads 14:00
    // where local time is two hours ahead.
    const QTime time = pause.time.toDateTime().toLocalTime().time();
    rows << QVariantMap{{QStringLiteral("id"), pause.id.toString(QUuid::WithoutBraces)},
                        {QStringLiteral("hour"), time.hour()},
                        {QStringLiteral("minute"), time.minute()},
                        {QStringLiteral("durationMinutes"), int(pause.durationMinutes)}};
  }
  return rows;
}

void AdminHardwareControllerSettingsModel::setEnableArduinoPower(bool on) {
  // Setting the same value again must neither rescan the ports nor drop a working link.
  if (on == enableArduinoPower()) return;
  c_.defaults.setValue(enableArduinoPowerKey, on);
  if (on)
    refreshUSBPorts();
  else
    c_.arduino.disconnect();
}

void AdminHardwareControllerSettingsModel::refreshUSBPorts() {
  // systemPorts must hold a callable, since calling an empty std::function throws.
  QStringList ports = c_.systemPorts();
  ports.removeIf([](const QString& path) { return !isUsbSerialDevice(path); });
  availablePorts_ = ports;
  // availablePorts_ lives in neither store, so no notification would announce the new list.
  emit changed();
  // A port already stored is kept even if the scan missed it. With none stored, a scan of ttyS0,
  // ttyACM0 and ttyUSB0 stores ttyACM0, the first left after filtering.
  if (arduinoPort().isEmpty() && !ports.isEmpty()) c_.defaults.setValue(arduinoPortKey, ports.first());
}

void AdminHardwareControllerSettingsModel::choosePort(const QString& path) {
  // Only a device the scan found, or none: the path is opened as a serial port.
  if (!path.isEmpty() && !availablePorts_.contains(path)) return;
  c_.defaults.setValue(arduinoPortKey, path);
}

void AdminHardwareControllerSettingsModel::connectPort() {
  // The port comes from the defaults, so one stored earlier can be connected without a new scan.
  if (canConnect()) c_.arduino.connect(arduinoPort());
}

void AdminHardwareControllerSettingsModel::setServoAngle(const QString& key, int angle) {
  // Without this check a caller could write any key into the user defaults.
  if (!servo(key)) return;
  // Angles are kept within 0 to 180: 200 is stored as 180 and -5 as 0.
  c_.defaults.setValue(key, std::clamp(angle, 0, 180));
}

void AdminHardwareControllerSettingsModel::testOff() {
  // The link is asked for at each test, and null means there is nothing to send on. The angles are
  // read from the defaults, so a test plays what is stored at that moment.
  SerialManager* link = c_.arduino.serialManager();
  if (!link) {
    logLine(QStringLiteral("⚠️ ERREUR : Cliquez d'abord sur 'Connecter' dans la section du dessus !"));
    return;
  }
  link->sendServoM2(servoAngle(QStringLiteral("servoOffA1")), servoAngle(QStringLiteral("servoOffA2")));
}

void AdminHardwareControllerSettingsModel::testOn() {
  SerialManager* link = c_.arduino.serialManager();
  if (!link) {
    logLine(QStringLiteral("⚠️ ERREUR : Cliquez d'abord sur 'Connecter' !"));
    return;
  }
  // The order of the arguments is the order of the on pose's rows in servoTable.
  link->sendServoM3(servoAngle(QStringLiteral("servoOnA1")), servoAngle(QStringLiteral("servoOnA2")),
                    servoAngle(QStringLiteral("servoOnA3")));
}

void AdminHardwareControllerSettingsModel::testVideo() {
  SerialManager* link = c_.arduino.serialManager();
  if (!link) {
    logLine(QStringLiteral("⚠️ ERREUR : Cliquez d'abord sur 'Connecter' !"));
    return;
  }
  link->sendServoM1(servoAngle(QStringLiteral("servoVidA1")));
}

void AdminHardwareControllerSettingsModel::setCoolingMethod(const QString& method) {
  // Any other word is ignored, which leaves the previous choice in force.
  if (method != QLatin1String("mirror") && method != QLatin1String("arduino")) return;
  c_.defaults.setValue(coolingMethodKey, method);
}

void AdminHardwareControllerSettingsModel::setEnableAutoPause(bool on) {
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.enableAutoPause = on; });
}

void AdminHardwareControllerSettingsModel::setScheduledMode(bool scheduled) {
  // The interval and the list of pauses are left alone, so switching modes back and forth loses
  // neither.
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.pauseMode = scheduled ? PauseMode::scheduled : PauseMode::interval; });
}

void AdminHardwareControllerSettingsModel::setPauseIntervalMinutes(int minutes) {
  // Held to 1 to 300 minutes: 0 becomes 1 and 500 becomes 300.
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.pauseIntervalMinutes = std::clamp(minutes, 1, 300); });
}

void AdminHardwareControllerSettingsModel::setPauseDurationMinutes(int minutes) {
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.pauseDurationMinutes = std::clamp(minutes, 1, 30); });
}

void AdminHardwareControllerSettingsModel::addScheduledPause() {
  ScheduledPause pause;
  // A new pause starts an hour after the injected clock's time, so one added at 14:20 is set for
  // 15:20. It goes to the end of the list, whatever its time.
  pause.time = Instant::fromDateTime(c_.clock.now().toDateTime().addSecs(3600));
  pause.durationMinutes = 10;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.scheduledPauses.append(pause); });
}

void AdminHardwareControllerSettingsModel::editPause(const QString& id,
                                                     const std::function<void(ScheduledPause&)>& change) {
  // Text that is no UUID parses to the null UUID, so it matches no pause with a real id and
  // nothing is edited.
  const QUuid uuid(id);
  c_.settings.updateActiveEvent([&](BoothEvent& event) {
    for (ScheduledPause& pause : event.config.scheduledPauses)
      if (pause.id == uuid) change(pause);
  });
}

void AdminHardwareControllerSettingsModel::setScheduledPauseTime(const QString& id, int hour, int minute) {
  // Refuses times such as 24:00 or 10:60 before the event is touched.
  if (!QTime::isValid(hour, minute, 0)) return;
  editPause(id, [&](ScheduledPause& pause) {
    // The hour and minute are local, as scheduledPauses() gives them, so the instant is made local
    // before they are set. The date stays: 3 May 15:20 set to 9 and 5 becomes 3 May 09:05.
    QDateTime local = pause.time.toDateTime().toLocalTime();
    local.setTime(QTime(hour, minute));
    pause.time = Instant::fromDateTime(local);
  });
}

void AdminHardwareControllerSettingsModel::setScheduledPauseDuration(const QString& id, int minutes) {
  // A scheduled pause may last up to 60 minutes, against 30 for the interval mode's pauses.
  editPause(id, [&](ScheduledPause& pause) { pause.durationMinutes = std::clamp(minutes, 1, 60); });
}

void AdminHardwareControllerSettingsModel::deleteScheduledPause(const QString& id) {
  const QUuid uuid(id);
  // An id that matches nothing leaves the list as it was.
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.scheduledPauses.removeIf([&](const ScheduledPause& p) { return p.id == uuid; }); });
}

}  // namespace lumora

#include "moc_AdminHardwareControllerSettingsModel.cpp"
