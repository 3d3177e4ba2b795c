/*
 * Holds at most one serial link at a time and turns its callbacks into the published connection
 * state and temperature. connect(), disconnect() and an unplugged device all pass through
 * dropLink(), which closes the old link and resets both values before another can take its place.
 * Poses read their angles from the user defaults as they are sent. A change of powerOrder_ makes a
 * turn-on still waiting in the scheduler expire unsent.
 */
#include "devices/serial/ArduinoController.h"

#include "core/Log.h"
#include "core/SharedInstances.h"

namespace lumora {

using namespace std::chrono_literals;

namespace {
constexpr Scheduler::Duration kRestartDelay = 3s;
}  // namespace

ArduinoController& ArduinoController::shared() {
  static ArduinoController& controller = SharedInstances::keep(
      std::unique_ptr<ArduinoController>(new ArduinoController(UserDefaults::shared(), Scheduler::shared())));
  return controller;
}

ArduinoController::ArduinoController(UserDefaults& defaults, Scheduler& scheduler, QObject* parent)
    : QObject(parent), defaults_(defaults), scheduler_(scheduler) {}

ArduinoController::~ArduinoController() {
  // Only the port is closed here: the link is a child of this object, so QObject deletes it, and
  // no change signal leaves a half-destroyed controller.
  if (serialManager_) serialManager_->deconnecter();
}

QString ArduinoController::configuredPort() const {
  const QString port = defaults_.string(arduinoPortKey);
  return port.isEmpty() ? defaultPort : port;
}

void ArduinoController::connect(const QString& path) {
  logLine(QStringLiteral("🔌 Tentative de connexion sur le port : ") + path);
  dropLink();
  auto* link = new SerialManager(path, scheduler_, this);
  serialManager_ = link;
  // Each callback acts only while its link is the current one: a replaced
  // link's late events must not touch the state of its successor.
  link->onConnect = [this, link] {
    if (serialManager_ != link) return;
    setConnected(true);
    logLine(QStringLiteral("✅ Arduino: port série ouvert — isConnected = true"));
  };
  link->onTemperatureUpdate = [this, link](float celsius) {
    if (serialManager_ == link) setTemperature(celsius);
  };
  link->onDisconnect = [this, link] {
    if (serialManager_ != link) return;
    dropLink();
    logLine(QStringLiteral("⚠️ Arduino: débranché — isConnected = false"));
  };
  // A link whose port did not open stays current, since openFailure() reads the reason from it
  // until the next connect() or disconnect().
  if (!link->openFailure().isEmpty())
    logLine(QStringLiteral("❌ Arduino: port série non ouvert — ") + link->openFailure());
  emit serialManagerChanged();
}

QString ArduinoController::openFailure() const {
  return serialManager_ ? serialManager_->openFailure() : QString();
}

void ArduinoController::disconnect() {
  dropLink();
}

void ArduinoController::dropLink() {
  cancelPendingTurnOn();
  if (SerialManager* link = serialManager_.data()) {
    link->deconnecter();
    serialManager_ = nullptr;
    // This can run inside the link's own onDisconnect callback, so the deletion waits for a later
    // turn of the event loop.
    link->deleteLater();
    emit serialManagerChanged();
  }
  setConnected(false);
  setTemperature(0);
}

int ArduinoController::angle(const QString& key, int fallback) const {
  // 0 stands for "not set": a stored 0 cannot be sent as an angle.
  const int stored = int(defaults_.integer(key, 0));
  return stored == 0 ? fallback : stored;
}

bool ArduinoController::reachesDevice(const QString& command) const {
  if (serialManager_ && serialManager_->hasPort()) return true;
  // A booth that powers its camera through the link must not lose a power
  // order without a trace: the camera would stay off after a cooling pause.
  if (defaults_.boolValue(enableArduinoPowerKey))
    logLine(QStringLiteral("⚠️ Arduino: commande perdue, aucune liaison — ") + command);
  // A link without a port still counts: its sendCommand() logs the command and writes nothing.
  // Only a null link must stop the callers, which dereference it.
  return serialManager_ != nullptr;
}

void ArduinoController::turnOn() {
  const int a1 = angle(QStringLiteral("servoOnA1"), 40);
  const int a2 = angle(QStringLiteral("servoOnA2"), 48);
  const int a3 = angle(QStringLiteral("servoOnA3"), 53);
  if (reachesDevice(QStringLiteral("M3:%1,%2,%3").arg(a1).arg(a2).arg(a3))) serialManager_->sendServoM3(a1, a2, a3);
}

void ArduinoController::turnOff() {
  cancelPendingTurnOn();
  const int a1 = angle(QStringLiteral("servoOffA1"), 39);
  const int a2 = angle(QStringLiteral("servoOffA2"), 41);
  if (reachesDevice(QStringLiteral("M2:%1,%2").arg(a1).arg(a2))) serialManager_->sendServoM2(a1, a2);
}

void ArduinoController::turnVideo() {
  const int a1 = angle(QStringLiteral("servoVidA1"), 75);
  // The video pose is no power order: without a link it is dropped unlogged, and a pending turn-on
  // stays due.
  if (serialManager_) serialManager_->sendServoM1(a1);
}

void ArduinoController::restart() {
  turnOff();
  // Read after turnOff(), which advances the counter itself; read before, it would never match.
  // From 4, turnOff() makes it 5 and 5 is captured; another turnOff() within the 3 s makes it 6,
  // and the turn-on is skipped.
  const quint64 order = powerOrder_;
  scheduler_.after(kRestartDelay, [self = QPointer(this), order] {
    if (self && self->powerOrder_ == order) self->turnOn();
  });
}

void ArduinoController::cancelPendingTurnOn() {
  ++powerOrder_;
}

void ArduinoController::setConnected(bool connected) {
  if (isConnected_ == connected) return;
  isConnected_ = connected;
  emit isConnectedChanged();
}

void ArduinoController::setTemperature(float celsius) {
  if (currentTemperature_ == celsius) return;
  currentTemperature_ = celsius;
  emit currentTemperatureChanged();
}

}  // namespace lumora

#include "moc_ArduinoController.cpp"
