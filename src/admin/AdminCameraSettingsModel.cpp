/*
 * Backs the camera page of the admin panel: choice of photo source, device and exposure, camera
 * status and a test shot. Choices are written to the active event or the user defaults, and the
 * camera managers hold the live state. Changes from all of these are funnelled into one changed()
 * signal, after which bindings read the getters again. Most decisions branch on photoSource(),
 * where a value that is neither Canon nor Sony takes the webcam path. Webcam test shots are
 * tracked here with a busy flag and a request number, while the Canon and Sony managers track
 * their own.
 */
#include "admin/AdminCameraSettingsModel.h"

#include "core/Localization.h"
#include "devices/canon/CanonSetting.h"
#include "devices/sony/SonyWrapper.h"

#include <QBuffer>
#include <QPointer>

#include <array>

namespace lumora {

namespace {

const QString canonSource = QStringLiteral("canon");
const QString sonySource = QStringLiteral("sony");
const QString webcamSource = QStringLiteral("webcam");

QVariantMap option(const QString& value, const QString& text) {
  return {{QStringLiteral("value"), value}, {QStringLiteral("text"), text}};
}

// One exposure setting: its caption, the table of values to offer, the property code sent to the
// camera and the getter of the current value. The pointers are called at each read, so a row holds
// no camera state.
struct ExposureControl {
  const char* caption;
  const QList<CanonSetting>& (*table)();
  quint32 property;
  QString (CanonCameraManager::*current)() const;
};

// A row's position is the index chooseExposure takes, and exposureControls lists the rows in this
// same order. Captions are only marked for translation here; Lumora::tr translates them when they
// are read.
const std::array<ExposureControl, 4> exposureTable{{
    {QT_TRANSLATE_NOOP("Lumora", "ISO"), &CanonSettingMapper::isoValues, 0x402, &CanonCameraManager::currentISO},
    {QT_TRANSLATE_NOOP("Lumora", "Vitesse (Shutter)"), &CanonSettingMapper::tvValues, 0x406,
     &CanonCameraManager::currentTv},
    {QT_TRANSLATE_NOOP("Lumora", "Ouverture (Focal)"), &CanonSettingMapper::avValues, 0x405,
     &CanonCameraManager::currentAv},
    {QT_TRANSLATE_NOOP("Lumora", "Balance des Blancs"), &CanonSettingMapper::wbValues, 0x106,
     &CanonCameraManager::currentWB},
}};

// The result is shown at most 400 points high: twice that keeps it sharp on a dense screen.
QString imageUrl(const QImage& image) {
  // A 6000 x 4000 photo is encoded at 1200 x 800, while one 800 pixels high or less keeps its
  // size. A null image gives an empty string.
  if (image.isNull()) return {};
  const QImage shown = image.height() > 800 ? image.scaledToHeight(800, Qt::SmoothTransformation) : image;
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  shown.save(&buffer, "JPEG", 85);
  return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
}

}  // namespace

AdminCameraSettingsModel::AdminCameraSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(collaborators), knownWebcamID_(config().photoWebcamID) {
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminCameraSettingsModel::onActiveEventChanged);
  // The defaults announce every key, so only the three this page shows are passed on.
  connect(&c_.defaults.notifier(), &UserDefaultsNotifier::valueChanged, this, [this](const QString& key) {
    if (key == selectedCanonIDKey || key == selectedSonyIDKey || key == sonyCameraIPKey) emit changed();
  });
  // The loop needs all these signals to have the same signature, since the list deduces a single
  // pointer type.
  for (auto signal : {&CanonCameraManager::cameraConnectedChanged, &CanonCameraManager::isTakingPhotoChanged,
                      &CanonCameraManager::lastCapturedPhotoChanged, &CanonCameraManager::currentISOChanged,
                      &CanonCameraManager::currentTvChanged, &CanonCameraManager::currentAvChanged,
                      &CanonCameraManager::currentWBChanged})
    connect(&c_.canon, signal, this, &AdminCameraSettingsModel::changed);
  connect(&c_.sony, &SonyCameraManager::cameraConnectedChanged, this, &AdminCameraSettingsModel::changed);
  connect(&c_.sony, &SonyCameraManager::isTakingPhotoChanged, this, &AdminCameraSettingsModel::changed);
  connect(&c_.webcam, &LiveViewManager::availableDevicesChanged, this, &AdminCameraSettingsModel::changed);
  connect(&c_.webcam, &LiveViewManager::isSessionRunningChanged, this, &AdminCameraSettingsModel::changed);
}

