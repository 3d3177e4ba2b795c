/*
 * Declares the owner of the admin panel's models, which it holds by value so that they are made
 * and destroyed together. The booth supplies the actions it alone can carry out through Shell,
 * then calls expose to publish the models.
 */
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
#include "admin/FilePickerModel.h"
#include "admin/WatchdogAdminCardModel.h"
#include "editor/TemplateEditorScreenModel.h"
#include "platform/power/LogindPowerControl.h"
#include "shell/AppLanguage.h"
#include "shell/RelaunchSteps.h"

#include <functional>

namespace lumora {

// Used only by reference here, so declarations are enough and the full headers stay out.
class AppRouter;
class AppSettings;
class ShellServices;
class CanonCameraManager;
class SonyCameraManager;

// The admin panel's models. Only the admin panel reads them, and some look
// for devices as they are made (the webcams, the printers), so the booth makes
// them once its first screen is on the glass.
class AdminSections {
 public:
  // Taken by value and emptied by the constructor, so a Shell serves one AdminSections. `services`
  // is a reference: it must be bound when the struct is made and must outlive the models.
  struct Shell {
    std::function<void()> toggleFullScreen;
    std::function<void()> quit;
    std::function<void(AppLanguage)> applyLanguageAndRelaunch;
    ShellServices& services;
    RelaunchSteps relaunch;
  };

  // The four references are handed on to the models, so their objects must outlive this one.
  AdminSections(AppSettings& settings, AppRouter& router, CanonCameraManager& canon, SonyCameraManager& sony,
                Shell shell);

  // Hands the models to the admin panel's screens.
  void expose();

 private:
  // Declaration order is construction order, and destruction runs in reverse; keep a model after
  // the members it needs while being built.
  AdminPanelModel adminPanel_;
  AdminLanguageCardModel languageCard_;
  AdminCameraSettingsModel cameraSettings_;
  AdminHardwareControllerSettingsModel hardwareControllerSettings_;
  AdminLiveViewSettingsModel liveViewSettings_;
  AdminExternalMonitorSettingsModel externalMonitorSettings_;
  AdminCaptureModesSettingsModel captureModes_;
  AdminShareSettingsModel share_;
  AdminLeadCaptureSettingsModel leadCapture_;
  AdminScreensaverSettingsModel screensaverSection_;
  AdminHomeSettingsModel homeSection_;
  AdminRecoveryMenuCardModel recoveryMenuCard_;
  AdminMonitoringSettingsModel monitoringSettings_;
  AdminAccountSettingsModel accountSettings_;
  CopyValueService copyValues_;
  FilePickerModel filePicker_{FilePickerPlaces::ofThisUser()};
  WatchdogAdminCardModel watchdogCard_;
  AdminSystemDiagnosticSettingsModel diagnostics_;
  AdminPrinterSettingsModel printerSettings_;
  AdminTemplatesSettingsModel templatesSettings_;
  // Built after templatesSettings_, whose callback opens it, and destroyed before it; that
  // callback must not run at either time.
  TemplateEditorScreenModel templateEditor_;
  // Kept before manualActionsCard_, which is constructed with it. logind answers on the system
  // bus, not the session bus.
  power::LogindPowerControl computer_{QDBusConnection::systemBus()};
  AdminCoolingCardModel coolingCard_;
  AdminManualActionsCardModel manualActionsCard_;
};

}  // namespace lumora
