#pragma once

#include "QmlInstances.h"
#include "admin/AdminCoolingCardModel.h"
#include "admin/AdminManualActionsCardModel.h"
#include "admin/AdminSystemDiagnosticSettingsModel.h"
#include "app/RecordingShellServices.h"
#include "cloud/backend/BackendClient.h"
#include "core/Clock.h"
#include "home/SystemPauseManager.h"
#include "photo/PrintManager.h"
#include "support/RecordingPowerControl.h"
#include "support/SimulatedCameras.h"

#include <QFile>
#include <QTemporaryDir>

namespace lumora::test {

// The health dashboard as a screen sees it: the simulated cameras, a queue
// that sends nothing, a print path with no cloud behind it, fixed kernel
// figures (12.3 % of the processors, 7.3 of 16 GiB) and 152.3 GB free on the
// media volume. The cooling and maintenance cards have no microcontroller
// link and write down what they would ask of the shell and the computer.
struct DiagnosticsRig : SimulatedCameras {
  DiagnosticsRig(AppSettings& settings, UserDefaults& defaults, AuthManager* auth = nullptr)
      : SimulatedCameras(settings),
        printing(settings, defaults, [this]() -> BackendClient& { return backend; },
                 dir.filePath(QStringLiteral("Pictures")), QUrl(QStringLiteral("https://site.test"))),
        model({.settings = settings,
               .defaults = defaults,
               .canon = canon,
               .sony = sony,
               .webcam = webcam,
               .cloud = cloud,
               .printing = printing,
               .makeMonitor =
                   [this] {
                     return std::make_unique<SystemMonitor>(scheduler, dir.filePath(QStringLiteral("stat")),
                                                            dir.filePath(QStringLiteral("meminfo")));
                   },
               .mediaFolder = [this] { return dir.filePath(QStringLiteral("Pictures")); },
               .availableBytes = [](const QString&) { return std::optional<qint64>(152'300'000'000); },
               .auth = auth}),
        arduino(defaults, scheduler),
        pauses({scheduler, notifications, Clock::system(), defaults, arduino}),
        cooling(arduino),
        actions({settings, defaults, notifications, services, pauses, arduino, computer, {}, [] {},
                 dir.filePath(QStringLiteral("Pictures"))}) {
    write(QStringLiteral("stat"), "cpu  100 0 23 877 0 0 0 0\n");
    write(QStringLiteral("meminfo"), "MemTotal: 16777216 kB\nMemAvailable: 9122611 kB\n");
  }

  void expose() {
    QmlInstances::diagnostics = &model;
    QmlInstances::coolingCard = &cooling;
    QmlInstances::manualActionsCard = &actions;
  }

  void write(const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }

  QTemporaryDir dir;
  CloudSyncManager cloud{nullptr};
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  PrintManager printing;
  AdminSystemDiagnosticSettingsModel model;
  RecordingShellServices services;
  RecordingPowerControl computer;
  ArduinoController arduino;
  SystemPauseManager pauses;
  AdminCoolingCardModel cooling;
  AdminManualActionsCardModel actions;
};

}  // namespace lumora::test
