#pragma once

#include "devices/serial/ArduinoController.h"

#include <QObject>
#include <QString>

namespace lumora {

// The booth's temperature and its fans as the diagnostics show them. The fan
// mode and forced speed are the card's own: a card built afresh shows
// automatic at 50 % and sends nothing; the controller hears of a change only
// when the operator makes one, and only while a link to it is open.
class AdminCoolingCardModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hasLink READ hasLink NOTIFY hasLinkChanged)
  Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY temperatureChanged)
  Q_PROPERTY(QString temperatureLevel READ temperatureLevelName NOTIFY temperatureChanged)
  Q_PROPERTY(bool isFanAuto READ isFanAuto NOTIFY fanChanged)
  Q_PROPERTY(double manualFanSpeed READ manualFanSpeed NOTIFY fanChanged)
  Q_PROPERTY(QString speedText READ speedText NOTIFY fanChanged)

 public:
  // No reading yet (0 or below), under 35 °C, from 35 °C, from 45 °C.
  enum class TemperatureLevel { waiting, normal, warm, hot };

  explicit AdminCoolingCardModel(ArduinoController& arduino, QObject* parent = nullptr);

  static TemperatureLevel levelOf(float celsius);

  bool hasLink() const;
  QString temperatureText() const;
  TemperatureLevel temperatureLevel() const { return levelOf(arduino_.currentTemperature()); }
  QString temperatureLevelName() const;
  bool isFanAuto() const { return isFanAuto_; }
  double manualFanSpeed() const { return manualFanSpeed_; }
  QString speedText() const;

  Q_INVOKABLE void reset();
  // Automatic hands the fans back to the controller; manual forces the speed shown.
  Q_INVOKABLE void setFanAuto(bool isAuto);
  // The slider moves: the figure follows, the controller hears nothing yet.
  Q_INVOKABLE void moveSpeed(double percent);
  // The finger left the slider: in manual mode the speed it rests on is sent.
  Q_INVOKABLE void releaseSpeed();

 signals:
  void hasLinkChanged();
  void temperatureChanged();
  void fanChanged();

 private:
  // The forced speed as the controller takes it: whole percent, 0 to 100.
  int manualPercent() const;
  SerialManager* link() const;

  ArduinoController& arduino_;
  bool isFanAuto_ = true;
  double manualFanSpeed_ = 50;
};

}  // namespace lumora
