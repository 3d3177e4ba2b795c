#pragma once

#include "admin/AdminAccountSettingsModel.h"
#include "admin/AdminCameraSettingsModel.h"
#include "admin/AdminCaptureModesSettingsModel.h"
#include "admin/AdminCoolingCardModel.h"
#include "admin/AdminExternalMonitorSettingsModel.h"
#include "admin/AdminHardwareControllerSettingsModel.h"
#include "admin/AdminHomeSettingsModel.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminLeadCaptureSettingsModel.h"
#include "admin/AdminLiveViewSettingsModel.h"
#include "admin/AdminManualActionsCardModel.h"
#include "admin/AdminMonitoringSettingsModel.h"
#include "admin/AdminPanelModel.h"
#include "admin/AdminPrinterSettingsModel.h"
#include "admin/AdminRecoveryMenuCardModel.h"
#include "admin/AdminScreensaverSettingsModel.h"
#include "admin/AdminShareSettingsModel.h"
#include "admin/AdminSystemDiagnosticSettingsModel.h"
#include "admin/AdminTemplatesSettingsModel.h"
#include "admin/CopyValueService.h"
#include "admin/WatchdogAdminCardModel.h"
#include "app/AppDelegate.h"
#include "shell/AppLanguage.h"
#include "shell/AppRouter.h"
#include "app/KioskWindow.h"
#include "app/QuitSignals.h"
#include "app/RootController.h"
#include "app/SharedShellServices.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/LoginPanelModel.h"
#include "cloud/SignUpPanelModel.h"
#include "gallery/GalleryViewModel.h"
#include "gallery/MediaDetailModel.h"
#include "home/EventSelectionModel.h"
#include "home/ExternalMonitorModel.h"
#include "home/HomeController.h"
#include "home/ScreensaverModel.h"
#include "shell/VisitFactory.h"
#include "photo/PhotoSessions.h"
#include "platform/power/LogindPowerControl.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <functional>

#include <memory>

namespace lumora {

class AppSettings;
class CanonCameraManager;
class SonyCameraManager;

// The booth application: creates the long-lived instances in their order,
// loads the root window and hands it to the kiosk delegate.
class LumoraApp : public QObject {
  Q_OBJECT

 public:
  struct Options {
    bool windowed = false;  // a development run in an ordinary window, no kiosk
  };

  explicit LumoraApp(Options options);
  ~LumoraApp() override;

  // Stores the language and starts a new instance in it; this one then quits.
  void applyLanguageAndRelaunch(AppLanguage language);
  // Starts a new instance and quits once it runs; false when it could not start
  // and this one goes on.
  bool relaunchApplication();

 private:
  void connectServiceStates();
  // Returns the root window, or null when it could not be loaded.
  QQuickWindow* loadRootWindow(bool previousCrashReported);
  void afterFirstFrame(QQuickWindow* window, std::function<void()> step);
  void toggleWindowFullScreen();
  RelaunchSteps relaunchSteps();

  Options options_;
  std::unique_ptr<QTranslator> translator_;
  // The router's first screen depends on the events the settings store loaded.
  AppSettings& appSettings_;
  AppRouter router_;
  // The shared instances, created in the order the screens first read them.
  CanonCameraManager& cameraManager_;
  SonyCameraManager& sonyManager_;
  SharedShellServices services_;
  RootController root_;
  AppDelegate delegate_;
  GalleryViewModel gallery_;
  MediaDetailModel mediaDetail_;
  EventSelectionModel eventSelection_;
  ScreensaverModel screensaver_;
  ExternalMonitorModel secondDisplay_;
  VisitFactory videoMessages_;
  VisitFactory videoGuestbooks_;
  HomeController home_;
  PhotoSessions photoSessions_;
  VisitFactory gifAnimations_;
  VisitFactory boomerangs_;
  LoginPanelModel loginPanel_;
  SignUpPanelModel signUpPanel_;
  DeleteAccountSheetModel deleteAccountSheet_;
  QuitSignals quitSignals_;
  AdminPanelModel adminPanel_;
  AdminLanguageCardModel languageCard_;
  AdminCameraSettingsModel cameraSettings_{{appSettings_, UserDefaults::shared(), cameraManager_, sonyManager_,
                                            LiveViewManager::shared()}};
  AdminHardwareControllerSettingsModel hardwareControllerSettings_{
      {appSettings_, UserDefaults::shared(), ArduinoController::shared(), Clock::system(),
       &AdminHardwareControllerSettingsModel::serialPortPaths}};
  AdminLiveViewSettingsModel liveViewSettings_{{appSettings_, cameraManager_, LiveViewManager::shared()}};
  AdminExternalMonitorSettingsModel externalMonitorSettings_{
      {appSettings_, ExternalMonitorManager::shared(), AssetImporter::shared(), Scheduler::shared(),
       &AdminExternalMonitorSettingsModel::systemScreenNames, AssetImporter::monitorAssetsFolder()}};
  AdminCaptureModesSettingsModel captureModes_;
  AdminShareSettingsModel share_;
  AdminLeadCaptureSettingsModel leadCapture_;
  AdminScreensaverSettingsModel screensaverSection_;
  AdminHomeSettingsModel homeSection_;
  AdminRecoveryMenuCardModel recoveryMenuCard_;
  AdminMonitoringSettingsModel monitoringSettings_;
  AdminAccountSettingsModel accountSettings_;
  CopyValueService copyValues_;
  WatchdogAdminCardModel watchdogCard_;
  AdminSystemDiagnosticSettingsModel diagnostics_;
  AdminPrinterSettingsModel printerSettings_;
  AdminTemplatesSettingsModel templatesSettings_;
  power::LogindPowerControl computer_{QDBusConnection::systemBus()};
  AdminCoolingCardModel coolingCard_{ArduinoController::shared()};
  AdminManualActionsCardModel manualActionsCard_;
  QQmlApplicationEngine engine_;
  std::unique_ptr<KioskWindow> kioskWindow_;
};

}  // namespace lumora
