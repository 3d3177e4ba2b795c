/*
 * Holds the pointers behind the QML singletons and hands the objects to an engine. The application
 * or a test fills them; a singleton wrapper's create reads its pointer when an engine first needs
 * the singleton, passes it through expose and casts the result back to its own class. A pointer
 * changed later does not reach an engine that already has its instance. The struct owns nothing,
 * so whoever sets a pointer must keep the object alive while an engine can still use it.
 */
#pragma once

#include <QObject>

// Declared outside lumora because that is where Qt defines them; inside the namespace these names
// would mean different classes.
class QQmlEngine;
class QJSEngine;

namespace lumora {

// Forward declarations are enough to store pointers. Code that passes one to expose must include
// the class's own header, since the conversion to QObject* needs the full type.
class AdminCameraSettingsModel;
class AdminExternalMonitorSettingsModel;
class AdminHardwareControllerSettingsModel;
class AdminCloudSettingsModel;
class AdminEventCloudSettingsModel;
class AdminEventSettingsModel;
class AdminLanguageCardModel;
class AdminLiveViewSettingsModel;
class AdminCaptureModesSettingsModel;
class AdminCoolingCardModel;
class AdminManualActionsCardModel;
class AdminLanguageCardModel;
class AdminHomeSettingsModel;
class AdminLeadCaptureSettingsModel;
class AdminRecoveryMenuCardModel;
class AdminMonitoringSettingsModel;
class AdminAccountSettingsModel;
class CopyValueService;
class FilePickerModel;
class AppUpdater;
class WatchdogAdminCardModel;
class AdminSystemDiagnosticSettingsModel;
class AdminPanelModel;
class AdminScreensaverSettingsModel;
class AdminShareSettingsModel;
class AdminPrinterSettingsModel;
class AdminTemplatesSettingsModel;
class AppRouter;
class AppSettings;
class UserDefaults;
class AuthManager;
class DeleteAccountSheetModel;
class LoginPanelModel;
class SignUpPanelModel;
class GalleryViewModel;
class MediaDetailModel;
class EventSelectionModel;
class ExternalMonitorModel;
class ScreensaverModel;
class HomeController;
class SystemPauseManager;
class RootController;
class TemplateEditorScreenModel;
class VisitFactory;
class PhotoSessions;
class RecoveryManager;

// The objects the QML singletons stand for. The application sets them to its
// shared instances before it loads the first screen; screen tests set fixtures.
struct QmlInstances {
  // An inline static member is one variable for the whole program, so a pointer set in one source
  // file is the one create reads in another.
  static inline RootController* root = nullptr;
  static inline AppRouter* router = nullptr;
  // Besides backing Settings, this object is passed by reference to the AnimationScreenConfig made
  // for each engine.
  static inline AppSettings* settings = nullptr;
  static inline UserDefaults* defaults = nullptr;
  static inline AuthManager* auth = nullptr;
  static inline LoginPanelModel* loginPanel = nullptr;
  static inline SignUpPanelModel* signUpPanel = nullptr;
  static inline DeleteAccountSheetModel* deleteAccountSheet = nullptr;
  static inline SystemPauseManager* pauses = nullptr;
  static inline GalleryViewModel* gallery = nullptr;
  static inline MediaDetailModel* mediaDetail = nullptr;
  static inline EventSelectionModel* eventSelection = nullptr;
  static inline ScreensaverModel* screensaver = nullptr;
  static inline ExternalMonitorModel* secondDisplay = nullptr;
  static inline TemplateEditorScreenModel* templateEditor = nullptr;
  // Four pointers share the type VisitFactory, so the compiler cannot notice a swap between
  // videoMessages, videoGuestbooks, gifAnimations and boomerangs.
  static inline VisitFactory* videoMessages = nullptr;
  static inline VisitFactory* videoGuestbooks = nullptr;
  static inline HomeController* home = nullptr;
  static inline PhotoSessions* photoSessions = nullptr;
  static inline VisitFactory* gifAnimations = nullptr;
  static inline VisitFactory* boomerangs = nullptr;
  static inline RecoveryManager* recovery = nullptr;
  static inline AdminPanelModel* adminPanel = nullptr;
  static inline AdminLanguageCardModel* languageCard = nullptr;
  static inline AdminCameraSettingsModel* cameraSettings = nullptr;
  static inline AdminHardwareControllerSettingsModel* hardwareControllerSettings = nullptr;
  static inline AdminLiveViewSettingsModel* liveViewSettings = nullptr;
  static inline AdminExternalMonitorSettingsModel* externalMonitorSettings = nullptr;
  static inline AdminEventSettingsModel* eventSettings = nullptr;
  static inline AdminCloudSettingsModel* cloudSettings = nullptr;
  static inline AdminEventCloudSettingsModel* eventCloudSettings = nullptr;
  static inline AdminCaptureModesSettingsModel* captureModes = nullptr;
  static inline AdminShareSettingsModel* share = nullptr;
  static inline AdminLeadCaptureSettingsModel* leadCapture = nullptr;
  static inline AdminHomeSettingsModel* homeSection = nullptr;
  static inline AdminRecoveryMenuCardModel* recoveryMenuCard = nullptr;
  // Backs ScreensaverSection; the idle screen's model is screensaver above.
  static inline AdminScreensaverSettingsModel* screensaverSection = nullptr;
  static inline AdminMonitoringSettingsModel* monitoringSettings = nullptr;
  static inline AdminAccountSettingsModel* accountSettings = nullptr;
  static inline CopyValueService* copyValues = nullptr;
  static inline FilePickerModel* filePicker = nullptr;
  static inline AppUpdater* updater = nullptr;
  static inline AdminSystemDiagnosticSettingsModel* diagnostics = nullptr;
  static inline WatchdogAdminCardModel* watchdogCard = nullptr;
  static inline AdminPrinterSettingsModel* printerSettings = nullptr;
  static inline AdminTemplatesSettingsModel* templatesSettings = nullptr;
  static inline AdminCoolingCardModel* coolingCard = nullptr;
  static inline AdminManualActionsCardModel* manualActionsCard = nullptr;

  // Hands `object` to QML without giving QML its ownership.
  static QObject* expose(QObject* object);
};

}  // namespace lumora
