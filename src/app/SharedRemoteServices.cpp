// The remote command channel and its executor reach into the account, the
// home screen's pause manager and the hardware, so their shared instances are
// wired here, where every subsystem is linked.

#include "cloud/CloudSyncManager.h"
#include "cloud/LeadSessionManager.h"
#include "cloud/backend/CloudAddresses.h"
#include "cloud/backend/DeviceManager.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/SharedInstances.h"
#include "devices/audio/MicrophoneQuery.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/serial/ArduinoController.h"
#include "devices/webcam/LiveViewManager.h"
#include "home/SystemPauseManager.h"
#include "photo/CupsPrintQueue.h"
#include "photo/PrintManager.h"
#include "platform/power/LogindPowerControl.h"
#include "settings/AppSettings.h"
#include "supervision/AutoShutdownManager.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RemoteCommandExecutor.h"
#include "supervision/RemoteCommandManager.h"
#include "supervision/WatchdogManager.h"

namespace lumora {

// The executor and RemoteCommandManager need each other: this one asks the manager for screen
// captures, and the manager hands its commands here. Both links must stay inside lambdas. Called
// directly among the constructor arguments, the two shared() functions would re-enter a static
// still being initialised, which C++ leaves undefined.
RemoteCommandExecutor& RemoteCommandExecutor::shared() {
  static power::LogindPowerControl& computer = SharedInstances::keep(
      std::unique_ptr<power::LogindPowerControl>(new power::LogindPowerControl(QDBusConnection::systemBus())));
  // Settings, lead sessions and the serial controller are passed as objects, so the first call
  // here also creates them. Pause, printing, watchdog, shutdown and monitoring are reached through
  // lambdas and wait for the first command that needs them.
  static RemoteCommandExecutor& executor =
      SharedInstances::keep(std::unique_ptr<RemoteCommandExecutor>(new RemoteCommandExecutor({
          Scheduler::shared(),
          NotificationCenter::shared(),
          AppSettings::shared(),
          UserDefaults::shared(),
          LeadSessionManager::shared(),
          ArduinoController::shared(),
          [] { return SystemPauseManager::shared().isPaused(); },
          [] { SystemPauseManager::shared().endPause(); },
          Clock::system(),
          computer,
          [](const QString& eventID, qint64 printCount, qint64 printLimit) {
            // All three values come from the command's side; nothing is read back from the print
            // manager before the count is sent.
            PrintManager::shared().syncPrintCountToCloud(eventID, printCount, printLimit);
          },
          [] { CloudSyncManager::shared().retryFailedJobs(); },
          [] { return WatchdogManager::shared().isActive(); },
          [] { WatchdogManager::shared().triggerRestart(); },
          [] { AutoShutdownManager::shared().executeShutdown(); },
          [] { RemoteCommandManager::shared().captureAndUploadScreen(); },
          [] { MonitoringManager::shared().startHeartbeat(); },
          [] { MonitoringManager::shared().stopHeartbeat(); },
          [](auto done) { MonitoringManager::shared().sendTestNotification(std::move(done)); },
      })));
  return executor;
}

namespace {

// Rebuilds the list at each call, so a webcam plugged in or removed since the last one is
// reflected as far as availableDevices() knows it. No device gives an empty list.
QList<DeviceItem> webcamItems() {
  QList<DeviceItem> items;
  for (const video::VideoDevice& device : LiveViewManager::shared().availableDevices())
    items.append({device.uniqueID, device.localizedName});
  return items;
}

// The microphone counterpart of webcamItems: the identifier comes first and the readable label
// second, an order both lists must share because DeviceItem is filled by position.
QList<DeviceItem> microphoneItems() {
  QList<DeviceItem> items;
  for (const AudioDeviceRecord& microphone : MicrophoneQuery::available())
    items.append({microphone.id, microphone.description});
  return items;
}

}  // namespace

RemoteCommandManager& RemoteCommandManager::shared() {
  // The echo services, the realtime channel and the client are taken once, when the manager is
  // made. The user and device identifiers are lambdas instead, so a sign-in as another account is
  // seen at the next call.
  static RemoteCommandManager& manager =
      SharedInstances::keep(std::unique_ptr<RemoteCommandManager>(new RemoteCommandManager({
          Scheduler::shared(),
          Clock::system(),
          {
              AppSettings::shared(),
              [] { return DeviceManager::shared().deviceName(); },
              [] { return ArduinoController::shared().currentTemperature(); },
              [] { return SystemPauseManager::shared().isPaused(); },
              [] { return CloudSyncManager::shared().isOnline(); },
              [] { return CloudSyncManager::shared().uploadedMedias().keys(); },
              [] { return UserDefaults::shared().boolValue(ArduinoController::enableArduinoPowerKey); },
              [] { return CupsPrintQueue::printerNames(); },
              webcamItems,
              microphoneItems,
              [] {
                const CanonCameraManager& canon = CanonCameraManager::shared();
                // Filled by position: ISO, Tv, Av, then white balance. Swapping two of them could
                // still compile and would mislabel the values.
                return RemoteCommandManager::CameraLabels{canon.currentISO(), canon.currentTv(), canon.currentAv(),
                                                          canon.currentWB()};
              },
          },
          CloudAddresses::shared().ipEchoServices,
          SupabaseManager::shared().realtime(),
          SupabaseManager::shared().client(),
          [] { return SupabaseManager::shared().client().currentUserID(); },
          [] { return DeviceManager::shared().deviceUUID(); },
          [](const QString& userID) { MonitoringManager::shared().autoConfigureIfNeeded(userID); },
          [](const QString& action, const std::optional<QJsonValue>& payload, CommandOutcome::Settle settle) {
            // The first remote command creates the executor. The settle callback is moved along
            // with the command, so from here on only the executor's side can answer it.
            return RemoteCommandExecutor::shared().execute(action, payload, std::move(settle));
          },
      })));
  return manager;
}

}  // namespace lumora
