/*
 * Makes the application's C++ classes available to QML by naming each in an empty struct that Qt's
 * type registration reads. Singleton wrappers supply create, which either takes a shared object
 * from QmlInstances and leaves it owned by C++, or builds a new object that the engine then owns.
 * Other wrappers register items that screens create, per-visit view models that screens get from a
 * singleton, and unnamed types that reach screens through other objects. The pointers in
 * QmlInstances must be set before an engine first uses a singleton, because create runs then and
 * its result is kept for that engine.
 */
#pragma once

// The C++ types the screens see in the Lumora module. They live in other
// libraries, so they are declared here as foreign types.

#include "QmlInstances.h"
#include "admin/AdminCameraSettingsModel.h"
#include "admin/AdminCaptureModesSettingsModel.h"
#include "admin/AdminCoolingCardModel.h"
#include "admin/AdminCloudSettingsModel.h"
#include "admin/AdminEventCloudSettingsModel.h"
#include "admin/AdminEventSettingsModel.h"
#include "admin/AdminExternalMonitorSettingsModel.h"
#include "admin/AdminHardwareControllerSettingsModel.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminHomeSettingsModel.h"
#include "admin/AdminLeadCaptureSettingsModel.h"
#include "admin/AdminRecoveryMenuCardModel.h"
#include "admin/AdminLiveViewSettingsModel.h"
#include "admin/AdminManualActionsCardModel.h"
#include "admin/AdminAccountSettingsModel.h"
#include "admin/AdminMonitoringSettingsModel.h"
#include "admin/AdminSystemDiagnosticSettingsModel.h"
#include "admin/CopyValueService.h"
#include "admin/FilePickerModel.h"
#include "admin/FilePickerThumbnails.h"
#include "admin/WatchdogAdminCardModel.h"
#include "app/AppUpdater.h"
#include "admin/AdminPanelModel.h"
#include "admin/AdminScreensaverSettingsModel.h"
#include "admin/AdminShareSettingsModel.h"
#include "admin/AdminPrinterSettingsModel.h"
#include "admin/AdminTemplatesSettingsModel.h"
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
#include "home/DockFaceShape.h"
#include "home/EventSelectionModel.h"
#include "home/ExternalMonitorModel.h"
#include "home/HomeController.h"
#include "home/ScreensaverModel.h"
#include "home/ShadedGlyph.h"
#include "home/SystemPauseManager.h"
#include "home/TextShadow.h"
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

#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace lumora {

// The pattern for the singletons below that stand for a shared object. A separate struct keeps the
// QML registration out of the class's own header.
struct RootSingleton {
  // Q_GADGET gives the struct the meta-object data that the QML macros add to, and leaves the
  // access level private, which is why create needs the public label.
  Q_GADGET
  QML_FOREIGN(lumora::RootController)
  QML_NAMED_ELEMENT(Root)
  QML_SINGLETON

 public:
  // Qt finds this function by its name and signature and calls it on first use, once for each
  // engine. The return type has to be the class named in QML_FOREIGN, so the two must change
  // together.
  static RootController* create(QQmlEngine*, QJSEngine*) {
    // expose returns a plain QObject*, and the cast restores the type the pointer had when it went
    // in. An unset pointer stays null through both steps, and QML then has no object behind Root.
    return static_cast<RootController*>(QmlInstances::expose(QmlInstances::root));
  }
};

// Screens write Router, the name in QML_NAMED_ELEMENT. They see neither the struct's name nor
// AppRouter, so the QML name is the one that cannot change without editing the screens.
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

// Unlike LoginPanel and SignUpPanel, the QML name keeps the Model ending, so screens must write
// DeleteAccountSheetModel.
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

// Without a name, QML cannot create one of these, but the registration still tells the engine and
// the QML tools which properties and methods it has when another object hands one over.
struct GalleryMediaListModelType {
  Q_GADGET
  QML_FOREIGN(lumora::GalleryMediaListModel)
  QML_ANONYMOUS
};

// With neither QML_SINGLETON nor create, each use in a screen makes a new item that belongs to
// that screen's object tree.
struct MediaThumbnailViewItem {
  Q_GADGET
  QML_FOREIGN(lumora::MediaThumbnailView)
  QML_NAMED_ELEMENT(MediaThumbnailView)
};

// Like the two items after it, this comes from the home headers but has no tie to QmlInstances, so
// any screen that imports the module can create it.
struct DockFaceShapeItem {
  Q_GADGET
  QML_FOREIGN(lumora::DockFaceShape)
  QML_NAMED_ELEMENT(DockFaceShape)
};

struct ShadedGlyphItem {
  Q_GADGET
  QML_FOREIGN(lumora::ShadedGlyph)
  QML_NAMED_ELEMENT(ShadedGlyph)
};

