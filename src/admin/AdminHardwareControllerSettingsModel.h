#pragma once

#include "core/Clock.h"
#include "core/UserDefaults.h"
#include "devices/serial/ArduinoController.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace lumora {

// The hardware section: the microcontroller's switch, port and servo poses,
// device-wide in the user defaults, and the active event's cooling pauses.
class AdminHardwareControllerSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enableArduinoPower READ enableArduinoPower NOTIFY changed)
  Q_PROPERTY(QString arduinoPort READ arduinoPort NOTIFY changed)
  Q_PROPERTY(QVariantList portOptions READ portOptions NOTIFY changed)
  Q_PROPERTY(bool canConnect READ canConnect NOTIFY changed)
  // Six {key, label, value}: the off pose's two angles, the on pose's three, the video pose's one.
  Q_PROPERTY(QVariantList servoAngles READ servoAngles NOTIFY changed)
  Q_PROPERTY(QString coolingMethod READ coolingMethod NOTIFY changed)
  Q_PROPERTY(bool showsArduinoWarning READ showsArduinoWarning NOTIFY changed)
  Q_PROPERTY(bool enableAutoPause READ enableAutoPause NOTIFY changed)
  Q_PROPERTY(bool scheduledMode READ scheduledMode NOTIFY changed)
  Q_PROPERTY(int pauseIntervalMinutes READ pauseIntervalMinutes NOTIFY changed)
  Q_PROPERTY(int pauseDurationMinutes READ pauseDurationMinutes NOTIFY changed)
  // {id, hour, minute, durationMinutes}, in stored order.
  Q_PROPERTY(QVariantList scheduledPauses READ scheduledPauses NOTIFY changed)

 public:
  static inline const QString arduinoPortKey = QStringLiteral("arduinoPort");
  static inline const QString coolingMethodKey = QStringLiteral("coolingMethod");

  struct Collaborators {
    AppSettings& settings;
    UserDefaults& defaults;
    ArduinoController& arduino;
    Clock& clock;
    // The serial ports the system lists, by device path, in its order.
    std::function<QStringList()> systemPorts;
  };

  explicit AdminHardwareControllerSettingsModel(Collaborators collaborators, QObject* parent = nullptr);

  // QSerialPortInfo's ports, by path.
  static QStringList serialPortPaths();

  bool enableArduinoPower() const;
  QString arduinoPort() const { return c_.defaults.string(arduinoPortKey); }
  QStringList availablePorts() const { return availablePorts_; }
  QVariantList portOptions() const;
  bool canConnect() const { return !arduinoPort().isEmpty(); }
  QVariantList servoAngles() const;
  int servoAngle(const QString& key) const;
  QString coolingMethod() const;
  bool showsArduinoWarning() const;
  bool enableAutoPause() const { return config().enableAutoPause; }
  bool scheduledMode() const { return config().pauseMode == PauseMode::scheduled; }
  int pauseIntervalMinutes() const { return int(config().pauseIntervalMinutes); }
  int pauseDurationMinutes() const { return int(config().pauseDurationMinutes); }
  QVariantList scheduledPauses() const;

  Q_INVOKABLE void setEnableArduinoPower(bool on);
  // Keeps the USB serial devices of the system's list; stores the first when no port was stored.
  Q_INVOKABLE void refreshUSBPorts();
  Q_INVOKABLE void choosePort(const QString& path);
  Q_INVOKABLE void connectPort();
  Q_INVOKABLE void setServoAngle(const QString& key, int angle);
  Q_INVOKABLE void testOff();
  Q_INVOKABLE void testOn();
  Q_INVOKABLE void testVideo();
  Q_INVOKABLE void setCoolingMethod(const QString& method);
  Q_INVOKABLE void setEnableAutoPause(bool on);
  Q_INVOKABLE void setScheduledMode(bool scheduled);
  Q_INVOKABLE void setPauseIntervalMinutes(int minutes);
  Q_INVOKABLE void setPauseDurationMinutes(int minutes);
  Q_INVOKABLE void addScheduledPause();
  Q_INVOKABLE void setScheduledPauseTime(const QString& id, int hour, int minute);
  Q_INVOKABLE void setScheduledPauseDuration(const QString& id, int minutes);
  Q_INVOKABLE void deleteScheduledPause(const QString& id);

 signals:
  void changed();

 private:
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  void editPause(const QString& id, const std::function<void(ScheduledPause&)>& change);

  Collaborators c_;
  QStringList availablePorts_;
};

}  // namespace lumora
