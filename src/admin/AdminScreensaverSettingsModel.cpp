/*
 * Feeds the screensaver section with choices, texts and visibility flags read from the active
 * event, and filters what its controls write back. write() checks a value against its key before
 * handing it to AppSettings; the resulting activeEventChanged comes back as configChanged, so
 * bound properties refresh from the stored value. Media take another path: the chosen file is
 * imported first, and its setting changes only once the import reports a path.
 */
#include "admin/AdminScreensaverSettingsModel.h"

#include "admin/AdminSettingField.h"
#include "core/Localization.h"

#include <QFileInfo>

#include <cmath>

namespace lumora {

namespace {

using Kind = AdminSettingField::Kind;

constexpr AdminSettingField fields[] = {
    {"screensaverEnabled", Kind::toggle},
    {"screensaverCanonMirrorDown", Kind::toggle},
    {"slideshowIncludeVideo", Kind::toggle},
    {"screensaverPlaceholderEnabled", Kind::toggle},
    {"screensaverBrandingEnabled", Kind::toggle},
    {"screensaverOverlayEnabled", Kind::toggle},
    {"screensaverTimeout", Kind::count, 10, 300, 10},
    {"slideshowInterval", Kind::measure, 2, 20, 1},
    {"screensaverBrandingInterval", Kind::measure, 15, 300, 5},
    {"screensaverBrandingDuration", Kind::measure, 3, 60, 1},
};

// The setting each medium's picker fills.
QString EventConfig::* mediaSetting(const QString& use) {
  // A pointer to member lets chooseMedia() and clearMedia() serve the three media with one code
  // path. An unknown use gives null, which both must test before using it.
  if (use == QLatin1String("custom")) return &EventConfig::customScreensaverPath;
  if (use == QLatin1String("placeholder")) return &EventConfig::screensaverPlaceholderPath;
  if (use == QLatin1String("branding")) return &EventConfig::screensaverBrandingPath;
  return nullptr;
}

// Lists an enum's choices in the order of its table. Each value is the raw string that write()
// expects back, so the picker and isRawValueOf() rest on the same entries.
template <typename Enum>
QVariantList choicesOf() {
  QVariantList choices;
  for (const auto& [value, raw] : EnumTable<Enum>::entries)
    choices.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(raw)}, {QStringLiteral("text"), title(value)}});
  return choices;
}

template <typename Enum>
bool isRawValueOf(const QVariant& value) {
  // The type is tested first because toString() would also convert numbers and other types. The
  // match is exact, including case.
  if (value.typeId() != QMetaType::QString) return false;
  for (const auto& entry : EnumTable<Enum>::entries)
    if (value.toString() == QLatin1String(entry.second)) return true;
  return false;
}

}  // namespace

AdminScreensaverSettingsModel::AdminScreensaverSettingsModel(AppSettings& settings, QString picturesFolder,
                                                             QObject* parent)
    : QObject(parent), settings_(settings), picturesFolder_(std::move(picturesFolder)) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminScreensaverSettingsModel::configChanged);
}

QVariantList AdminScreensaverSettingsModel::modes() const { return choicesOf<ScreensaverMode>(); }

QVariantList AdminScreensaverSettingsModel::transitions() const { return choicesOf<ScreensaverTransition>(); }

bool AdminScreensaverSettingsModel::mirrorRowShown() const {
  const EventConfig& config = settings_.activeEvent().config;
  // Both conditions are needed: the row stays hidden while the screensaver is off, even with a
  // Canon as the photo source.
  return config.screensaverEnabled && config.photoSource == QLatin1String("canon");
}

bool AdminScreensaverSettingsModel::slideshowShown() const {
  return settings_.activeEvent().config.screensaverMode == ScreensaverMode::slideshow;
}

QString AdminScreensaverSettingsModel::wholeSeconds(double seconds) {
  // Must come before the cast, since converting NaN or infinity to an integer is undefined. Finite
  // values are cut toward zero: 7.9 gives 7.
  if (!std::isfinite(seconds)) return QStringLiteral("—");
  return QString::number(static_cast<qlonglong>(std::trunc(seconds)));
}

QString AdminScreensaverSettingsModel::slideshowIntervalText() const {
  return wholeSeconds(settings_.activeEvent().config.slideshowInterval) + u's';
}

QString AdminScreensaverSettingsModel::brandingIntervalText() const {
  return Lumora::tr("toutes les %1s").arg(wholeSeconds(settings_.activeEvent().config.screensaverBrandingInterval));
}

QString AdminScreensaverSettingsModel::brandingDurationText() const {
  return Lumora::tr("pendant %1s").arg(wholeSeconds(settings_.activeEvent().config.screensaverBrandingDuration));
}

void AdminScreensaverSettingsModel::open() { mediaImport_.clearMessage(); }

bool AdminScreensaverSettingsModel::write(const QString& key, const QVariant& value) {
  // The two enums and the free text have no range or step, so they are handled before the table
  // lookup. False means either that the value was refused here or that setConfigValue returned
  // false.
  if (key == QLatin1String("screensaverMode"))
    return isRawValueOf<ScreensaverMode>(value) && settings_.setConfigValue(key, value);
  if (key == QLatin1String("slideshowTransition"))
    return isRawValueOf<ScreensaverTransition>(value) && settings_.setConfigValue(key, value);
  if (key == QLatin1String("screensaverOverlayText"))
    return value.typeId() == QMetaType::QString && settings_.setConfigValue(key, value);
  const AdminSettingField* field = findSettingField(fields, key);
  if (!field) return false;
  const std::optional<QVariant> stored = field->normalized(value);
  return stored && settings_.setConfigValue(key, *stored);
}

void AdminScreensaverSettingsModel::chooseMedia(const QString& use, const QUrl& file) {
  const auto setting = mediaSetting(use);
  // Empty for a URL that is not a local file, which ends the call before importUse_ changes.
  const QString sourcePath = file.toLocalFile();
  if (!setting || sourcePath.isEmpty()) return;
  // Set before the import starts, so that its message already belongs to the right picker.
  if (importUse_ != use) {
    importUse_ = use;
    emit importUseChanged();
  }
  const BoothEvent& event = settings_.activeEvent();
  const QString folder = ScreensaverMediaImport::folderFor(picturesFolder_, event.safeFolderName(), use);
  // Copied, because the active event may be another one by the time the import answers. The
  // callback captures the settings and not this model, so the settings must outlive the import.
  const QString eventID = event.id;
  AppSettings& settings = settings_;
  mediaImport_.importFile(sourcePath, folder, event.config.*setting,
                          [&settings, eventID, setting](const ScreensaverMediaImport::Result& result) {
                            // The copy belongs to the event it was chosen for.
                            if (result.path.isEmpty() || settings.activeEventID() != eventID) return;
                            // The member pointer chosen at the start is used again here, so a
                            // later chooseMedia() for another use cannot redirect this result.
                            settings.updateActiveEvent([&](BoothEvent& e) { e.config.*setting = result.path; });
                          });
}

void AdminScreensaverSettingsModel::clearMedia(const QString& use) {
  if (const auto setting = mediaSetting(use))
    settings_.updateActiveEvent([&](BoothEvent& event) { (event.config.*setting).clear(); });
}

QString AdminScreensaverSettingsModel::fileName(const QString& path) { return QFileInfo(path).fileName(); }

bool AdminScreensaverSettingsModel::fileExists(const QString& path) {
  // A folder at the path does not count as a file.
  return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace lumora

#include "moc_AdminScreensaverSettingsModel.cpp"