QVariantList AdminCameraSettingsModel::sourceOptions() const {
  return {option(canonSource, Lumora::tr("Canon DSLR (Haute Résolution) - Recommandé")),
          option(sonySource, Lumora::tr("Sony Alpha / FX (Haute Résolution)")),
          option(webcamSource, Lumora::tr("Webcam (intégrée, USB, Elgato, etc.)"))};
}

// An unknown stored source gives an empty string, unlike the status getters, which treat it as the
// webcam.
QString AdminCameraSettingsModel::sourceBlock() const {
  const QString source = photoSource();
  return source == canonSource || source == sonySource || source == webcamSource ? source : QString();
}

QVariantList AdminCameraSettingsModel::canonOptions() const {
  if (c_.canon.cameraConnected())
    return {option(QStringLiteral("canon_usb_default"), Lumora::tr("Appareil Canon détecté (PTP USB)"))};
  return {option({}, Lumora::tr("Aucun Canon détecté"))};
}

QVariantList AdminCameraSettingsModel::sonyOptions() const {
  if (c_.sony.cameraConnected()) return {option(QStringLiteral("sony_connected"), Lumora::tr("Sony Alpha connecté"))};
  return {option({}, Lumora::tr("Aucun Sony détecté"))};
}

QString AdminCameraSettingsModel::sonyButtonTitle() const {
  return usesFixedIP() ? Lumora::tr("Connecter l'IP") : Lumora::tr("Scanner le réseau");
}

QVariantList AdminCameraSettingsModel::webcamOptions() const {
  const QList<video::VideoDevice> devices = c_.webcam.availableDevices();
  if (devices.isEmpty()) return {option({}, Lumora::tr("Aucune webcam détectée"))};
  QVariantList options;
  for (const video::VideoDevice& device : devices) options << option(device.uniqueID, device.localizedName);
  return options;
}

QVariantList AdminCameraSettingsModel::exposureControls() const {
  QVariantList controls;
  for (const ExposureControl& control : exposureTable) {
    QVariantList options;
    // The label serves as value and text alike, because chooseExposure finds the camera's code by
    // label.
    for (const CanonSetting& row : control.table()) options << option(row.label, row.label);
    controls << QVariantMap{{QStringLiteral("caption"), Lumora::tr(control.caption)},
                            {QStringLiteral("options"), options},
                            {QStringLiteral("current"), (c_.canon.*control.current)()}};
  }
  return controls;
}

bool AdminCameraSettingsModel::ready() const {
  const QString source = photoSource();
  if (source == canonSource) return c_.canon.cameraConnected();
  if (source == sonySource) return c_.sony.cameraConnected();
  return c_.webcam.isSessionRunning();
}

QString AdminCameraSettingsModel::statusText() const {
  const QString source = photoSource();
  if (source == canonSource) return ready() ? Lumora::tr("Canon Prêt") : Lumora::tr("Aucun Canon");
  if (source == sonySource) return ready() ? Lumora::tr("Sony Prêt") : Lumora::tr("Aucun Sony");
  return ready() ? Lumora::tr("Webcam Active") : Lumora::tr("En attente");
}

bool AdminCameraSettingsModel::statusRestartsWebcam() const {
  return photoSource() != canonSource && photoSource() != sonySource;
}

