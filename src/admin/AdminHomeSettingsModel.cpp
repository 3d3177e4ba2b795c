/*
 * Edits the home and lock screen settings of the active event through string keys, with one table
 * mapping each picture key to its config field. Reading, importing and clearing a picture all go
 * through that table, so they agree on which keys exist. An import first passes a content check
 * here, then runs in import_, which hands the copied file's path to a callback that fills the
 * field. The message shown is this class's own refusal if there is one, otherwise the one from
 * import_.
 */
#include "admin/AdminHomeSettingsModel.h"

#include "core/Localization.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora {
namespace {

// Must stay above assetSlots: globals in one file are initialised in order, and the table copies
// this string.
const QString lockscreenLogoKey = QStringLiteral("lockscreenLogoPath");

// One picture setting. The member pointer lets the same code reach whichever EventConfig field the
// key stands for.
struct AssetSlot {
  QString key;
  QString EventConfig::*member;  // null for the lock screen's logo, which lives in its own block
  bool takesVideo;
};

const std::array<AssetSlot, 10> assetSlots{{
    {QStringLiteral("homeBackgroundPath"), &EventConfig::homeBackgroundPath, true},
    {lockscreenLogoKey, nullptr, false},
    {QStringLiteral("homeLogoPath"), &EventConfig::homeLogoPath, false},
    {QStringLiteral("homeOverlayPath"), &EventConfig::homeOverlayPath, true},
    {QStringLiteral("btnPhotoPath"), &EventConfig::btnPhotoPath, false},
    {QStringLiteral("btnGifPath"), &EventConfig::btnGifPath, false},
    {QStringLiteral("btnBoomerangPath"), &EventConfig::btnBoomerangPath, false},
    {QStringLiteral("btnVideoPath"), &EventConfig::btnVideoPath, false},
    {QStringLiteral("btnLivredorPath"), &EventConfig::btnLivredorPath, false},
    {QStringLiteral("btnGalleryPath"), &EventConfig::btnGalleryPath, false},
}};

// The result points into the constant table, so it stays valid for the whole run; importAsset's
// callback relies on this. Null means an unknown key.
const AssetSlot* findSlot(const QString& key) {
  for (const AssetSlot& slot : assetSlots) {
    if (slot.key == key) return &slot;
  }
  return nullptr;
}

// Works on a const config for reading and on a mutable one for writing, and returns a reference to
// the field itself, so assigning to the result changes the config.
template <typename Config>
auto& assetField(Config& config, const AssetSlot& slot) {
  return slot.member ? config.*(slot.member) : config.lockscreen.logoPath;
}

// Read from the content: a video or a renamed text file is no picture.
bool holdsImage(const QString& path) {
  QImageReader reader(path);
  // Without this, the reader would let the file's extension guide its choice of format.
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}

}  // namespace

// The two lambdas give lockCode_ its way to read and write the lock screen's code. Message changes
// from import_ are passed on because importMessage() falls back to its text.
AdminHomeSettingsModel::AdminHomeSettingsModel(AppSettings& settings, QString picturesFolder,
                                               AssetImportStep importStep, QObject* parent)
    : QObject(parent), settings_(settings), picturesFolder_(std::move(picturesFolder)),
      import_(settings, std::move(importStep)),
      lockCode_(settings, [](const EventConfig& config) { return config.lockscreen.pinCode; },
                [](EventConfig& config, const QString& code) { config.lockscreen.pinCode = code; }) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminHomeSettingsModel::configChanged);
  connect(&import_, &AdminAssetImport::messageChanged, this, &AdminHomeSettingsModel::importMessageChanged);
}

QString AdminHomeSettingsModel::assetFolder(const QString& picturesFolder) {
  return QDir(picturesFolder).filePath(QStringLiteral("LumoraApp/HomeAssets"));
}

QVariantMap AdminHomeSettingsModel::assets() const {
  const EventConfig& config = settings_.activeEvent().config;
  QVariantMap shown;
  for (const AssetSlot& slot : assetSlots) {
    const QString& path = assetField(config, slot);
    // A path whose file is gone keeps its "path" but gets exists false and an empty url, so the
    // page can tell a missing file from an unset one. A folder does not count as a file.
    const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
    shown.insert(slot.key, QVariantMap{{QStringLiteral("path"), path},
                                       {QStringLiteral("exists"), exists},
                                       {QStringLiteral("url"), exists ? QUrl::fromLocalFile(path) : QUrl()}});
  }
  return shown;
}

void AdminHomeSettingsModel::open() {
  import_.clearMessage();
  setRefusal({}, {});
  lockCode_.reset();
}

bool AdminHomeSettingsModel::write(const QString& key, const QVariant& value) {
  // Switches need a real bool: a number or the text "true" is refused with false.
  const bool isSwitch = value.typeId() == QMetaType::Bool;
  if (key == QLatin1String("showLiveViewOnHome") && isSwitch) {
    settings_.updateActiveEvent([&](BoothEvent& event) { event.config.showLiveViewOnHome = value.toBool(); });
    return true;
  }
  if (key == QLatin1String("lockscreenIsLocked") && isSwitch) {
    settings_.updateActiveEvent([&](BoothEvent& event) { event.config.lockscreen.isLocked = value.toBool(); });
    return true;
  }
  if (key == QLatin1String("lockscreenMessage") && value.typeId() == QMetaType::QString) {
    settings_.updateActiveEvent([&](BoothEvent& event) { event.config.lockscreen.message = value.toString(); });
    return true;
  }
  bool isNumber = false;
  const double size = value.toDouble(&isNumber);
  // A bool also converts to a number, hence the isSwitch test, and NaN would pass through the
  // clamp unchanged.
  if (key == QLatin1String("homeButtonSize") && isNumber && !isSwitch && std::isfinite(size)) {
    // Rounds to the nearest ten, then limits: 234 gives 230, 235 gives 240, 999 gives 400.
    const double stepped = std::clamp(std::round(size / 10.0) * 10.0, 100.0, 400.0);
    settings_.updateActiveEvent([&](BoothEvent& event) { event.config.homeButtonSize = stepped; });
    return true;
  }
  return false;
}

void AdminHomeSettingsModel::importAsset(const QString& key, const QUrl& file) {
  const AssetSlot* slot = findSlot(key);
  // One import at a time, so importKey_ keeps naming the setting that the running import is for.
  if (!slot || import_.isImporting()) return;
  const QString source = file.toLocalFile();
  // Only an existing file is judged here; a path that leads to no file goes on to import_.
  if (!slot->takesVideo && QFileInfo(source).isFile() && !holdsImage(source)) {
    setRefusal(key, Lumora::tr("Ce fichier n'est pas une image."));
    return;
  }
  // Comes before the run, so that any message from import_ is shown under this key and not hidden
  // by an older refusal.
  setRefusal(key, {});
  import_.run(file, assetFolder(picturesFolder_),
              [slot](EventConfig& config, const QString& path) { assetField(config, *slot) = path; });
}

void AdminHomeSettingsModel::clearAsset(const QString& key) {
  const AssetSlot* slot = findSlot(key);
  if (!slot) return;
  settings_.updateActiveEvent([&](BoothEvent& event) { assetField(event.config, *slot).clear(); });
}

void AdminHomeSettingsModel::setRefusal(const QString& key, const QString& message) {
  // Stays silent when nothing changed, so repeated calls do not make the page reread the message.
  if (key == importKey_ && message == refusal_) return;
  importKey_ = key;
  refusal_ = message;
  emit importMessageChanged();
}

}  // namespace lumora

#include "moc_AdminHomeSettingsModel.cpp"
