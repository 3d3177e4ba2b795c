#pragma once

#include "supervision/RecoveryManager.h"

#include <QStringList>

#include <functional>

namespace lumora::test {

// A real recovery manager whose camera, power and report calls are written
// down in order: "detectCanon", "powerOff", "powerOn", "detectSony",
// "webcam '<id>' forced", "report <scenario> <success> <event>",
// "reportAction <action> <event>", "alertOrganizer <event>".
struct RecordingRecovery {
  RecordingRecovery(Scheduler& scheduler, NotificationCenter& notifications, std::function<BoothEvent()> activeEvent)
      : manager({
            scheduler,
            notifications,
            [this] { return cameraConnected; },
            [this] { calls << QStringLiteral("detectCanon"); },
            [this] { calls << QStringLiteral("powerOff"); },
            [this] { calls << QStringLiteral("powerOn"); },
            [this] { calls << QStringLiteral("detectSony"); },
            [this](const QString& cameraId, bool force) {
              calls << QStringLiteral("webcam '%1' %2").arg(cameraId, force ? "forced" : "gentle");
            },
            std::move(activeEvent),
            [this](const QString& scenario, bool success, const QString& event) {
              calls << QStringLiteral("report %1 %2 %3").arg(scenario).arg(success).arg(event);
            },
            [this](const QString& action, const QString& event) {
              calls << QStringLiteral("reportAction %1 %2").arg(action, event);
            },
            [this](const QString& event) { calls << QStringLiteral("alertOrganizer ") + event; },
        }) {}

  QStringList calls;
  bool cameraConnected = true;
  RecoveryManager manager;
};

}  // namespace lumora::test