bool AdminCameraSettingsModel::testBusy() const {
  const QString source = photoSource();
  if (source == sonySource) return c_.sony.isTakingPhoto();
  if (source == canonSource) return c_.canon.isTakingPhoto();
  return webcamBusy_;
}

// The chosen source must have its camera connected, or its webcam session running, before the busy
// checks are reached.
bool AdminCameraSettingsModel::testEnabled() const {
  const QString source = photoSource();
  if (source == canonSource && !c_.canon.cameraConnected()) return false;
  if (source == sonySource && !c_.sony.cameraConnected()) return false;
  if (source == webcamSource && !c_.webcam.isSessionRunning()) return false;
  // One shot at a time, whichever camera takes it.
  return !c_.canon.isTakingPhoto() && !c_.sony.isTakingPhoto() && !webcamBusy_;
}

QImage AdminCameraSettingsModel::resultPhoto() const {
  // While a shot is under way the earlier result is withheld, so it can't be taken for the new
  // one.
  if (testBusy()) return {};
  const QString source = photoSource();
  if (source == sonySource) return c_.sony.lastCapturedPhoto();
  if (source == canonSource) return c_.canon.lastCapturedPhoto();
  return webcamPhoto_;
}

QString AdminCameraSettingsModel::resultImage() const {
  const QImage photo = resultPhoto();
  // Read at every change of any camera's state: the same photo is encoded once.
  if (photo.cacheKey() != shownPhotoKey_) {
    // Copies of a QImage share its cacheKey and another image has another key, so comparing keys
    // spares comparing pixels.
    shownPhotoKey_ = photo.cacheKey();
    shownPhotoUrl_ = imageUrl(photo);
  }
  return shownPhotoUrl_;
}

QString AdminCameraSettingsModel::resultSize() const {
  const QImage photo = resultPhoto();
  if (photo.isNull()) return {};
  return Lumora::tr("Taille : %1 x %2 pixels").arg(photo.width()).arg(photo.height());
}

// onActiveEventChanged restarts the preview only between appear() and disappear(). Taking the
// current webcam as known keeps the first event change after opening from looking like a new
// choice of webcam.
void AdminCameraSettingsModel::appear() {
  shown_ = true;
  knownWebcamID_ = photoWebcamID();
  setMessage({});
}

void AdminCameraSettingsModel::disappear() {
  shown_ = false;
}

void AdminCameraSettingsModel::onActiveEventChanged() {
  const QString webcamID = photoWebcamID();
  const bool webcamChanged = webcamID != knownWebcamID_;
  // Recorded even while the page is hidden, and before the preview starts. If the id goes from "a"
  // to "b" while hidden, a later change to some other setting compares "b" with "b" and leaves the
  // preview alone.
  knownWebcamID_ = webcamID;
  if (webcamChanged && shown_ && sourceBlock() == webcamSource) c_.webcam.startPreview(webcamID, true);
  emit changed();
}

void AdminCameraSettingsModel::choosePhotoSource(const QString& source) {
  // Only the three offered sources can be stored; anything else is ignored.
  if (source != canonSource && source != sonySource && source != webcamSource) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoSource = source; });
}

void AdminCameraSettingsModel::chooseCanon(const QString& id) {
  // No signal is emitted here: the constructor's listener on the defaults turns the change of this
  // key into changed().
  c_.defaults.setValue(selectedCanonIDKey, id);
}

void AdminCameraSettingsModel::chooseSony(const QString& id) {
  c_.defaults.setValue(selectedSonyIDKey, id);
}

void AdminCameraSettingsModel::chooseWebcam(const QString& id) {
  // Choosing the current webcam again must not update the event.
  if (id == photoWebcamID()) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoWebcamID = id; });
}

