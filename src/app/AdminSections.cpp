/*
 * Builds the admin panel's models and publishes them to QML. The constructor gives each model what
 * it works with: the caller's settings and cameras, process-wide shared objects, and small
 * callbacks in place of direct dependencies. expose then stores plain pointers in QmlInstances, so
 * it has to run before the screens look the models up, and this object has to stay alive and in
 * place while they use them.
 */
#include "app/AdminSections.h"

#include "QmlInstances.h"
#include "admin/AdminCloudSettingsModel.h"
#include "admin/AdminEventCloudSettingsModel.h"
#include "admin/AdminEventSettingsModel.h"
#include "admin/AssetImporter.h"
#include "app/AppUpdater.h"
#include "cloud/AuthManager.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/backend/SupabaseManager.h"
#include "devices/audio/AudioCaptureManager.h"
#include "devices/audio/MicrophoneQuery.h"
#include "gallery/GalleryManager.h"
#include "home/SystemPauseManager.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "supervision/MonitoringManager.h"
#include "supervision/SystemMonitor.h"
#include "supervision/WatchdogManager.h"

#include <QDesktopServices>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace lumora {

namespace {

// Asked of the system at each call; the models that need it receive the path as a value at
// construction.
QString picturesFolder() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

// The admin sections' imports, through the booth's one importer.
AssetImportStep sharedAssetImport() {
  // Adapts the importer's Result to the two arguments the sections expect, path and message.
  // `done` is captured by copy, so it stays valid however late the importer reports.
  return [](const QString& source, const QString& folder, auto done) {
    AssetImporter::shared().importFile(source, folder,
                                       [done](const AssetImporter::Result& result) { done(result.path, result.message); });
  };
}

}  // namespace

// Members are built in the order the header declares them, whatever the order written here. The
// callbacks in `shell` are each moved out once, into the one model that uses them, while
// shell.services is a reference and stays usable after those moves. The callback given to
// templatesSettings_ captures `this` and reaches templateEditor_, which is built later, so it may
// only run once construction is over. manualActionsCard_ receives computer_, which therefore has
// to be declared before it.
AdminSections::AdminSections(AppSettings& settings, AppRouter& router, CanonCameraManager& canon,
                             SonyCameraManager& sony, Shell shell)
    : adminPanel_(router, UserDefaults::shared(),
                  {.toggleFullScreen = std::move(shell.toggleFullScreen),
                   .quit = std::move(shell.quit),
                   .logout = [] { AuthManager::shared().logout(); }}),
      languageCard_([] { return currentAppLanguage(UserDefaults::shared()); }, std::move(shell.applyLanguageAndRelaunch)),
      cameraSettings_({settings, UserDefaults::shared(), canon, sony, LiveViewManager::shared()}),
      hardwareControllerSettings_({settings, UserDefaults::shared(), ArduinoController::shared(), Clock::system(),
                                   &AdminHardwareControllerSettingsModel::serialPortPaths}),
      liveViewSettings_({settings, canon, LiveViewManager::shared()}),
      externalMonitorSettings_({settings, ExternalMonitorManager::shared(), AssetImporter::shared(), Scheduler::shared(),
                                &AdminExternalMonitorSettingsModel::systemScreenNames,
                                AssetImporter::monitorAssetsFolder()}),
      captureModes_(settings, CaptureModesMicrophone{&MicrophoneQuery::available,
                                                     [](const QString& id) { AudioCaptureManager::shared().startMetering(id); },
                                                     [] { AudioCaptureManager::shared().stop(); }}),
      share_(settings, picturesFolder(), sharedAssetImport()),
      leadCapture_(settings, UserDefaults::shared(), picturesFolder(), sharedAssetImport()),
      screensaverSection_(settings, picturesFolder()),
      homeSection_(settings, picturesFolder(), sharedAssetImport()),
      recoveryMenuCard_(settings, UserDefaults::shared()),
      monitoringSettings_(settings, MonitoringManager::shared(), Scheduler::shared()),
      accountSettings_({AuthManager::shared(), settings, SupabaseManager::siteAddress(),
                        QProcessEnvironment::systemEnvironment(), SupabaseManager::settingsFilePath(),
                        [](const QUrl& url) { QDesktopServices::openUrl(url); }}),
      copyValues_(Scheduler::shared()),
      watchdogCard_(WatchdogManager::shared()),
      diagnostics_({.settings = settings,
                    .defaults = UserDefaults::shared(),
                    .canon = canon,
                    .sony = sony,
                    .webcam = LiveViewManager::shared(),
                    .cloud = CloudSyncManager::shared(),
                    .printing = PrintManager::shared(),
                    .makeMonitor = [] { return std::make_unique<SystemMonitor>(Scheduler::shared()); },
                    .mediaFolder = [] { return GalleryManager::shared().eventDirectory(); },
                    .auth = &AuthManager::shared()}),
      printerSettings_(settings, UserDefaults::shared(), PrintManager::shared(), PrintTracker::shared()),
      templatesSettings_(settings, [this](const QString& id) { templateEditor_.open(id); }),
      templateEditor_(settings, UserDefaults::shared(), TemplateEditorScreenModel::pictureFolderIn(picturesFolder()),
                      sharedAssetImport()),
      coolingCard_(ArduinoController::shared()),
      manualActionsCard_({settings, UserDefaults::shared(), NotificationCenter::shared(), shell.services,
                          SystemPauseManager::shared(), ArduinoController::shared(), computer_, std::move(shell.relaunch),
                          [] { CloudSyncManager::shared().retryFailedJobs(); }, picturesFolder()}) {
  // The microphone goes two ways: captureModes_ starts and stops metering through its callbacks,
  // and the level comes back through this connection. captureModes_ is the context object, so the
  // connection ends with it and the lambda cannot run on a destroyed model, even though the shared
  // audio manager goes on signalling.
  AudioCaptureManager& audio = AudioCaptureManager::shared();
  QObject::connect(&audio, &AudioCaptureManager::audioLevelChanged, &captureModes_,
                   [this, &audio] { captureModes_.setAudioLevel(audio.audioLevel()); });
}

