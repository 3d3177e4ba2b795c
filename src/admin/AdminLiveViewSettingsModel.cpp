/*
 * Connects the live-view settings of the active event to the two camera sources, the Canon manager
 * and the webcam manager. Setters write the event; a camera change is then picked up in
 * onActiveEventChanged, which restarts the webcam preview only while the page is shown. appear()
 * and disappear() keep that shown state, so the page has to call both.
 */
#include "admin/AdminLiveViewSettingsModel.h"

#include "core/Localization.h"

#include <algorithm>
#include <cmath>

namespace lumora {

AdminLiveViewSettingsModel::AdminLiveViewSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(collaborators), knownCameraID_(config().selectedCameraID) {
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminLiveViewSettingsModel::onActiveEventChanged);
  connect(&c_.canon, &CanonCameraManager::isEvfRunningChanged, this, &AdminLiveViewSettingsModel::changed);
  connect(&c_.webcam, &LiveViewManager::availableDevicesChanged, this, &AdminLiveViewSettingsModel::changed);
}

QVariantList AdminLiveViewSettingsModel::deviceOptions() const {
  const QList<video::VideoDevice> devices = c_.webcam.availableDevices();
  // An empty list still gives one row, with an empty value, so the page has a text to show.
  if (devices.isEmpty())
    return {QVariantMap{{QStringLiteral("value"), QString()},
                        {QStringLiteral("text"), Lumora::tr("Aucune caméra détectée")}}};
  QVariantList options;
  for (const video::VideoDevice& device : devices)
    options << QVariantMap{{QStringLiteral("value"), device.uniqueID}, {QStringLiteral("text"), device.localizedName}};
  return options;
}

QString AdminLiveViewSettingsModel::preview() const {
  // The Canon feed wins whenever its setting is on, even if webcams are present.
  if (canonEvfEnabled()) return QStringLiteral("canon");
  if (!c_.webcam.availableDevices().isEmpty()) return QStringLiteral("device");
  return QStringLiteral("none");
}

QString AdminLiveViewSettingsModel::zoomText() const {
  // Any stored value shows as it is, even one another writer put outside the slider's range.
  return QString::asprintf("%.2fx", liveViewZoom());
}

void AdminLiveViewSettingsModel::appear() {
  shown_ = true;
  knownCameraID_ = selectedCameraID();
  refresh();
}

void AdminLiveViewSettingsModel::disappear() { shown_ = false; }

void AdminLiveViewSettingsModel::refresh() { c_.webcam.checkPermissionAndStart(selectedCameraID()); }

void AdminLiveViewSettingsModel::onActiveEventChanged() {
  const QString id = selectedCameraID();
  const bool cameraChanged = id != knownCameraID_;
  // Remembered even while the page is hidden, so a change made then does not restart the preview
  // later; appear() starts the camera stored at that time.
  knownCameraID_ = id;
  if (cameraChanged && shown_) c_.webcam.startPreview(id, false);
  emit changed();
}

void AdminLiveViewSettingsModel::setCanonEvfEnabled(bool enabled) {
  // An unchanged value must not reach the camera again.
  if (enabled == canonEvfEnabled()) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.canonEvfEnabled = enabled; });
  c_.canon.applyEvfSetting(enabled);
}

void AdminLiveViewSettingsModel::chooseCamera(const QString& id) {
  // Nothing is started here: writing the id triggers onActiveEventChanged, which does it.
  if (id == selectedCameraID()) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.selectedCameraID = id; });
}

void AdminLiveViewSettingsModel::startPreview() { c_.webcam.startPreview(selectedCameraID(), true); }

void AdminLiveViewSettingsModel::stopPreview() { c_.webcam.stopPreview(); }

void AdminLiveViewSettingsModel::setLiveViewZoom(double zoom) {
  // NaN would pass through the clamp and end up in the stored config.
  if (!std::isfinite(zoom)) return;
  // Limits first, then rounds to hundredths, the precision zoomText() shows: 1.237 becomes 1.24 if
  // the range allows it.
  const double stepped = std::round(std::clamp(zoom, minimumZoom, maximumZoom) * 100) / 100;
  // Small slider moves within the same hundredth do not rewrite the event.
  if (stepped == liveViewZoom()) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.liveViewZoom = stepped; });
}

void AdminLiveViewSettingsModel::setIsPortrait(bool on) {
  // Like the setters below, it only writes the event; the page hears of it through
  // onActiveEventChanged.
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.isPortrait = on; });
}

void AdminLiveViewSettingsModel::setIsCameraInverted(bool on) {
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.isCameraInverted = on; });
}

void AdminLiveViewSettingsModel::setIsMirrorEffectEnabled(bool on) {
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.isMirrorEffectEnabled = on; });
}

void AdminLiveViewSettingsModel::setLiveViewFillScreen(bool on) {
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.liveViewFillScreen = on; });
}

}  // namespace lumora

#include "moc_AdminLiveViewSettingsModel.cpp"