void AdminCameraSettingsModel::setUsesFixedIP(bool on) {
  setMessage({});
  // Turning the fixed address on stores a placeholder, which connectSony treats as no address
  // until submitSonyIP stores a real one. Turning it off clears the key.
  c_.defaults.setValue(sonyCameraIPKey, on ? sonyIPPlaceholder : QString());
}

void AdminCameraSettingsModel::submitSonyIP(const QString& text) {
  const QString address = text.trimmed();
  // Empty text is accepted and clears the stored address. Text that is not an IPv4 address is
  // refused with a message, and the stored value stays.
  if (!address.isEmpty() && !parseIPv4(address)) {
    setMessage(Lumora::tr("Adresse IP invalide : saisissez quatre nombres de 0 à 255 séparés par des points."));
    return;
  }
  setMessage({});
  c_.defaults.setValue(sonyCameraIPKey, address);
}

void AdminCameraSettingsModel::connectSony() {
  const QString address = sonyCameraIP();
  // With no address, or only the placeholder, the camera is searched for instead.
  if (!address.isEmpty() && address != sonyIPPlaceholder)
    c_.sony.connectToIP(address);
  else
    c_.sony.detectCamera();
}

void AdminCameraSettingsModel::detectCanon() {
  c_.canon.detectCamera();
}

void AdminCameraSettingsModel::detectSony() {
  c_.sony.detectCamera();
}

void AdminCameraSettingsModel::restartWebcam() {
  // Without a webcam chosen for photos, the config's selectedCameraID is used.
  const QString id = photoWebcamID().isEmpty() ? config().selectedCameraID : photoWebcamID();
  c_.webcam.startPreview(id, true);
}

void AdminCameraSettingsModel::chooseExposure(int control, const QString& label) {
  if (control < 0 || control >= int(exposureTable.size())) return;
  const ExposureControl& row = exposureTable[size_t(control)];
  // A label missing from the row's table yields no code, and nothing is sent to the camera.
  if (const std::optional<quint32> code = CanonSettingMapper::hex(label, row.table()))
    c_.canon.setSetting(row.property, *code);
}

void AdminCameraSettingsModel::takeTestPhoto() {
  // Checked again here, so a call that comes while a shot is running or the camera is away does
  // nothing.
  if (!testEnabled()) return;
  const QString source = photoSource();
  if (source == canonSource) {
    c_.canon.takePhoto();
    return;
  }
  if (source == sonySource) {
    c_.sony.takePhoto();
    return;
  }
  // The flag is raised and announced before the capture is requested, so even an answer given at
  // once finds it set and clears it. The request number travels with the callback to match the
  // answer to its shot.
  webcamBusy_ = true;
  const quint64 request = ++webcamRequest_;
  emit changed();
  QPointer<AdminCameraSettingsModel> self(this);
  c_.webcam.captureSinglePhoto([self, request](const QImage& photo) {
    if (self) self->webcamStillArrived(request, photo);
  });
}

void AdminCameraSettingsModel::webcamStillArrived(quint64 request, const QImage& photo) {
  // Only the answer to the latest request counts: with the counter at 4, a still for request 3
  // changes neither the photo nor the busy flag.
  if (request != webcamRequest_) return;
  // No still: the previous result shows again.
  if (!photo.isNull()) webcamPhoto_ = photo;
  webcamBusy_ = false;
  emit changed();
}

// Canon and Sony look for their camera again; any other source restarts the webcam preview, in
// step with statusRestartsWebcam().
void AdminCameraSettingsModel::statusAction() {
  const QString source = photoSource();
  if (source == canonSource)
    detectCanon();
  else if (source == sonySource)
    detectSony();
  else
    restartWebcam();
}

void AdminCameraSettingsModel::setMessage(const QString& message) {
  // An unchanged message emits nothing, which spares every binding on the shared changed() signal
  // a needless read.
  if (message == message_) return;
  message_ = message;
  emit changed();
}

}  // namespace lumora

#include "moc_AdminCameraSettingsModel.cpp"
