#pragma once

#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "devices/serial/ArduinoController.h"
#include "home/SystemPauseManager.h"
#include "platform/power/PowerControl.h"
#include "settings/AppSettings.h"
#include "shell/RelaunchSteps.h"
#include "shell/ShellServices.h"

#include <QObject>
#include <QVariantList>

#include <functional>

namespace lumora {

// The operator's one-tap maintenance commands and the three actions that stop
// the kiosk (relaunch, reboot, power-off). Each tap reports what it did in one
// message; a command that could not go out says so instead.
class AdminManualActionsCardModel : public QObject {
  Q_OBJECT
  // {key, title, icon, tint} in grid order; the camera-power tiles only while
  // the booth's microcontroller is in use.
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)

 public:
  struct Collaborators {
    AppSettings& settings;
    UserDefaults& defaults;
    NotificationCenter& notifications;
    ShellServices& services;
    SystemPauseManager& pauses;
    ArduinoController& arduino;
    power::PowerControl& computer;
    RelaunchSteps relaunch;
    std::function<void()> retryFailedUploads;
    // The user's Pictures folder, home of the events' media folders.
    QString picturesFolder;
  };

  // How long the cooling tile takes the booth out of service.
  static constexpr int coolingMinutes = 5;

  explicit AdminManualActionsCardModel(Collaborators collaborators, QObject* parent = nullptr);

  QVariantList tiles() const;
  // The active event's media folder.
  QString eventFolder() const;

  // Runs the tile named `key` ("openMirror", "forceCooling", "reconnectCamera",
  // "restartLiveView", "forceCloud", "openFolder", "cameraOn", "cameraOff",
  // "cameraReboot").
  Q_INVOKABLE void runTile(const QString& key);
  // The confirmed actions.
  Q_INVOKABLE void restartApplication();
  Q_INVOKABLE void rebootSystem();
  Q_INVOKABLE void shutDownSystem();

 signals:
  void tilesChanged();
  void feedback(const QString& message);

 private:
  bool usesArduino() const;
  bool hasLink() const;
  void forceCooling();
  void reconnectCamera();
  void openEventFolder();
  // Runs a camera-power order when a link can carry it.
  void powerCamera(void (ArduinoController::*order)(), const QString& done);

  Collaborators c_;
};

}  // namespace lumora