struct TextShadowItem {
  Q_GADGET
  QML_FOREIGN(lumora::TextShadow)
  QML_NAMED_ELEMENT(TextShadow)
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

// ExternalMonitorModel is SecondDisplay in QML, while AdminExternalMonitorSettingsModel is
// ExternalMonitorSettings further down; the field names in QmlInstances make the same split.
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

// PinPadModel and RecoveryMenuModel have no name because screens get them from other objects. A
// name without QML_UNCREATABLE would offer them as types to instantiate.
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

// The Canon and webcam previews are separate types with no common QML name, so a screen has to
// pick one by name.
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

// Neither a singleton nor uncreatable, so each VirtualKeyboardModel written in a screen is an
// object of its own.
struct VirtualKeyboardModelType {
  Q_GADGET
  QML_FOREIGN(lumora::VirtualKeyboardModel)
  QML_NAMED_ELEMENT(VirtualKeyboardModel)
};

// The type LiveFilters.captureFilter returns: captureFilter(true), for example, hands QML the
// effects for PhotoFilterType::bw. It needs no name because screens receive the value instead of
// constructing it.
struct LiveFilterEffectsValue {
  Q_GADGET
  QML_FOREIGN(lumora::LiveFilterEffects)
  QML_ANONYMOUS
};

// The first of four singletons over the same class, VisitFactory. Each needs its own struct, since
// a struct carries one QML name and one create, and the pointer read in create is what sets
// VideoMessages apart from VideoGuestbooks, Boomerangs and GifAnimations.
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

// The name lets a screen declare a property of this type, while QML_UNCREATABLE turns an attempt
// to create one in QML into an error that shows its text. That text spells out the factory and
// method by hand, so renaming either means editing it here too.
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
    // The field must be videoGuestbooks; videoMessages would compile just as well, because both
    // are VisitFactory pointers.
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

// Three recovery types are kept apart: this manager as Recovery, the unnamed RecoveryMenuModel
// above and the admin card as RecoveryMenuCard.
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

// Photo sessions have a class of their own where the other capture modes share VisitFactory; the
// sessions are the PhotoSessionModel objects registered next.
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
  // There is no expose call, so the engine keeps its default ownership and deletes the object when
  // it is destroyed; with expose, nobody would. QmlInstances is not read, so this singleton works
  // before the pointers are set.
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
    // The pointer is dereferenced here, so QmlInstances::settings must be set before an engine
    // first uses AnimationConfig; wrappers that go through expose can pass a null on, but this one
    // cannot. The engine owns the new object while the settings stay with the application, which
    // has to keep them alive as long as the engine.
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
  // Owned by the engine as with PhotoGeometry, so two engines have two separate meters.
  static MicLevelMeter* create(QQmlEngine*, QJSEngine*) { return new MicLevelMeter; }
};

// Stateless: each engine gets its own.
struct GuestbookPrepLayoutSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::GuestbookPrepLayout)
  QML_NAMED_ELEMENT(GuestbookPrepLayout)
  QML_SINGLETON

 public:
  // Needs no pointer from QmlInstances, so a screen test can use this singleton without a fixture
  // for it.
  static GuestbookPrepLayout* create(QQmlEngine*, QJSEngine*) { return new GuestbookPrepLayout; }
};

// Setting adminPanel does not set the models of the sections and cards. Each singleton below reads
// a pointer of its own, so a test has to fill the ones its screen uses.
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

// QML drops the Admin prefix and the Model ending from the cards: AdminLanguageCardModel becomes
// LanguageCard, and CoolingCard and ManualActionsCard follow the same rule.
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

struct CoolingCardSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminCoolingCardModel)
  QML_NAMED_ELEMENT(CoolingCard)
  QML_SINGLETON

 public:
  static AdminCoolingCardModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminCoolingCardModel*>(QmlInstances::expose(QmlInstances::coolingCard));
  }
};

struct ManualActionsCardSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminManualActionsCardModel)
  QML_NAMED_ELEMENT(ManualActionsCard)
  QML_SINGLETON

 public:
  static AdminManualActionsCardModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminManualActionsCardModel*>(QmlInstances::expose(QmlInstances::manualActionsCard));
  }
};

struct CameraSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminCameraSettingsModel)
  QML_NAMED_ELEMENT(CameraSettings)
  QML_SINGLETON

 public:
  static AdminCameraSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminCameraSettingsModel*>(QmlInstances::expose(QmlInstances::cameraSettings));
  }
};

