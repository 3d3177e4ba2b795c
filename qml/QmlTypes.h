#pragma once

// The C++ types the screens see in the Lumora module. They live in other
// libraries, so they are declared here as foreign types.

#include "QmlInstances.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminPanelModel.h"
#include "shell/AppRouter.h"
#include "app/LiveFilter.h"
#include "app/RootController.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/LoginPanelModel.h"
#include "cloud/SignUpPanelModel.h"
#include "devices/canon/CanonEvfPreviewView.h"
#include "devices/webcam/LivePreviewView.h"
#include "gallery/GalleryViewModel.h"
#include "gallery/MediaDetailModel.h"
#include "gallery/view/MediaThumbnailView.h"
#include "home/EventSelectionModel.h"
#include "home/ExternalMonitorModel.h"
#include "home/HomeController.h"
#include "home/ScreensaverModel.h"
#include "home/SystemPauseManager.h"
#include "modes/boomerang/BoomerangViewModel.h"
#include "modes/gif/AnimationScreenConfig.h"
#include "modes/gif/GifViewModel.h"
#include "modes/video/GuestbookPrepLayout.h"
#include "modes/video/MicLevelMeter.h"
#include "modes/video/VideoGuestbookViewModel.h"
#include "modes/video/VideoViewModel.h"
#include "modes/video/VirtualKeyboardModel.h"
#include "photo/PhotoScreenGeometry.h"
#include "photo/PhotoSessions.h"
#include "settings/AppSettings.h"
#include "shell/VisitFactory.h"
#include "supervision/RecoveryManager.h"

#include <QtQml/qqml.h>

namespace lumora {

struct RootSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::RootController)
  QML_NAMED_ELEMENT(Root)
  QML_SINGLETON

 public:
  static RootController* create(QQmlEngine*, QJSEngine*) {
    return static_cast<RootController*>(QmlInstances::expose(QmlInstances::root));
  }
};

struct RouterSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AppRouter)
  QML_NAMED_ELEMENT(Router)
  QML_SINGLETON

 public:
  static AppRouter* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AppRouter*>(QmlInstances::expose(QmlInstances::router));
  }
};

struct SettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AppSettings)
  QML_NAMED_ELEMENT(Settings)
  QML_SINGLETON

 public:
  static AppSettings* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AppSettings*>(QmlInstances::expose(QmlInstances::settings));
  }
};

struct AuthSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AuthManager)
  QML_NAMED_ELEMENT(Auth)
  QML_SINGLETON

 public:
  static AuthManager* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AuthManager*>(QmlInstances::expose(QmlInstances::auth));
  }
};

struct LoginPanelSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::LoginPanelModel)
  QML_NAMED_ELEMENT(LoginPanel)
  QML_SINGLETON

 public:
  static LoginPanelModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<LoginPanelModel*>(QmlInstances::expose(QmlInstances::loginPanel));
  }
};

struct SignUpPanelSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::SignUpPanelModel)
  QML_NAMED_ELEMENT(SignUpPanel)
  QML_SINGLETON

 public:
  static SignUpPanelModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<SignUpPanelModel*>(QmlInstances::expose(QmlInstances::signUpPanel));
  }
};

struct DeleteAccountSheetSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::DeleteAccountSheetModel)
  QML_NAMED_ELEMENT(DeleteAccountSheetModel)
  QML_SINGLETON

 public:
  static DeleteAccountSheetModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<DeleteAccountSheetModel*>(QmlInstances::expose(QmlInstances::deleteAccountSheet));
  }
};

struct PausesSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::SystemPauseManager)
  QML_NAMED_ELEMENT(Pauses)
  QML_SINGLETON

 public:
  static SystemPauseManager* create(QQmlEngine*, QJSEngine*) {
    return static_cast<SystemPauseManager*>(QmlInstances::expose(QmlInstances::pauses));
  }
};

struct GallerySingleton {
  Q_GADGET
  QML_FOREIGN(lumora::GalleryViewModel)
  QML_NAMED_ELEMENT(Gallery)
  QML_SINGLETON

 public:
  static GalleryViewModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<GalleryViewModel*>(QmlInstances::expose(QmlInstances::gallery));
  }
};

