#include "app/BoomerangVisitFactory.h"

#include "app/AppRouter.h"
#include "app/PhotoSessionFactory.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/NotificationCenter.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/canon/CanonEvfRecorder.h"
#include "devices/webcam/LiveViewManager.h"
#include "gallery/GalleryManager.h"
#include "modes/gif/InstagramVideoPublisher.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RecoveryManager.h"

#include <QDir>

namespace lumora {

namespace {

InstagramVideoPublisher& instagramVideoPublisher() {
  static InstagramVideoPublisher publisher(
      {Scheduler::shared(), SupabaseManager::shared().client(), sharedInstagramPublisher(), QDir::tempPath()});
  return publisher;
}

}  // namespace

BoomerangViewFactory::Make boomerangVisitFactory(AppRouter& router) {
  return [&router] {
    return std::make_unique<BoomerangViewModel>(BoomerangViewModel::Collaborators{
        .scheduler = Scheduler::shared(),
        .settings = AppSettings::shared(),
        .notifications = NotificationCenter::shared(),
        .camera = CanonCameraManager::shared(),
        .canonRecorder = CanonEvfRecorder::shared(),
        .webcamRecorder = LiveViewManager::shared(),
        .runCameraStuckRecovery = [] { RecoveryManager::shared().runRecovery(RecoveryScenario::cameraStuck); },
        .gallery = GalleryManager::shared(),
        .cloudSync = CloudSyncManager::shared(),
        .reportBoomerangCapture =
            [](const QString& eventName) {
              MonitoringManager::shared().reportCapture(MonitoringManager::CaptureType::boomerang, eventName);
            },
        .navigateHome = [&router] { router.navigate(AppMode::home); },
        // This platform has no AirDrop service: the result hides the action.
        .airDrop = nullptr,
        .instagram = instagramVideoPublisher(),
        .temporaryFolder = QDir::tempPath(),
    });
  };
}

}  // namespace lumora
