/*
 * Feeds the capture modes section from the active event's config and writes the operator's changes
 * back to it. The model keeps no copy of those settings: texts and flags are worked out when read,
 * and one signal from the settings tells the view to read them again. Writes pass through a table
 * of known keys, while the microphone has its own path because choosing one also starts or stops
 * its metering. open() lists the devices and begins metering, leave() ends it, and the levels that
 * arrive in between move the gauge.
 */
#include "admin/AdminCaptureModesSettingsModel.h"

#include "admin/AdminSettingField.h"
#include "core/Localization.h"
#include "settings/KeyboardLayout.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

using Kind = AdminSettingField::Kind;

// write() looks keys up here, so a setting missing from this table is refused. The first two
// numbers of an entry are the lowest and highest value it may take, as in 3 to 60 for
// videoDuration.
constexpr AdminSettingField fields[] = {
    {"isPhotoEnabled", Kind::toggle},
    {"isGifEnabled", Kind::toggle},
    {"isBoomerangEnabled", Kind::toggle},
    {"isVideoEnabled", Kind::toggle},
    {"islivredorEnabled", Kind::toggle},
    {"isGalleryEnabled", Kind::toggle},
    {"enableAnimatedGallery", Kind::toggle},
    {"enableScreenFlash", Kind::toggle},
    {"isLiveViewBlackAndWhite", Kind::toggle},
    {"isCaptureBlackAndWhite", Kind::toggle},
    {"enablePreCaptureFilterSelection", Kind::toggle},
    {"dockPortraitMode", Kind::toggle},
    {"firstPhotoCountdown", Kind::count, 1, 15},
    {"nextPhotoCountdown", Kind::count, 1, 10},
    {"livredorCountdown", Kind::count, 1, 15},
    {"boomerangDuration", Kind::count, 1, 10},
    {"videoDuration", Kind::count, 3, 60},
    {"dockButtonSize", Kind::measure, 60, 160, 1},
    {"gifInterval", Kind::measure, 0.1, 1.5, 0.1},
};

}  // namespace

AdminCaptureModesSettingsModel::AdminCaptureModesSettingsModel(AppSettings& settings, CaptureModesMicrophone microphone,
                                                               QObject* parent)
    : QObject(parent), settings_(settings), microphone_(std::move(microphone)) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminCaptureModesSettingsModel::configChanged);
  // The mute entry is there from construction on. open() takes it back with first(), which needs a
  // list that is not empty.
  microphones_ = {QVariantMap{{QStringLiteral("value"), QString()}, {QStringLiteral("text"), Lumora::tr("Aucun (Muet)")}}};
}

QVariantList AdminCaptureModesSettingsModel::keyboardLayouts() const {
  QVariantList layouts;
  for (const auto& [layout, raw] : EnumTable<KeyboardLayout>::entries)
    layouts.append(QVariantMap{{QStringLiteral("value"), QString::fromUtf8(raw)}, {QStringLiteral("text"), localized(raw)}});
  return layouts;
}

bool AdminCaptureModesSettingsModel::filterChoiceDisabled() const {
  return settings_.activeEvent().config.isCaptureBlackAndWhite;
}

QString AdminCaptureModesSettingsModel::filterCaption() const {
  return filterChoiceDisabled()
             ? Lumora::tr("Indisponible : Le mode Glamour (Noir & Blanc forcé) est activé.")
             : Lumora::tr("Les filtres interactifs se choisissent AVANT pour les animations et APRÈS pour la Photo simple.");
}

QString AdminCaptureModesSettingsModel::dockSizeText() const {
  // The cast drops the fraction, so 92.7 reads "92 px".
  return QStringLiteral("%1 px").arg(static_cast<int>(settings_.activeEvent().config.dockButtonSize));
}

QString AdminCaptureModesSettingsModel::gifIntervalText() const {
  return QStringLiteral("%1 s").arg(settings_.activeEvent().config.gifInterval, 0, 'f', 1);
}

QString AdminCaptureModesSettingsModel::gifFormatText() const {
  return settings_.activeEvent().config.isPortrait ? Lumora::tr("Portrait Vertical") : Lumora::tr("Paysage Horizontal");
}

double AdminCaptureModesSettingsModel::gaugeFractionFor(float decibels) {
  // NaN compares false with everything: it would pass through the clamp, and setAudioLevel() would
  // then see a change at each call.
  if (std::isnan(decibels)) return 0;
  // Maps −50..0 dB onto 0..1: −25 dB gives 25 / 50 = 0.5, while −60 dB gives −0.2, which is raised
  // to 0.
  return std::clamp((static_cast<double>(decibels) + 50) / 50, 0.0, 1.0);
}

void AdminCaptureModesSettingsModel::setAudioLevel(float decibels) {
  const double fraction = gaugeFractionFor(decibels);
  // Levels outside the range all land on 0 or 1, so a long silence below −50 dB emits nothing
  // after the first reading.
  if (fraction == gaugeFraction_) return;
  gaugeFraction_ = fraction;
  emit gaugeFractionChanged();
}

void AdminCaptureModesSettingsModel::open() {
  // Starts again from the mute entry alone, so opening the section twice replaces the devices
  // instead of listing them twice.
  QVariantList listed{microphones_.first()};
  for (const AudioDeviceRecord& device : microphone_.devices())
    listed.append(QVariantMap{{QStringLiteral("value"), device.id}, {QStringLiteral("text"), device.description}});
  microphones_ = listed;
  emit microphonesChanged();
  const QString stored = settings_.activeEvent().config.audioInputDeviceID;
  // The stored ID is metered without checking that it is among the devices just listed.
  if (!stored.isEmpty()) microphone_.startMetering(stored);
}

void AdminCaptureModesSettingsModel::leave() { microphone_.stop(); }

void AdminCaptureModesSettingsModel::chooseMicrophone(const QString& deviceID) {
  settings_.setConfigValue(QStringLiteral("audioInputDeviceID"), deviceID);
  if (deviceID.isEmpty())
    microphone_.stop();
  else
    microphone_.startMetering(deviceID);
}

bool AdminCaptureModesSettingsModel::write(const QString& key, const QVariant& value) {
  if (key == QLatin1String("keyboardLayout")) {
    // The layout is a text, not a switch or a number, so it is checked here against the raw names
    // in the enum's table. The match is exact, including upper and lower case.
    for (const auto& [layout, raw] : EnumTable<KeyboardLayout>::entries)
      if (value.toString() == QString::fromUtf8(raw)) return settings_.setConfigValue(key, value.toString());
    return false;
  }
  const AdminSettingField* field = findSettingField(fields, key);
  if (!field) return false;
  // A value that cannot be normalized comes back empty; write() then returns false and the
  // settings stay untouched.
  const std::optional<QVariant> stored = field->normalized(value);
  return stored && settings_.setConfigValue(key, *stored);
}

}  // namespace lumora

#include "moc_AdminCaptureModesSettingsModel.cpp"
