#pragma once

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace lumora {

class AdminLanguageCardModel;
class AdminPanelModel;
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
  static inline RootController* root = nullptr;
  static inline AppRouter* router = nullptr;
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
  static inline VisitFactory* videoMessages = nullptr;
  static inline VisitFactory* videoGuestbooks = nullptr;
  static inline HomeController* home = nullptr;
  static inline PhotoSessions* photoSessions = nullptr;
  static inline VisitFactory* gifAnimations = nullptr;
  static inline VisitFactory* boomerangs = nullptr;
  static inline RecoveryManager* recovery = nullptr;
  static inline AdminPanelModel* adminPanel = nullptr;
  static inline AdminLanguageCardModel* languageCard = nullptr;

  // Hands `object` to QML without giving QML its ownership.
  static QObject* expose(QObject* object);
};

}  // namespace lumora
