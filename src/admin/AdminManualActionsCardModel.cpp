/*
 * Carries out the maintenance tiles and the relaunch, reboot and power-off actions by handing each
 * to a device, a service or the notification centre, and reports through the feedback signal.
 * runTile dispatches on the same key strings that tiles() lists, so a renamed key has to change in
 * both. The camera-power tiles depend on one stored flag, read afresh both when listing and when
 * running, and their orders also need a live serial link. Where an action answers with success or
 * failure, as opening the folder or rebooting does, only the failure produces a message.
 */
#include "admin/AdminManualActionsCardModel.h"

#include "core/Localization.h"
#include "devices/canon/CameraNotifications.h"
#include "photo/EventFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QVariantMap>

namespace lumora {

namespace {

// The title is source text that QT_TRANSLATE_NOOP merely marks for extraction; tiles() translates
// it while building the list. The key, icon and tint are read as Latin-1, so text outside that
// range belongs in the title only.
struct Tile {
  const char* key;
  const char* title;
  const char* icon;
  const char* tint;
  bool needsArduino;
};

// The grid's order.
constexpr Tile kTiles[] = {
    {"openMirror", QT_TRANSLATE_NOOP("Lumora", "Ouvrir Miroir"), "eye.fill", "blue", false},
    {"forceCooling", QT_TRANSLATE_NOOP("Lumora", "Forcer Refroid."), "snowflake", "cyan", false},
    {"reconnectCamera", QT_TRANSLATE_NOOP("Lumora", "Reconnect. Cam"), "arrow.triangle.2.circlepath", "orange", false},
    {"restartLiveView", QT_TRANSLATE_NOOP("Lumora", "Relancer LiveView"), "play.display", "orange", false},
    {"forceCloud", QT_TRANSLATE_NOOP("Lumora", "Forcer Cloud"), "arrow.triangle.2.circlepath.icloud.fill", "orange",
     false},
    {"openFolder", QT_TRANSLATE_NOOP("Lumora", "Dossier Photos"), "folder.fill", "orange", false},
    {"cameraOn", QT_TRANSLATE_NOOP("Lumora", "Allumer APN"), "camera.fill", "green", true},
    {"cameraOff", QT_TRANSLATE_NOOP("Lumora", "Éteindre APN"), "camera", "grey", true},
    {"cameraReboot", QT_TRANSLATE_NOOP("Lumora", "Reboot APN"), "arrow.triangle.2.circlepath.camera.fill", "orange",
     true},
};

}  // namespace

AdminManualActionsCardModel::AdminManualActionsCardModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  // The notifier announces every changed key by name. Only this flag decides which tiles exist, so
  // the others must not make the grid rebuild.
  connect(&c_.defaults.notifier(), &UserDefaultsNotifier::valueChanged, this, [this](const QString& key) {
    if (key == enableArduinoPowerKey) emit tilesChanged();
  });
}

bool AdminManualActionsCardModel::usesArduino() const {
  return c_.defaults.boolValue(enableArduinoPowerKey);
}

// Both halves are needed: the controller has to report a connection and also hold a serial manager
// to send through.
bool AdminManualActionsCardModel::hasLink() const {
  return c_.arduino.isConnected() && c_.arduino.serialManager();
}

QVariantList AdminManualActionsCardModel::tiles() const {
  QVariantList tiles;
  const bool arduino = usesArduino();
  for (const Tile& tile : kTiles) {
    // Skipping keeps the table's order for the rest: nine tiles with the flag on, the first six
    // with it off.
    if (tile.needsArduino && !arduino) continue;
    tiles << QVariantMap{{QStringLiteral("key"), QString::fromLatin1(tile.key)},
                         {QStringLiteral("title"), Lumora::tr(tile.title)},
                         {QStringLiteral("icon"), QString::fromLatin1(tile.icon)},
                         {QStringLiteral("tint"), QString::fromLatin1(tile.tint)}};
  }
  return tiles;
}

// The events root and the folder name are joined with nothing between them, so a separator there
// has to come from eventsRoot itself.
QString AdminManualActionsCardModel::eventFolder() const {
  return QDir(c_.picturesFolder).filePath(EventFolders::eventsRoot + c_.settings.activeEvent().safeFolderName());
}

