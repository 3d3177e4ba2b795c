/*
 * Gathers what a photo session works with. Long-lived services are handed over as they are, while
 * single actions go in as small closures that look up their service when called, so nothing beyond
 * the collaborator's signature reaches the session. The router is captured by reference, both in
 * the factory and in closures kept by each session, so it must outlive them all. The Instagram
 * client is built at its first use and shared from then on.
 */
#include "app/PhotoSessionFactory.h"

#include "shell/AppRouter.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "cloud/LeadSessionManager.h"
#include "cloud/backend/SupabaseManager.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RecoveryManager.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QProcessEnvironment>

namespace lumora {

namespace {

// The Graph API's address; LUMORA_GRAPH_API_BASE points a test booth elsewhere.
QUrl graphApiBase() {
  // An unset variable and one set to nothing both read as empty here, and both take the public
  // address.
  const QString configured = QProcessEnvironment::systemEnvironment().value(QStringLiteral("LUMORA_GRAPH_API_BASE"));
  return QUrl(configured.isEmpty() ? QStringLiteral("https://graph.facebook.com") : configured);
}

}  // namespace

InstagramPublisher& sharedInstagramPublisher() {
  // Declared before the publisher that is given it: function statics are destroyed in reverse
  // order, so the network manager outlasts its user.
  static QNetworkAccessManager network;
  // Built once, so the environment and the temporary folder are read at the first call only.
  static InstagramPublisher publisher({Scheduler::shared(), network, SupabaseManager::shared().client(),
                                       graphApiBase(), QDir::tempPath()});
  return publisher;
}

PhotoSessions::Factory photoSessionFactory(AppRouter& router) {
  return [&router] {
    return std::make_unique<PhotoSessionModel>(PhotoSessionModel::Collaborators{
        .scheduler = Scheduler::shared(),
        .settings = AppSettings::shared(),
        .camera = CanonCameraManager::shared(),
        .captureWebcamStill =
            [](std::function<void(const QImage&)> done) { LiveViewManager::shared().captureSinglePhoto(std::move(done)); },
        .printManager = PrintManager::shared(),
        .printTracker = PrintTracker::shared(),
        .cloudSync = CloudSyncManager::shared(),
        .runCameraRecovery = [] { RecoveryManager::shared().runRecovery(RecoveryScenario::rebootAPN); },
        .currentSessionID = [] { return LeadSessionManager::shared().currentSessionID(); },
        .reportPhotoCapture =
            [](const QString& eventName) {
              MonitoringManager::shared().reportCapture(MonitoringManager::CaptureType::photo, eventName);
            },
        .navigateHome = [&router] { router.navigate(AppMode::home); },
        .airDrop = sharing::SharingService::named(sharing::sendViaAirDrop),
        .instagram = sharedInstagramPublisher(),
        .takeForcedDesignIndex =
            [&router] {
              // Read first, then cleared, so a forced design serves one taking: with 2 set, this
              // call returns 2 and the next returns nothing unless the router was given another
              // index.
              const std::optional<int> index = router.forcedDesignIndex();
              router.setForcedDesignIndex(std::nullopt);
              return index;
            },
        .hasAccount = &MediaSharing::sessionHasAccount,
    });
  };
}

}  // namespace lumora
