// The remote command channel and its executor reach into the account, the
// home screen's pause manager and the hardware, so their shared instances are
// wired here, where every subsystem is linked.

#include "cloud/LeadSessionManager.h"
#include "cloud/backend/DeviceManager.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Log.h"
#include "devices/serial/ArduinoController.h"
#include "home/SystemPauseManager.h"
#include "settings/AppSettings.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RemoteCommandExecutor.h"
#include "supervision/RemoteCommandManager.h"


namespace lumora {

RemoteCommandExecutor& RemoteCommandExecutor::shared() {
  static RemoteCommandExecutor executor({Scheduler::shared(), NotificationCenter::shared(), AppSettings::shared(),
                                         UserDefaults::shared(), LeadSessionManager::shared(),
                                         ArduinoController::shared(),
                                         [] { return SystemPauseManager::shared().isPaused(); },
                                         [] { SystemPauseManager::shared().endPause(); }});
  return executor;
}

RemoteCommandManager& RemoteCommandManager::shared() {
  static RemoteCommandManager manager({
      Scheduler::shared(),
      Clock::system(),
      [] { logLine(QStringLiteral("🚀 [Remote] pushStatus() annulé — currentUserID est nil")); },
      SupabaseManager::shared().realtime(),
      SupabaseManager::shared().client(),
      [] { return SupabaseManager::shared().client().currentUserID(); },
      [] { return DeviceManager::shared().deviceUUID(); },
      [](const QString& userID) { MonitoringManager::shared().autoConfigureIfNeeded(userID); },
      [](const QString& action, const std::optional<QJsonValue>& payload) {
        RemoteCommandExecutor::shared().execute(action, payload);
      },
  });
  return manager;
}

}  // namespace lumora
