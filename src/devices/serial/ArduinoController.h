#pragma once

#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "devices/serial/SerialManager.h"
#include "settings/HardwareControllerKeys.h"

#include <QObject>
#include <QPointer>

namespace lumora {

// The one way the booth uses its microcontroller: it owns the current serial
// link, publishes whether it is open and the last temperature, and turns the
// camera's power-on, power-off and video poses into servo commands whose
// angles the operator adjusts in the user defaults. Fan commands go through
// serialManager() directly. Nothing connects by itself.
class ArduinoController : public QObject {
  Q_OBJECT
  Q_PROPERTY(lumora::SerialManager* serialManager READ serialManager NOTIFY serialManagerChanged)
  Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
  Q_PROPERTY(float currentTemperature READ currentTemperature NOTIFY currentTemperatureChanged)

 public:
  // The user-defaults keys of the link.
  static inline const QString& enableArduinoPowerKey = ::lumora::enableArduinoPowerKey;
  static inline const QString arduinoPortKey = QStringLiteral("arduinoPort");
  static inline const QString defaultPort = QStringLiteral("/dev/ttyUSB0");

  ArduinoController(UserDefaults& defaults, Scheduler& scheduler, QObject* parent = nullptr);
  ~ArduinoController() override;

  // The booth's user defaults and scheduler.
  static ArduinoController& shared();

  SerialManager* serialManager() const { return serialManager_; }
  bool isConnected() const { return isConnected_; }
  // Why the last connect() could not open its port; empty when it did or none was tried.
  QString openFailure() const;
  float currentTemperature() const { return currentTemperature_; }
  // The port stored under "arduinoPort", or the default one.
  QString configuredPort() const;

  // Closes any previous link and opens the device at `path`.
  Q_INVOKABLE void connect(const QString& path);
  Q_INVOKABLE void disconnect();
  // Each pose is sent only while there is a link. A power order without a
  // link is logged as lost while the camera's power depends on the link.
  Q_INVOKABLE void turnOn();
  Q_INVOKABLE void turnOff();
  Q_INVOKABLE void turnVideo();
  // Off now, on again 3 s later unless the camera was turned off or the link
  // closed in between: a cooling pause must never find its camera powered on.
  Q_INVOKABLE void restart();

 signals:
  void serialManagerChanged();
  void isConnectedChanged();
  void currentTemperatureChanged();

 private:
  int angle(const QString& key, int fallback) const;
  // Whether a power order can be handed to a link; logs the order as lost
  // when the camera's power depends on the link and there is none to carry it.
  bool reachesDevice(const QString& command) const;
  void dropLink();
  void cancelPendingTurnOn();
  void setConnected(bool connected);
  void setTemperature(float celsius);

  UserDefaults& defaults_;
  Scheduler& scheduler_;
  QPointer<SerialManager> serialManager_;
  bool isConnected_ = false;
  float currentTemperature_ = 0;
  // A turn-on scheduled by restart() runs only if no power order or link change came since.
  quint64 powerOrder_ = 0;
};

}  // namespace lumora
