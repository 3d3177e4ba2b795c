/*
 * Passes the shell's requests to the shared services, looking each one up at the moment of the
 * call. Two kinds of work may be held back: an event's sync and the webcam's permission check and
 * start. Until the first frame they queue in waiting_; firstFrameDrawn then runs them in the order
 * they were asked for, and later requests go straight through. drawn_ and waiting_ have no lock,
 * so these methods must all be called on one thread.
 */
#include "app/SharedShellServices.h"

#include "cloud/CloudSyncManager.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/sony/SonyCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "gallery/GalleryManager.h"
#include "home/ExternalMonitorManager.h"
#include "home/InactivityManager.h"
#include "home/SystemPauseManager.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RemoteCommandManager.h"
#include "supervision/WatchdogManager.h"

#include <limits>
#include <utility>

namespace lumora {

void SharedShellServices::setGalleryFolder(const QString& folderName) {
  GalleryManager::shared().setActiveEventFolderName(folderName);
}

// The event's first sync starts the backend connection's thread, which would
// wait for the GL driver's load under way as the first screen is built.
void SharedShellServices::syncEvent(const QString& eventID, const QString& eventName, const QString& folderName) {
  // The strings are captured by value because the caller's references may be gone by the time the
  // frame is drawn. Two requests made before then both run, in order.
  afterFirstFrame(
      [eventID, eventName, folderName] { CloudSyncManager::shared().syncEvent(eventID, eventName, folderName); });
}

void SharedShellServices::checkPermissionAndStartWebcam(const QString& cameraID) {
  if (drawn_) {
    // After the first frame there is no check for a running Canon live view: that question matters
    // only for a start that was delayed.
    LiveViewManager::shared().checkPermissionAndStart(cameraID);
    return;
  }
  // A Canon live view that started meanwhile keeps the screen; it would stop the webcam anyway.
  afterFirstFrame([this, cameraID] {
    // The Canon state is read when the queue runs, not when the request was made, since it can
    // change in between.
    if (!isCanonEvfRunning()) LiveViewManager::shared().checkPermissionAndStart(cameraID);
  });
}

void SharedShellServices::firstFrameDrawn() {
  // The flag is raised before the queue is run, so work that itself calls afterFirstFrame runs at
  // once instead of growing the queue. Any later call returns here.
  if (std::exchange(drawn_, true)) return;
  // The queue is moved out first: the loop walks its own copy and waiting_ is already empty while
  // the work runs.
  for (const std::function<void()>& work : std::exchange(waiting_, {})) work();
}

void SharedShellServices::afterFirstFrame(std::function<void()> work) {
  if (drawn_)
    work();
  else
    waiting_.push_back(std::move(work));
}

void SharedShellServices::startInactivityMonitoring(qint64 timeoutSeconds) {
  // A plain cast would wrap: 3000000000 seconds would become -1294967296. Clamped, it becomes
  // 2147483647. Zero and small negative values pass through unchanged, and their meaning is left
  // to the inactivity manager.
  const qint64 bounded =
      std::clamp<qint64>(timeoutSeconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  InactivityManager::shared().startMonitoring(static_cast<int>(bounded));
}

void SharedShellServices::startRemoteListening() {
  RemoteCommandManager::shared().startListening();
}

void SharedShellServices::toggleExternalMonitor(bool enabled) {
  ExternalMonitorManager::shared().toggleWindow(enabled);
}

void SharedShellServices::updatePauseConfig(const EventConfig& config) {
  SystemPauseManager::shared().updateConfig(config);
}

void SharedShellServices::triggerPause(int durationMinutes) {
  SystemPauseManager::shared().triggerPause(durationMinutes);
}

void SharedShellServices::endPause() {
  SystemPauseManager::shared().endPause();
}

void SharedShellServices::setPauseAdminMode(bool isAdminMode) {
  SystemPauseManager::shared().setIsAdminMode(isAdminMode);
}

void SharedShellServices::detectCanonCamera() {
  CanonCameraManager::shared().detectCamera();
}

void SharedShellServices::takeCanonPhoto() {
  CanonCameraManager::shared().takePhoto();
}

void SharedShellServices::startCanonEvfStream() {
  CanonCameraManager::shared().startEvfStream();
}

void SharedShellServices::applyCanonEvfSetting(bool enabled) {
  CanonCameraManager::shared().applyEvfSetting(enabled);
}

void SharedShellServices::detectSonyCamera() {
  SonyCameraManager::shared().detectCamera();
}

void SharedShellServices::takeSonyPhoto() {
  SonyCameraManager::shared().takePhoto();
}

// Unlike checkPermissionAndStartWebcam, this does not wait for the first frame: a restart asked
// for here goes to the live view at once.
void SharedShellServices::startWebcamPreview(const QString& cameraID, bool forceRestart) {
  LiveViewManager::shared().startPreview(cameraID, forceRestart);
}

void SharedShellServices::holdCanonEvfFrames(bool held) {
  CanonCameraManager::shared().setEvfFramesHeld(held);
}

void SharedShellServices::restWebcamPreview(bool rests) {
  // A static function of the manager, so this call does not itself go through shared() as the
  // others do.
  LiveViewManager::restSharedPreview(rests);
}

bool SharedShellServices::isCanonEvfRunning() const {
  return CanonCameraManager::shared().isEvfRunning();
}

bool SharedShellServices::isCanonSimulated() const {
  return CanonCameraManager::shared().isSimulated();
}

void SharedShellServices::startMonitoringHeartbeat() {
  MonitoringManager::shared().startHeartbeat();
}

void SharedShellServices::stopMonitoringHeartbeat() {
  MonitoringManager::shared().stopHeartbeat();
}

void SharedShellServices::startWatchdogHeartbeat() {
  WatchdogManager::shared().startHeartbeat();
}

void SharedShellServices::refreshWatchdog() {
  WatchdogManager::shared().refresh();
}

void SharedShellServices::stopWatchdogHeartbeat() {
  WatchdogManager::shared().stopHeartbeat();
}

void SharedShellServices::preventWatchdogRestart() {
  WatchdogManager::shared().preventRestart();
}

}  // namespace lumora
