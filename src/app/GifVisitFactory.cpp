/*
 * Builds GIF visits over the booth's shared services and holds the Instagram video publisher that
 * the boomerang factory uses too. Each call of the function from gifVisitFactory gives the caller
 * a new view model; the publisher is made once and reused.
 */
#include "app/GifVisitFactory.h"

#include "shell/AppRouter.h"
#include "app/PhotoSessionFactory.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "cloud/backend/SupabaseManager.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/serial/ArduinoController.h"
#include "devices/webcam/LiveViewManager.h"
#include "gallery/GalleryManager.h"
#include "modes/gif/InstagramVideoPublisher.h"
#include "photo/PrintManager.h"
#include "supervision/MonitoringManager.h"

#include <QDir>

namespace lumora {

InstagramVideoPublisher& sharedInstagramVideoPublisher() {
  // Built on the first call, from whichever animation mode asks first, and kept for the rest of
  // the process; later calls return the same object.
  static InstagramVideoPublisher publisher(
      {Scheduler::shared(), SupabaseManager::shared().client(), sharedInstagramPublisher(), QDir::tempPath()});
  return publisher;
}

std::function<std::unique_ptr<GifViewModel>()> gifVisitFactory(AppRouter& router) {
  // Only the reference to the router is kept, so the router must outlive this function and the
  // view models. The capture, report and power lambdas fetch their service when they are called,
  // not when the visit is built.
  return [&router] {
    return std::make_unique<GifViewModel>(GifViewModel::Collaborators{
        .scheduler = Scheduler::shared(),
        .settings = AppSettings::shared(),
        .defaults = UserDefaults::shared(),
        .notifications = NotificationCenter::shared(),
        .camera = CanonCameraManager::shared(),
        .captureWebcamStill =
            [](std::function<void(const QImage&)> done) { LiveViewManager::shared().captureSinglePhoto(std::move(done)); },
        .printManager = PrintManager::shared(),
        .gallery = GalleryManager::shared(),
        .cloudSync = CloudSyncManager::shared(),
        .reportGifCapture =
            [](const QString& eventName) {
              MonitoringManager::shared().reportCapture(MonitoringManager::CaptureType::gif, eventName);
            },
        .restartCameraPower = [] { ArduinoController::shared().restart(); },
        .navigateHome = [&router] { router.navigate(AppMode::home); },
        .airDrop = sharing::SharingService::named(sharing::sendViaAirDrop),
        .instagram = sharedInstagramVideoPublisher(),
        .hasAccount = &MediaSharing::sessionHasAccount,
    });
  };
}

}  // namespace lumora
