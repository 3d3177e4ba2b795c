/*
 * Wires a boomerang visit to the booth's shared services, so the view model receives its
 * collaborators instead of looking them up. Each call of the returned function builds a new view
 * model owned by the caller, while the services behind it are common to successive visits.
 */
#include "app/BoomerangVisitFactory.h"

#include "shell/AppRouter.h"
#include "app/GifVisitFactory.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "core/NotificationCenter.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/canon/CanonEvfRecorder.h"
#include "devices/webcam/LiveViewManager.h"
#include "gallery/GalleryManager.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RecoveryManager.h"

#include <QDir>

namespace lumora {

std::function<std::unique_ptr<BoomerangViewModel>()> boomerangVisitFactory(AppRouter& router) {
  // The router is captured by reference, here and in navigateHome: it must outlive both this
  // function and the visits it makes. The shared services are fetched when a visit is built, not
  // when the factory is.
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
        .instagram = sharedInstagramVideoPublisher(),
        .temporaryFolder = QDir::tempPath(),
        .hasAccount = &MediaSharing::sessionHasAccount,
    });
  };
}

}  // namespace lumora
