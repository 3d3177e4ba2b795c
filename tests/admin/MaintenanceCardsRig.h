#pragma once

#include "admin/AdminCoolingCardModel.h"
#include "admin/AdminManualActionsCardModel.h"
#include "app/RecordingShellServices.h"
#include "core/Clock.h"
#include "platform/power/LogindPowerControl.h"
#include "support/LoginManagerStandIn.h"
#include "support/PseudoTerminal.h"
#include "support/SettingsStoreRig.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace lumora::test {

// Takes the `file` addresses the booth asks the desktop to open, instead of
// a file manager.
class RecordingFileHandler : public QObject {
  Q_OBJECT

 public:
  RecordingFileHandler() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~RecordingFileHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// The two maintenance cards over real parts: a settings store in a temporary
// folder, the microcontroller on a pseudo-terminal, the login manager
// stand-in on the tests' private bus, the pause manager, and a launcher and
// services that write down what they are asked.
struct MaintenanceCardsRig {
  MaintenanceCardsRig() {
    QObject::connect(&actions, &AdminManualActionsCardModel::feedback, &actions,
                     [this](const QString& message) { messages << message; });
  }

  // Opens the link to the microcontroller.
  bool connectDevice() {
    arduino.connect(device.slavePath());
    return QTest::qWaitFor([this] { return arduino.isConnected(); }, 2000);
  }
  // Everything the microcontroller received in one wait for `count` bytes.
  QByteArray received(qsizetype count) { return device.readExactly(count); }
  // What reached it and was not read yet, once pending writes went out.
  QByteArray leftOver() {
    QTest::qWait(50);
    return device.readAvailable();
  }
  void setUsesArduino(bool on) { store.defaults.setValue(enableArduinoPowerKey, on); }

  SettingsStoreRig store;
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  RecordingShellServices services;
  PseudoTerminal device;
  ArduinoController arduino{store.defaults, scheduler};
  SystemPauseManager pauses{{scheduler, notifications, Clock::system(), store.defaults, arduino}};
  LoginManagerOnBus loginManager;
  power::LogindPowerControl computer{QDBusConnection::sessionBus()};
  QStringList launches;
  bool launcherStarts = true;
  int uploadRetries = 0;
  AdminCoolingCardModel cooling{arduino};
  AdminManualActionsCardModel actions{{store.settings, store.defaults, notifications, services, pauses, arduino,
                                       computer,
                                       {.markSessionClean = [this] { launches << QStringLiteral("markSessionClean"); },
                                        .startNewInstance =
                                            [this] {
                                              launches << QStringLiteral("startNewInstance");
                                              return launcherStarts;
                                            },
                                        .keepRunning = [this] { launches << QStringLiteral("keepRunning"); },
                                        .quit = [this] { launches << QStringLiteral("quit"); }},
                                       [this] { ++uploadRetries; }, store.pictures}};
  QStringList messages;
};

}  // namespace lumora::test
