#include "devices/serial/SerialManager.h"

#include "core/Log.h"
#include "devices/serial/SerialTerminal.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

#include <poll.h>

namespace lumora {

using namespace std::chrono_literals;

namespace {

constexpr Scheduler::Duration kModemLinesDelay = 100ms;
// The range a booth's temperature sensor can report, in °C.
constexpr float minimumTemperature = -40.0f;
constexpr float maximumTemperature = 150.0f;

bool isNewline(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x0085) || c == QChar(0x2028) ||
         c == QChar(0x2029);
}

// "TEMP:" then a decimal number with a point or a comma, its sign kept, and
// after it nothing but white space and a unit ("C", "°C"). Anything else
// means the line was damaged on the way (a corrupted byte, a lost line
// break), and reading a number out of the remains would report a wrong
// temperature. So would a number outside what the board's sensor can
// measure (a corrupted digit making 1000000 of 10).
std::optional<float> temperatureIn(const QString& line) {
  static const QRegularExpression report(QStringLiteral(R"(^TEMP:\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+))\s*(?:°?C)?$)"));
  const QRegularExpressionMatch match = report.match(line);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const float value = match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(&ok);
  if (!ok || !qIsFinite(value) || value < minimumTemperature || value > maximumTemperature) return std::nullopt;
  return value;
}

// A port whose other end is gone keeps reporting read errors; the line has hung up.
bool hasHungUp(const QSerialPort& port) {
  pollfd descriptor{int(port.handle()), POLLIN, 0};
  return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

void SerialManager::PortDeleter::operator()(QSerialPort* port) const {
  // The port may be in the middle of emitting one of its own signals.
  port->close();
  port->deleteLater();
}

SerialManager::SerialManager(const QString& path, Scheduler& scheduler, QObject* parent)
    : QObject(parent), scheduler_(scheduler) {
  if (!isSerialTerminal(path)) {
    openFailure_ = serialOpenFailure(path, {});
    return;
  }
  serialPort_.reset(new QSerialPort(path));
  QSerialPort& port = *serialPort_;
  port.setBaudRate(QSerialPort::Baud9600);
  port.setDataBits(QSerialPort::Data8);
  port.setParity(QSerialPort::NoParity);
  port.setStopBits(QSerialPort::OneStop);
  port.setFlowControl(QSerialPort::NoFlowControl);
  QObject::connect(&port, &QSerialPort::readyRead, this, &SerialManager::readIncoming);
  QObject::connect(&port, &QSerialPort::errorOccurred, this, &SerialManager::handleError);
  if (port.open(QIODevice::ReadWrite)) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (onConnect) onConnect();
        },
        Qt::QueuedConnection);
  } else {
    openFailure_ = serialOpenFailure(path, port.errorString());
  }
  scheduler_.after(kModemLinesDelay, [self = QPointer(this)] {
    if (self) self->raiseModemLines();
  });
}

SerialManager::~SerialManager() {
  // Not inside one of the port's signals here: the port can go at once.
  if (serialPort_) delete serialPort_.release();
}

void SerialManager::raiseModemLines() {
  if (!serialPort_ || !serialPort_->isOpen()) return;
  // A line without modem control (a bare adapter, a pseudo-terminal) refuses
  // these; the device still works, so the refusal is of no consequence.
  serialPort_->setDataTerminalReady(true);
  serialPort_->setRequestToSend(true);
}

void SerialManager::sendServoM1(int angle) {
  sendCommand(QStringLiteral("M1:%1").arg(angle));
}

void SerialManager::sendServoM2(int a1, int a2) {
  sendCommand(QStringLiteral("M2:%1,%2").arg(a1).arg(a2));
}

void SerialManager::sendServoM3(int a1, int a2, int a3) {
  sendCommand(QStringLiteral("M3:%1,%2,%3").arg(a1).arg(a2).arg(a3));
}

void SerialManager::setFanManualSpeed(int percent) {
  sendCommand(QStringLiteral("F_MAN:%1").arg(std::clamp(percent, 0, 100)));
}

void SerialManager::setFanAutoMode() {
  sendCommand(QStringLiteral("F_AUTO"));
}

void SerialManager::deconnecter() {
  if (serialPort_) serialPort_->close();
}

void SerialManager::sendCommand(const QString& command) {
  logLine(QStringLiteral("🚀 [ORDINATEUR -> ARDUINO] Envoi de la commande : ") + command);
  if (serialPort_ && serialPort_->isOpen()) serialPort_->write((command + QLatin1Char('\n')).toUtf8());
}

void SerialManager::readIncoming() {
  if (!serialPort_) return;
  // One decoder for the whole stream, so a character split across two chunks survives.
  incomingBuffer_ += decoder_.decode(serialPort_->readAll());
  qsizetype start = 0;
  for (qsizetype at = 0; at < incomingBuffer_.size(); ++at) {
    if (!isNewline(incomingBuffer_.at(at))) continue;
    if (!discardingLine_ && at - start <= maxPendingText) handleLine(incomingBuffer_.mid(start, at - start).trimmed());
    discardingLine_ = false;
    start = at + 1;
  }
  incomingBuffer_.remove(0, start);
  // A line longer than the bound is dropped whole, up to its line break.
  if (incomingBuffer_.size() > maxPendingText) {
    incomingBuffer_.clear();
    discardingLine_ = true;
  }
}

void SerialManager::handleLine(const QString& line) {
  const std::optional<float> celsius = temperatureIn(line);
  if (!celsius) return;
  QMetaObject::invokeMethod(
      this,
      [this, value = *celsius] {
        setTemperature(value);
        if (onTemperatureUpdate) onTemperatureUpdate(value);
      },
      Qt::QueuedConnection);
}

void SerialManager::handleError(QSerialPort::SerialPortError error) {
  if (!serialPort_ || !serialPort_->isOpen()) return;
  const bool removed =
      error == QSerialPort::ResourceError || (error == QSerialPort::ReadError && hasHungUp(*serialPort_));
  if (removed) deviceRemoved();
}

void SerialManager::deviceRemoved() {
  serialPort_.reset();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (onDisconnect) onDisconnect();
      },
      Qt::QueuedConnection);
}

void SerialManager::setTemperature(float celsius) {
  if (currentTemperature_ == celsius) return;
  currentTemperature_ = celsius;
  emit currentTemperatureChanged();
}

}  // namespace lumora

#include "moc_SerialManager.cpp"
