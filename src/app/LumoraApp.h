#pragma once

#include "app/AdminSections.h"
#include "app/AppDelegate.h"
#include "app/KioskWindow.h"
#include "app/RootController.h"
#include "app/SharedShellServices.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/LoginPanelModel.h"
#include "cloud/SignUpPanelModel.h"
#include "core/Scheduler.h"
#include "core/UnexpectedEnd.h"
#include "gallery/GalleryViewModel.h"
#include "gallery/MediaDetailModel.h"
#include "home/EventSelectionModel.h"
#include "home/ExternalMonitorModel.h"
#include "home/HomeController.h"
#include "home/ScreensaverModel.h"
#include "photo/PhotoSessions.h"
#include "platform/display/GlDriverPreload.h"
#include "shell/AppLanguage.h"
#include "shell/AppRouter.h"
#include "shell/VisitFactory.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <functional>

#include <memory>
#include <optional>

namespace lumora {

class AppSettings;
class CanonCameraManager;

// The booth application: creates the long-lived instances in their order,
// loads the screens, puts them in the booth's window and hands it to the kiosk
// delegate.
class LumoraApp : public QObject {
  Q_OBJECT

 public:
  struct Options {
    bool windowed = false;  // a development run in an ordinary window, no kiosk
    // How the previous run ended, when that was no quit.
    std::optional<UnexpectedEnd> previousEnd = std::nullopt;
  };

  // How long after home comes back the memory a visit freed is given back:
  // its screen has gone and its animation ended by then.
  static constexpr Scheduler::Duration heapReleaseDelay{3000};

  explicit LumoraApp(Options options);
  ~LumoraApp() override;

  // Stores the language and starts a new instance in it; this one then quits.
  void applyLanguageAndRelaunch(AppLanguage language);
  // Starts a new instance and quits once it runs; false when it could not start
  // and this one goes on.
  bool relaunchApplication();

 private:
  void connectServiceStates();
  void releaseMemoryAtHome();
  // Loads the screens and starts loading the GL driver; the window comes once
  // the first screen is built.
  void exposeToScreens();
  void loadScreens();
  // Puts the screens in the booth's window, once.
  void showScreens();
  void goOnWithoutWindow();
  void afterFirstFrame(QQuickWindow* window, std::function<void()> step);
  void buildAdminSections();
  // The booth's window leaves or re-enters full screen; true when it is now full screen.
  bool toggleWindowFullScreen();
  RelaunchSteps relaunchSteps();

  Options options_;
  std::unique_ptr<QTranslator> translator_;
  // The router's first screen depends on the events the settings store loaded.
  AppSettings& appSettings_;
  // Told before the rest of the booth is made, so that a booth that crashes
  // as it starts tells it too.
  bool previousEndTold_;
  AppRouter router_;
  // The shared instances, created in the order the screens first read them.
  CanonCameraManager& cameraManager_;
  SharedShellServices services_;
  // Connected before the root controller, whose screen change loads the admin
  // panel: a panel reached before the first frame finds its models made.
  QMetaObject::Connection adminOnDemand_;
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
  // Made after the first frame.
  std::unique_ptr<AdminSections> admin_;
  // What follows the first frame, until it runs.
  std::function<void()> afterFirstFrame_;
  GlDriverPreload glDriver_;
  QQmlApplicationEngine engine_;
  QQuickItem* screens_ = nullptr;
  bool screensShown_ = false;
  QQuickWindow* window_ = nullptr;
  std::unique_ptr<KioskWindow> kioskWindow_;
};

}  // namespace lumora
