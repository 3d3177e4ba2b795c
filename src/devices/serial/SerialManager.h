#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QSerialPort>
#include <QStringDecoder>

#include <functional>
#include <memory>

namespace lumora {

// The booth's end of the serial line to its microcontroller, one instance per
// opened connection. Each request goes out as one line of text; of the
// device's lines only the temperature reports ("TEMP:23.5") are understood.
//
// Line settings: 9600 baud, 8N1, no flow control; DTR then RTS are raised
// 0.1 s after opening. The three callbacks are always called on the main
// thread, on a later turn than the event that caused them, so the owner may
// set them right after construction.
class SerialManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(float currentTemperature READ currentTemperature NOTIFY currentTemperatureChanged)

 public:
  // Opens the device at `path` at once. A path that names no serial terminal
  // gives a manager without a port: sends are logged and go nowhere.
  SerialManager(const QString& path, Scheduler& scheduler, QObject* parent = nullptr);
  ~SerialManager() override;

  float currentTemperature() const { return currentTemperature_; }
  // Whether the manager still holds a port (none after the device was removed).
  bool hasPort() const { return serialPort_ != nullptr; }
  // Why the port did not open; empty when it did.
  const QString& openFailure() const { return openFailure_; }

  std::function<void(float)> onTemperatureUpdate;
  std::function<void()> onConnect;
  std::function<void()> onDisconnect;

  // Angles are sent as given; the fan percent is clamped to 0…100.
  Q_INVOKABLE void sendServoM1(int angle);
  Q_INVOKABLE void sendServoM2(int a1, int a2);
  Q_INVOKABLE void sendServoM3(int a1, int a2, int a3);
  Q_INVOKABLE void setFanManualSpeed(int percent);
  Q_INVOKABLE void setFanAutoMode();
  // Closes the port; the owner is not called back.
  Q_INVOKABLE void deconnecter();

  // The longest unterminated text kept while waiting for its line break; a
  // line that grows beyond it is dropped, so a device that never ends its
  // line cannot grow the buffer.
  static constexpr qsizetype maxPendingText = 1024;
  // How much unterminated text is held right now; for tests of that bound.
  qsizetype pendingTextSize() const { return incomingBuffer_.size(); }

 signals:
  void currentTemperatureChanged();

 private:
  struct PortDeleter {
    void operator()(QSerialPort* port) const;
  };

  void sendCommand(const QString& command);
  void raiseModemLines();
  void readIncoming();
  void handleLine(const QString& line);
  void handleError(QSerialPort::SerialPortError error);
  void deviceRemoved();
  void setTemperature(float celsius);

  Scheduler& scheduler_;
  std::unique_ptr<QSerialPort, PortDeleter> serialPort_;
  float currentTemperature_ = 0;
  QString incomingBuffer_;
  bool discardingLine_ = false;
  QString openFailure_;
  QStringDecoder decoder_{QStringDecoder::Utf8};
};

}  // namespace lumora
