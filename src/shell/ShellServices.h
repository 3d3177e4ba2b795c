#pragma once

#include "settings/EventConfig.h"

#include <QString>

namespace lumora {

// What the shell asks of the booth's long-lived services. Production forwards
// each call to the shared instance that owns it; tests record the calls.
class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Start-up of the signed-in content.
  virtual void setGalleryFolder(const QString& folderName) = 0;
  virtual void syncEvent(const QString& eventID, const QString& eventName, const QString& folderName) = 0;
  virtual void checkPermissionAndStartWebcam(const QString& cameraID) = 0;
  virtual void startInactivityMonitoring(qint64 timeoutSeconds) = 0;
  virtual void startRemoteListening() = 0;
  virtual void toggleExternalMonitor(bool enabled) = 0;

  // Cooling pauses.
  virtual void updatePauseConfig(const EventConfig& config) = 0;
  virtual void triggerPause(int durationMinutes) = 0;
  virtual void endPause() = 0;
  virtual void setPauseAdminMode(bool isAdminMode) = 0;

  // Cameras.
  virtual void detectCanonCamera() = 0;
  virtual void takeCanonPhoto() = 0;
  virtual void startCanonEvfStream() = 0;
  virtual void applyCanonEvfSetting(bool enabled) = 0;
  virtual void detectSonyCamera() = 0;
  virtual void takeSonyPhoto() = 0;
  virtual void startWebcamPreview(const QString& cameraID, bool forceRestart) = 0;
  virtual bool isCanonEvfRunning() const = 0;
  // The Canon body is the simulated one: its pictures are drawn, not taken.
  virtual bool isCanonSimulated() const = 0;
  // No screen shows the live view: the Canon frames are not fetched, the
  // camera's live view itself stays on.
  virtual void holdCanonEvfFrames(bool held) = 0;
  // The webcam's session rests (stopped, the booth kept awake) and comes back.
  virtual void restWebcamPreview(bool rests) = 0;

  // Supervision.
  virtual void startMonitoringHeartbeat() = 0;
  virtual void stopMonitoringHeartbeat() = 0;
  virtual void startWatchdogHeartbeat() = 0;
  virtual void refreshWatchdog() = 0;
  virtual void stopWatchdogHeartbeat() = 0;
  virtual void preventWatchdogRestart() = 0;
};

}  // namespace lumora