struct MediaDetailSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::MediaDetailModel)
  QML_NAMED_ELEMENT(MediaDetail)
  QML_SINGLETON

 public:
  static MediaDetailModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<MediaDetailModel*>(QmlInstances::expose(QmlInstances::mediaDetail));
  }
};

struct GalleryMediaListModelType {
  Q_GADGET
  QML_FOREIGN(lumora::GalleryMediaListModel)
  QML_ANONYMOUS
};

struct MediaThumbnailViewItem {
  Q_GADGET
  QML_FOREIGN(lumora::MediaThumbnailView)
  QML_NAMED_ELEMENT(MediaThumbnailView)
};

struct EventSelectionSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::EventSelectionModel)
  QML_NAMED_ELEMENT(EventSelection)
  QML_SINGLETON

 public:
  static EventSelectionModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<EventSelectionModel*>(QmlInstances::expose(QmlInstances::eventSelection));
  }
};

struct ScreensaverSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::ScreensaverModel)
  QML_NAMED_ELEMENT(Screensaver)
  QML_SINGLETON

 public:
  static ScreensaverModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<ScreensaverModel*>(QmlInstances::expose(QmlInstances::screensaver));
  }
};

struct SecondDisplaySingleton {
  Q_GADGET
  QML_FOREIGN(lumora::ExternalMonitorModel)
  QML_NAMED_ELEMENT(SecondDisplay)
  QML_SINGLETON

 public:
  static ExternalMonitorModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<ExternalMonitorModel*>(QmlInstances::expose(QmlInstances::secondDisplay));
  }
};

struct HomeSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::HomeController)
  QML_NAMED_ELEMENT(Home)
  QML_SINGLETON

 public:
  static HomeController* create(QQmlEngine*, QJSEngine*) {
    return static_cast<HomeController*>(QmlInstances::expose(QmlInstances::home));
  }
};

struct PinPadModelType {
  Q_GADGET
  QML_FOREIGN(lumora::PinPadModel)
  QML_ANONYMOUS
};

struct RecoveryMenuModelType {
  Q_GADGET
  QML_FOREIGN(lumora::RecoveryMenuModel)
  QML_ANONYMOUS
};

struct CanonEvfPreviewViewItem {
  Q_GADGET
  QML_FOREIGN(lumora::CanonEvfPreviewView)
  QML_NAMED_ELEMENT(CanonEvfPreviewView)
};

struct LivePreviewViewItem {
  Q_GADGET
  QML_FOREIGN(lumora::LivePreviewView)
  QML_NAMED_ELEMENT(LivePreviewView)
};

struct VirtualKeyboardModelType {
  Q_GADGET
  QML_FOREIGN(lumora::VirtualKeyboardModel)
  QML_NAMED_ELEMENT(VirtualKeyboardModel)
};

struct LiveFilterEffectsValue {
  Q_GADGET
  QML_FOREIGN(lumora::LiveFilterEffects)
  QML_ANONYMOUS
};

struct VideoMessagesSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::VisitFactory)
  QML_NAMED_ELEMENT(VideoMessages)
  QML_SINGLETON

 public:
  static VisitFactory* create(QQmlEngine*, QJSEngine*) {
    return static_cast<VisitFactory*>(QmlInstances::expose(QmlInstances::videoMessages));
  }
};

struct VideoViewModelType {
  Q_GADGET
  QML_FOREIGN(lumora::VideoViewModel)
  QML_NAMED_ELEMENT(VideoViewModel)
  QML_UNCREATABLE("Made per visit by VideoMessages.newVisit()")
};

struct VideoGuestbooksSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::VisitFactory)
  QML_NAMED_ELEMENT(VideoGuestbooks)
  QML_SINGLETON

 public:
  static VisitFactory* create(QQmlEngine*, QJSEngine*) {
    return static_cast<VisitFactory*>(QmlInstances::expose(QmlInstances::videoGuestbooks));
  }
};

struct VideoGuestbookViewModelType {
  Q_GADGET
  QML_FOREIGN(lumora::VideoGuestbookViewModel)
  QML_NAMED_ELEMENT(VideoGuestbookViewModel)
  QML_UNCREATABLE("Made per visit by VideoGuestbooks.newVisit()")
};