// An unknown key does nothing and says nothing. For the mirror, live view and cloud tiles the
// message follows the request at once, so it confirms the sending and not the result.
void AdminManualActionsCardModel::runTile(const QString& key) {
  if (key == u"openMirror") {
    c_.notifications.post(CameraNotification::cameraShouldWake);
    emit feedback(Lumora::tr("👁️ Commande d'ouverture du miroir (Canon) envoyée."));
  } else if (key == u"forceCooling") {
    forceCooling();
  } else if (key == u"reconnectCamera") {
    reconnectCamera();
    emit feedback(Lumora::tr("🔄 Recherche d'appareils lancée."));
  } else if (key == u"restartLiveView") {
    c_.notifications.post(CameraNotification::liveViewShouldRestart);
    emit feedback(Lumora::tr("📺 Relance du Live View en cours..."));
  } else if (key == u"forceCloud") {
    c_.retryFailedUploads();
    emit feedback(Lumora::tr("☁️ Synchronisation forcée."));
  } else if (key == u"openFolder") {
    openEventFolder();
  } else if (usesArduino() && key == u"cameraOn") {
    // The flag is tested again with the key: a tap on a grid drawn before the flag was cleared
    // matches no branch and is dropped silently.
    powerCamera(&ArduinoController::turnOn, Lumora::tr("🟢 APN Allumé."));
  } else if (usesArduino() && key == u"cameraOff") {
    powerCamera(&ArduinoController::turnOff, Lumora::tr("⚫ APN Éteint."));
  } else if (usesArduino() && key == u"cameraReboot") {
    powerCamera(&ArduinoController::restart, Lumora::tr("🔄 Redémarrage APN lancé (3s)."));
  }
}

void AdminManualActionsCardModel::forceCooling() {
  // The texts below spell out five minutes themselves, so a new value for coolingMinutes needs new
  // messages and translations as well.
  switch (c_.pauses.requestPause(coolingMinutes)) {
    case SystemPauseManager::PauseRequest::started:
      emit feedback(Lumora::tr("❄️ Mode refroidissement de 5 minutes activé."));
      break;
    case SystemPauseManager::PauseRequest::keptForAdminExit:
      emit feedback(Lumora::tr("❄️ Refroidissement de 5 minutes demandé : il démarrera à la fermeture du panneau admin."));
      break;
    case SystemPauseManager::PauseRequest::refused:
      emit feedback(Lumora::tr("⚠️ Le refroidissement n'a pas pu démarrer : une pause se termine en ce moment."));
      break;
  }
}

// Any source other than "canon" or "sony", an empty one included, is handled as a webcam.
void AdminManualActionsCardModel::reconnectCamera() {
  const EventConfig& config = c_.settings.activeEvent().config;
  if (config.photoSource == u"canon")
    c_.services.detectCanonCamera();
  else if (config.photoSource == u"sony")
    c_.services.detectSonyCamera();
  else
    c_.services.startWebcamPreview(config.photoWebcamID, true);
}

void AdminManualActionsCardModel::openEventFolder() {
  const QString folder = eventFolder();
  // A folder that cannot be made is still asked for: the file browser says why.
  QDir().mkpath(folder);
  // fromLocalFile is needed because a bare Windows path such as C:/Photos would parse as a URL
  // whose scheme is "c".
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
    emit feedback(Lumora::tr("⚠️ Le dossier n'a pas pu être ouvert : %1").arg(folder));
}

// Taking the order as a member pointer lets the three power commands share one link check. The
// order returns nothing, so the done message means it was handed to the controller, not that the
// camera obeyed.
void AdminManualActionsCardModel::powerCamera(void (ArduinoController::*order)(), const QString& done) {
  if (!hasLink()) {
    emit feedback(Lumora::tr("⚠️ Aucune liaison avec l'Arduino : la commande n'a pas été envoyée."));
    return;
  }
  (c_.arduino.*order)();
  emit feedback(done);
}

void AdminManualActionsCardModel::restartApplication() {
  if (!relaunch(c_.relaunch))
    emit feedback(Lumora::tr("⚠️ La nouvelle instance n'a pas pu démarrer : l'application continue."));
}

void AdminManualActionsCardModel::rebootSystem() {
  if (!c_.computer.reboot()) emit feedback(Lumora::tr("⚠️ Le système a refusé de redémarrer l'ordinateur."));
}

void AdminManualActionsCardModel::shutDownSystem() {
  if (!c_.computer.powerOff()) emit feedback(Lumora::tr("⚠️ Le système a refusé d'éteindre l'ordinateur."));
}

}  // namespace lumora

#include "moc_AdminManualActionsCardModel.cpp"