struct HardwareControllerSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminHardwareControllerSettingsModel)
  QML_NAMED_ELEMENT(HardwareControllerSettings)
  QML_SINGLETON

 public:
  static AdminHardwareControllerSettingsModel* create(QQmlEngine*, QJSEngine*) {
    // Four things must agree when a wrapper is copied: the foreign class, the return type, the
    // cast target and the QmlInstances field. A field of another class would still compile,
    // because expose accepts any QObject* and static_cast does not check the object's real type.
    return static_cast<AdminHardwareControllerSettingsModel*>(QmlInstances::expose(QmlInstances::hardwareControllerSettings));
  }
};

struct LiveViewSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminLiveViewSettingsModel)
  QML_NAMED_ELEMENT(LiveViewSettings)
  QML_SINGLETON

 public:
  static AdminLiveViewSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminLiveViewSettingsModel*>(QmlInstances::expose(QmlInstances::liveViewSettings));
  }
};

struct ExternalMonitorSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminExternalMonitorSettingsModel)
  QML_NAMED_ELEMENT(ExternalMonitorSettings)
  QML_SINGLETON

 public:
  static AdminExternalMonitorSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminExternalMonitorSettingsModel*>(QmlInstances::expose(QmlInstances::externalMonitorSettings));
  }
};

struct EventSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminEventSettingsModel)
  QML_NAMED_ELEMENT(EventSettingsModel)
  QML_SINGLETON

 public:
  static AdminEventSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminEventSettingsModel*>(QmlInstances::expose(QmlInstances::eventSettings));
  }
};

// Cloud settings are two singletons over different classes, this one as CloudSettingsModel and the
// next as EventCloudSettingsModel, with the fields cloudSettings and eventCloudSettings. Both QML
// names keep the Model ending.
struct CloudSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminCloudSettingsModel)
  QML_NAMED_ELEMENT(CloudSettingsModel)
  QML_SINGLETON

 public:
  static AdminCloudSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminCloudSettingsModel*>(QmlInstances::expose(QmlInstances::cloudSettings));
  }
};

struct EventCloudSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminEventCloudSettingsModel)
  QML_NAMED_ELEMENT(EventCloudSettingsModel)
  QML_SINGLETON

 public:
  static AdminEventCloudSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminEventCloudSettingsModel*>(QmlInstances::expose(QmlInstances::eventCloudSettings));
  }
};

struct CaptureModesSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminCaptureModesSettingsModel)
  QML_NAMED_ELEMENT(CaptureModes)
  QML_SINGLETON

 public:
  static AdminCaptureModesSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminCaptureModesSettingsModel*>(QmlInstances::expose(QmlInstances::captureModes));
  }
};

// The import state a section hands out with each of its pictures.
struct AssetImportForeign {
  Q_GADGET
  QML_FOREIGN(lumora::AdminAssetImport)
  QML_ANONYMOUS
};

struct ShareSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminShareSettingsModel)
  QML_NAMED_ELEMENT(Share)
  QML_SINGLETON

 public:
  static AdminShareSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminShareSettingsModel*>(QmlInstances::expose(QmlInstances::share));
  }
};

struct LeadCaptureSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminLeadCaptureSettingsModel)
  QML_NAMED_ELEMENT(LeadCapture)
  QML_SINGLETON

 public:
  static AdminLeadCaptureSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminLeadCaptureSettingsModel*>(QmlInstances::expose(QmlInstances::leadCapture));
  }
};

// The code a section's masked field edits.
struct PinCodeEntryForeign {
  // Without a QML name, a field can work on the entry it is given, but a screen cannot make an
  // entry that belongs to no section.
  Q_GADGET
  QML_FOREIGN(lumora::AdminPinCodeEntry)
  QML_ANONYMOUS
};

// The home-screen section's model; the name Home belongs to the home screen's own.
struct HomeSectionSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminHomeSettingsModel)
  QML_NAMED_ELEMENT(HomeSection)
  QML_SINGLETON

 public:
  static AdminHomeSettingsModel* create(QQmlEngine*, QJSEngine*) {
    // Must read homeSection; QmlInstances::home points to a HomeController, which the cast would
    // wrongly treat as an AdminHomeSettingsModel.
    return static_cast<AdminHomeSettingsModel*>(QmlInstances::expose(QmlInstances::homeSection));
  }
};

struct RecoveryMenuCardSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminRecoveryMenuCardModel)
  QML_NAMED_ELEMENT(RecoveryMenuCard)
  QML_SINGLETON

 public:
  static AdminRecoveryMenuCardModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminRecoveryMenuCardModel*>(QmlInstances::expose(QmlInstances::recoveryMenuCard));
  }
};