struct BoomerangsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::VisitFactory)
  QML_NAMED_ELEMENT(Boomerangs)
  QML_SINGLETON

 public:
  static VisitFactory* create(QQmlEngine*, QJSEngine*) {
    return static_cast<VisitFactory*>(QmlInstances::expose(QmlInstances::boomerangs));
  }
};

struct RecoverySingleton {
  Q_GADGET
  QML_FOREIGN(lumora::RecoveryManager)
  QML_NAMED_ELEMENT(Recovery)
  QML_SINGLETON

 public:
  static RecoveryManager* create(QQmlEngine*, QJSEngine*) {
    return static_cast<RecoveryManager*>(QmlInstances::expose(QmlInstances::recovery));
  }
};

struct BoomerangViewModelType {
  Q_GADGET
  QML_FOREIGN(lumora::BoomerangViewModel)
  QML_NAMED_ELEMENT(BoomerangViewModel)
  QML_UNCREATABLE("Made per visit by Boomerangs.newVisit()")
};

struct PhotoSessionsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::PhotoSessions)
  QML_NAMED_ELEMENT(PhotoSessions)
  QML_SINGLETON

 public:
  static PhotoSessions* create(QQmlEngine*, QJSEngine*) {
    return static_cast<PhotoSessions*>(QmlInstances::expose(QmlInstances::photoSessions));
  }
};

struct PhotoSessionModelType {
  Q_GADGET
  QML_FOREIGN(lumora::PhotoSessionModel)
  QML_NAMED_ELEMENT(PhotoSessionModel)
  QML_UNCREATABLE("Each visit of the photo screen gets its session from PhotoSessions.")
};

struct PictureListType {
  Q_GADGET
  QML_FOREIGN(lumora::PictureList)
  QML_ANONYMOUS
};

// Stateless: each engine gets its own.
struct PhotoGeometrySingleton {
  Q_GADGET
  QML_FOREIGN(lumora::PhotoScreenGeometry)
  QML_NAMED_ELEMENT(PhotoGeometry)
  QML_SINGLETON

 public:
  static PhotoScreenGeometry* create(QQmlEngine*, QJSEngine*) { return new PhotoScreenGeometry; }
};

struct GifAnimationsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::VisitFactory)
  QML_NAMED_ELEMENT(GifAnimations)
  QML_SINGLETON

 public:
  static VisitFactory* create(QQmlEngine*, QJSEngine*) {
    return static_cast<VisitFactory*>(QmlInstances::expose(QmlInstances::gifAnimations));
  }
};

struct GifViewModelType {
  Q_GADGET
  QML_FOREIGN(lumora::GifViewModel)
  QML_NAMED_ELEMENT(GifViewModel)
  QML_UNCREATABLE("Made per visit by GifAnimations.newVisit()")
};

// Follows the active event of the settings the screens see; each engine gets its own.
struct AnimationConfigSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AnimationScreenConfig)
  QML_NAMED_ELEMENT(AnimationConfig)
  QML_SINGLETON

 public:
  static AnimationScreenConfig* create(QQmlEngine*, QJSEngine*) {
    return new AnimationScreenConfig(*QmlInstances::settings);
  }
};

// Stateless: each engine gets its own.
struct MicLevelMeterSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::MicLevelMeter)
  QML_NAMED_ELEMENT(MicLevelMeter)
  QML_SINGLETON

 public:
  static MicLevelMeter* create(QQmlEngine*, QJSEngine*) { return new MicLevelMeter; }
};

// Stateless: each engine gets its own.
struct GuestbookPrepLayoutSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::GuestbookPrepLayout)
  QML_NAMED_ELEMENT(GuestbookPrepLayout)
  QML_SINGLETON

 public:
  static GuestbookPrepLayout* create(QQmlEngine*, QJSEngine*) { return new GuestbookPrepLayout; }
};

struct AdminPanelSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminPanelModel)
  QML_NAMED_ELEMENT(AdminPanel)
  QML_SINGLETON

 public:
  static AdminPanelModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminPanelModel*>(QmlInstances::expose(QmlInstances::adminPanel));
  }
};

struct LanguageCardSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminLanguageCardModel)
  QML_NAMED_ELEMENT(LanguageCard)
  QML_SINGLETON

 public:
  static AdminLanguageCardModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminLanguageCardModel*>(QmlInstances::expose(QmlInstances::languageCard));
  }
};

}  // namespace lumora
