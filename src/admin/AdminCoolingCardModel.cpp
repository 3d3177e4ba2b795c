/*
 * Shows the booth's temperature and lets the operator drive its fans through the serial link. The
 * temperature is read live from the controller, while the fan mode and speed live in this object
 * and are not read back from the hardware. Dragging the slider changes only the local figure; a
 * command leaves when the drag ends or the mode is switched, provided the link is open at that
 * moment.
 */
#include "admin/AdminCoolingCardModel.h"

#include "core/Localization.h"

#include <algorithm>
#include <cmath>

namespace lumora {

AdminCoolingCardModel::AdminCoolingCardModel(ArduinoController& arduino, QObject* parent)
    : QObject(parent), arduino_(arduino) {
  // link() depends on both the connected flag and the manager pointer, so a change of either may
  // open or close it.
  connect(&arduino_, &ArduinoController::isConnectedChanged, this, &AdminCoolingCardModel::hasLinkChanged);
  connect(&arduino_, &ArduinoController::serialManagerChanged, this, &AdminCoolingCardModel::hasLinkChanged);
  connect(&arduino_, &ArduinoController::currentTemperatureChanged, this, &AdminCoolingCardModel::temperatureChanged);
}

AdminCoolingCardModel::TemperatureLevel AdminCoolingCardModel::levelOf(float celsius) {
  // Written as a negation so that NaN counts as no reading too, along with 0 and below.
  if (!(celsius > 0)) return TemperatureLevel::waiting;
  // Tested from the top down, each bound belonging to the higher level: 45.0 is hot, 44.9 and 35.0
  // are warm, 34.9 is normal.
  if (celsius >= 45.0f) return TemperatureLevel::hot;
  if (celsius >= 35.0f) return TemperatureLevel::warm;
  return TemperatureLevel::normal;
}

SerialManager* AdminCoolingCardModel::link() const {
  // A manager may exist without a connection, so callers get null in that case and must test for
  // it.
  return arduino_.isConnected() ? arduino_.serialManager() : nullptr;
}

bool AdminCoolingCardModel::hasLink() const {
  return link() != nullptr;
}

QString AdminCoolingCardModel::temperatureText() const {
  const float celsius = arduino_.currentTemperature();
  if (levelOf(celsius) == TemperatureLevel::waiting) return Lumora::tr("En attente...");
  return QStringLiteral("%1 °C").arg(double(celsius), 0, 'f', 1);
}

QString AdminCoolingCardModel::temperatureLevelName() const {
  switch (temperatureLevel()) {
    case TemperatureLevel::waiting: return QStringLiteral("waiting");
    case TemperatureLevel::normal: return QStringLiteral("normal");
    case TemperatureLevel::warm: return QStringLiteral("warm");
    case TemperatureLevel::hot: return QStringLiteral("hot");
  }
  return {};
}

QString AdminCoolingCardModel::speedText() const {
  return QStringLiteral("%1 %").arg(int(manualFanSpeed_));
}

int AdminCoolingCardModel::manualPercent() const {
  // Truncated like speedText(), so the speed sent is the one shown: 49.9 reads "49 %" and sends
  // 49.
  return std::clamp(int(std::trunc(manualFanSpeed_)), 0, 100);
}

void AdminCoolingCardModel::reset() {
  isFanAuto_ = true;
  manualFanSpeed_ = 50;
  // Only the card goes back to its defaults; no command goes to the controller.
  emit fanChanged();
}

void AdminCoolingCardModel::setFanAuto(bool isAuto) {
  if (isAuto == isFanAuto_) return;
  isFanAuto_ = isAuto;
  emit fanChanged();
  SerialManager* serial = link();
  // Without a link the new mode is still kept and shown, but the command is dropped, not queued
  // for a later connection.
  if (!serial) return;
  if (isAuto)
    serial->setFanAutoMode();
  else
    serial->setFanManualSpeed(manualPercent());
}

void AdminCoolingCardModel::moveSpeed(double percent) {
  // NaN would survive the clamp and never equal the stored speed, so it is stopped here, as are
  // infinities.
  if (isFanAuto_ || !std::isfinite(percent)) return;
  const double speed = std::clamp(percent, 0.0, 100.0);
  if (speed == manualFanSpeed_) return;
  manualFanSpeed_ = speed;
  emit fanChanged();
}

void AdminCoolingCardModel::releaseSpeed() {
  if (isFanAuto_) return;
  if (SerialManager* serial = link()) serial->setFanManualSpeed(manualPercent());
}

}  // namespace lumora

#include "moc_AdminCoolingCardModel.cpp"