// The listing of the touch file picker, shared by every control that imports a file.
struct FilePickerSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::FilePickerModel)
  QML_NAMED_ELEMENT(FilePicker)
  QML_SINGLETON

 public:
  // Its rows' thumbnails come from a provider of the engine that shows them.
  static FilePickerModel* create(QQmlEngine* engine, QJSEngine*) {
    // The id comes from a constant of FilePickerModel rather than a literal here, because an image
    // URL reaches its provider only when both use the same id.
    const QString provider = QString::fromLatin1(FilePickerModel::thumbnailProvider);
    // Providers are registered per engine, so sharing the model is not enough and each engine
    // needs this step. The engine takes ownership of the new FilePickerThumbnails. The check keeps
    // a provider already registered under this id, which another addImageProvider call would
    // replace.
    if (!engine->imageProvider(provider)) engine->addImageProvider(provider, new FilePickerThumbnails);
    // Returned only after the provider is in place, so a screen cannot read a row and ask for its
    // thumbnail too early.
    return static_cast<FilePickerModel*>(QmlInstances::expose(QmlInstances::filePicker));
  }
};

// The screensaver section's model; the name Screensaver belongs to the idle screen's own.
struct ScreensaverSectionSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminScreensaverSettingsModel)
  QML_NAMED_ELEMENT(ScreensaverSection)
  QML_SINGLETON

 public:
  static AdminScreensaverSettingsModel* create(QQmlEngine*, QJSEngine*) {
    // As with HomeSection, the field matters: screensaver holds the idle screen's
    // ScreensaverModel, a different class.
    return static_cast<AdminScreensaverSettingsModel*>(QmlInstances::expose(QmlInstances::screensaverSection));
  }
};

// The copy state of the screensaver section's media.
struct ScreensaverMediaImportForeign {
  Q_GADGET
  QML_FOREIGN(lumora::ScreensaverMediaImport)
  QML_ANONYMOUS
};

struct MonitoringSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminMonitoringSettingsModel)
  QML_NAMED_ELEMENT(MonitoringSettings)
  QML_SINGLETON

 public:
  static AdminMonitoringSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminMonitoringSettingsModel*>(QmlInstances::expose(QmlInstances::monitoringSettings));
  }
};

struct AccountSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminAccountSettingsModel)
  QML_NAMED_ELEMENT(AccountSettings)
  QML_SINGLETON

 public:
  static AdminAccountSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminAccountSettingsModel*>(QmlInstances::expose(QmlInstances::accountSettings));
  }
};

// One CopyValueService stands behind this name in every engine, so screens that use it share its
// state.
struct CopyValuesSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::CopyValueService)
  QML_NAMED_ELEMENT(CopyValues)
  QML_SINGLETON

 public:
  static CopyValueService* create(QQmlEngine*, QJSEngine*) {
    return static_cast<CopyValueService*>(QmlInstances::expose(QmlInstances::copyValues));
  }
};

// Owned by C++ like the other shared objects, so destroying the engine that showed the updater
// does not delete it.
struct UpdaterSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AppUpdater)
  QML_NAMED_ELEMENT(Updater)
  QML_SINGLETON

 public:
  static AppUpdater* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AppUpdater*>(QmlInstances::expose(QmlInstances::updater));
  }
};

struct DiagnosticsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminSystemDiagnosticSettingsModel)
  QML_NAMED_ELEMENT(Diagnostics)
  QML_SINGLETON

 public:
  static AdminSystemDiagnosticSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminSystemDiagnosticSettingsModel*>(QmlInstances::expose(QmlInstances::diagnostics));
  }
};

// The class has Admin in the middle of its name, but the QML name is still short, as for the other
// cards.
struct WatchdogCardSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::WatchdogAdminCardModel)
  QML_NAMED_ELEMENT(WatchdogCard)
  QML_SINGLETON

 public:
  static WatchdogAdminCardModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<WatchdogAdminCardModel*>(QmlInstances::expose(QmlInstances::watchdogCard));
  }
};

struct PrinterSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminPrinterSettingsModel)
  QML_NAMED_ELEMENT(PrinterSettings)
  QML_SINGLETON

 public:
  static AdminPrinterSettingsModel* create(QQmlEngine*, QJSEngine*) {
    return static_cast<AdminPrinterSettingsModel*>(QmlInstances::expose(QmlInstances::printerSettings));
  }
};

// This is the admin section for templates. The editor is a separate singleton, TemplateEditor,
// registered in EditorQmlTypes.h and backed by the templateEditor pointer.
struct TemplatesSettingsSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::AdminTemplatesSettingsModel)
  QML_NAMED_ELEMENT(TemplatesSettings)
  QML_SINGLETON

 public:
  static AdminTemplatesSettingsModel* create(QQmlEngine*, QJSEngine*) {
    // Another shared singleton in this style also needs a pointer and a forward declaration in
    // QmlInstances.h and its class's header included above, and the pointer must be set before the
    // first screen loads.
    return static_cast<AdminTemplatesSettingsModel*>(QmlInstances::expose(QmlInstances::templatesSettings));
  }
};

}  // namespace lumora
