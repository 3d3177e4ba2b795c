#pragma once

#include "shell/ShellServices.h"

#include <functional>
#include <vector>

namespace lumora {

// The shell's calls, each forwarded to the shared service that owns it.
class SharedShellServices final : public ShellServices {
 public:
  void setGalleryFolder(const QString& folderName) override;
  void syncEvent(const QString& eventID, const QString& eventName, const QString& folderName) override;
  void checkPermissionAndStartWebcam(const QString& cameraID) override;
  void startInactivityMonitoring(qint64 timeoutSeconds) override;
  void startRemoteListening() override;
  void toggleExternalMonitor(bool enabled) override;

  void updatePauseConfig(const EventConfig& config) override;
  void triggerPause(int durationMinutes) override;
  void endPause() override;
  void setPauseAdminMode(bool isAdminMode) override;

  void detectCanonCamera() override;
  void takeCanonPhoto() override;
  void startCanonEvfStream() override;
  void applyCanonEvfSetting(bool enabled) override;
  void detectSonyCamera() override;
  void takeSonyPhoto() override;
  void startWebcamPreview(const QString& cameraID, bool forceRestart) override;
  bool isCanonEvfRunning() const override;
  bool isCanonSimulated() const override;
  void holdCanonEvfFrames(bool held) override;
  void restWebcamPreview(bool rests) override;

  void startMonitoringHeartbeat() override;
  void stopMonitoringHeartbeat() override;
  void startWatchdogHeartbeat() override;
  void refreshWatchdog() override;
  void stopWatchdogHeartbeat() override;
  void preventWatchdogRestart() override;

  // The webcam's first start looks for devices (and loads the media
  // framework's plugins), and the event's first sync starts the backend's
  // connection thread: asked before the first frame, both wait for it.
  void firstFrameDrawn();

 private:
  void afterFirstFrame(std::function<void()> work);

  bool drawn_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace lumora