// Ownership does not move: these are addresses of members, valid only while this object lives. A
// new model needs a line here as well as a member, or QML has no instance to find.
void AdminSections::expose() {
  QmlInstances::adminPanel = &adminPanel_;
  QmlInstances::languageCard = &languageCard_;
  QmlInstances::cameraSettings = &cameraSettings_;
  QmlInstances::hardwareControllerSettings = &hardwareControllerSettings_;
  QmlInstances::liveViewSettings = &liveViewSettings_;
  QmlInstances::externalMonitorSettings = &externalMonitorSettings_;
  QmlInstances::captureModes = &captureModes_;
  QmlInstances::share = &share_;
  QmlInstances::leadCapture = &leadCapture_;
  QmlInstances::screensaverSection = &screensaverSection_;
  QmlInstances::homeSection = &homeSection_;
  QmlInstances::recoveryMenuCard = &recoveryMenuCard_;
  QmlInstances::monitoringSettings = &monitoringSettings_;
  QmlInstances::accountSettings = &accountSettings_;
  QmlInstances::copyValues = &copyValues_;
  // Not in the constructor's list above: the header gives it its starting places.
  QmlInstances::filePicker = &filePicker_;
  QmlInstances::watchdogCard = &watchdogCard_;
  QmlInstances::diagnostics = &diagnostics_;
  QmlInstances::coolingCard = &coolingCard_;
  QmlInstances::manualActionsCard = &manualActionsCard_;
  QmlInstances::printerSettings = &printerSettings_;
  QmlInstances::templatesSettings = &templatesSettings_;
  // This one and the next three are shared objects, not members, so their lives are not tied to
  // this object.
  QmlInstances::eventSettings = &AdminEventSettingsModel::shared();
  QmlInstances::cloudSettings = &AdminCloudSettingsModel::shared();
  QmlInstances::eventCloudSettings = &AdminEventCloudSettingsModel::shared();
  QmlInstances::updater = &AppUpdater::shared();
  // The same editor that the templates section opens through its callback, so a template opened
  // there appears in the screen bound to this instance.
  QmlInstances::templateEditor = &templateEditor_;
}

}  // namespace lumora
