/*
 * Drives the Sony SDK from one serial queue: scans and connects are posted to it, while start and
 * stop block on it, and the running flag, device handle and callback are touched only there. A USB
 * scan or a typed address yields a camera reference, which connectCamera turns into the single
 * open handle. A scan's pauses leave the queue, pass through the main thread's scheduler and come
 * back. initializeSDK has to succeed first, since scans and connects return at once while running_
 * is false.
 */
#include "devices/sony/SonyWrapper.h"

#include "core/Log.h"
#include "devices/sony/SonyDeviceCallback.h"

#include <optional>

namespace lumora {

using namespace sony;
using namespace std::chrono_literals;

namespace {

// The scan's log lines spell out 3 attempts, 5 seconds and a 1 s pause as text, so a change to
// these values needs a change there too.
constexpr int kScanAttempts = 3;
constexpr quint8 kScanSeconds = 5;
constexpr Scheduler::Duration kScanPause = 1s;

void logLoad(Transport transport, SonySdk& sdk) {
  const bool usb = transport == Transport::usb;
  QString error;
  if (!sdk.loadTransport(transport, &error))
    logLine((usb ? QStringLiteral("🛑 ERREUR FATALE CHARGEMENT USB : %1")
                 : QStringLiteral("🛑 ERREUR FATALE CHARGEMENT IP : %1"))
                .arg(error));
  else if (sdk.isSimulated())
    logLine(usb ? QStringLiteral("🧪 Sony simulé : transport USB de démonstration prêt")
                : QStringLiteral("🧪 Sony simulé : transport IP de démonstration prêt"));
  else
    logLine(usb ? QStringLiteral("✅ PLUGIN USB CHARGÉ ET ACCEPTÉ PAR L'ORDINATEUR !")
                : QStringLiteral("✅ PLUGIN IP CHARGÉ ET ACCEPTÉ PAR L'ORDINATEUR !"));
}

}  // namespace

std::optional<quint32> parseIPv4(const QString& text) {
  // Empty parts are kept by the split, so "1..2.3" counts four parts and is refused by the check
  // for an empty one.
  const QStringList parts = text.split(QLatin1Char('.'));
  if (parts.size() != 4) return std::nullopt;
  quint32 address = 0;
  for (const QString& part : parts) {
    if (part.isEmpty() || part.size() > 3) return std::nullopt;
    // Only ASCII digits pass, so a sign or a space is refused before toUInt sees it. With at most
    // three digits the value cannot exceed 999, and "010" reads as ten.
    for (const QChar c : part)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const uint value = part.toUInt();
    if (value > 255) return std::nullopt;
    address = (address << 8) | value;
  }
  return address;
}

SonyWrapper::SonyWrapper(SonySdk& sdk, Scheduler& scheduler, QObject* parent)
    : QObject(parent), sdk_(sdk), scheduler_(scheduler), self_(this) {}

SonyWrapper::~SonyWrapper() {
  // Waits behind the tasks already queued, so a scan under way ends before the SDK is released.
  // After terminateSDK there is nothing left to shut down.
  queue_.sync([this] {
    if (running_) shutDown();
  });
}

bool SonyWrapper::initializeSDK() {
  bool started = false;
  queue_.sync([&] {
    // A failed transport does not stop the SDK: the other one may still serve.
    logLoad(Transport::usb, sdk_);
    logLoad(Transport::ip, sdk_);
    started = sdk_.init(0);
    if (started) {
      // The top three bytes are printed and the lowest is left out: 0x01020300 reads 1.2.3.
      const quint32 version = sdk_.sdkVersion();
      logLine(QStringLiteral("🚀 SONY SDK : Moteur initialisé avec succès ! Version : %1.%2.%3")
                  .arg((version >> 24) & 0xFF)
                  .arg((version >> 16) & 0xFF)
                  .arg((version >> 8) & 0xFF));
    } else {
      logLine(QStringLiteral("💥 SONY SDK : Échec de l'initialisation"));
    }
    // Opens the way for scans and connects; after a failed start they keep returning early.
    running_ = started;
  });
  return started;
}

void SonyWrapper::detectCamera() {
  logLine(QStringLiteral("🔍 SONY SDK : Lancement du SUPER SCANNER (3 tentatives)..."));
  queue_.async([this] { scan(1); });
}

// A fruitless attempt schedules the next one instead of sleeping, so a connect or a shutdown can
// run on the queue during the pause. Attempts 1 and 2 lead to another scan, attempt 3 to the final
// log line, also after a pause.
void SonyWrapper::scan(int attempt) {
  if (!running_) return;
  logLine(QStringLiteral("📡 SONY SDK : Tentative de scan #%1 (Pendant 5 secondes)...").arg(attempt));
  ObjectRef list = kNoRef;
  const CrError error = sdk_.enumCameraObjects(&list, kScanSeconds);
  if (error == result::ok && list != kNoRef && sdk_.cameraCount(list) > 0) {
    // The entry lives only as long as the list: it is used for this connect and forgotten.
    const ObjectRef camera = sdk_.cameraAt(list, 0);
    const QString model = QString::fromUtf8(sdk_.modelName(camera));
    logLine(sdk_.isSimulated()
                ? QStringLiteral("🧪 Sony simulé : boîtier de démonstration %1, demande de connexion...").arg(model)
                : QStringLiteral("🎉 SONY SDK : TROUVÉ ! Modèle: %1. Demande de connexion en cours...").arg(model));
    // A refusal ends the scan as well: the return below is reached whatever connectCamera's
    // outcome, and no further attempt follows.
    connectCamera(camera,
                  QStringLiteral("❌ SONY SDK : L'appareil a refusé la connexion (Code: %1). Avez-vous accepté le "
                                 "jumelage sur l'écran ?"),
                  sdk_.isSimulated() ? QStringLiteral("🧪 Sony simulé : le boîtier de démonstration accepte la connexion")
                                     : QStringLiteral("✅ SONY SDK : CONNEXION ACCEPTÉE PAR L'APPAREIL !"));
    sdk_.releaseCameraList(list);
    return;
  }
  if (list != kNoRef) sdk_.releaseCameraList(list);
  logLine(QStringLiteral("⚠️ SONY SDK : Scan #%1 terminé, rien trouvé. Pause 1s...").arg(attempt));
  afterOnQueue(kScanPause, [this, attempt] {
    // The SDK may have been shut down during the pause.
    if (!running_) return;
    if (attempt < kScanAttempts)
      scan(attempt + 1);
    else
      logLine(QStringLiteral("🛑 SONY SDK : Échec définitif du scan."));
  });
}

void SonyWrapper::connectToIP(const QString& address) {
  logLine(QStringLiteral("🔍 SONY SDK : Tentative de connexion directe à l'IP : %1").arg(address));
  queue_.async([this, address] {
    if (!running_) return;
    const std::optional<quint32> ipv4 = parseIPv4(address);
    if (!ipv4) {
      logLine(QStringLiteral("🛑 SONY SDK : Adresse IP invalide : %1").arg(address));
      return;
    }
    ObjectRef camera = kNoRef;
    const CrError error = sdk_.createEthernetCameraInfo(&camera, kEthernetCameraModel, *ipv4, MacAddress{}, 0);
    if (error != result::ok || camera == kNoRef) {
      // A reference handed back along with an error still has to be released.
      if (camera != kNoRef) sdk_.releaseCameraInfo(camera);
      logLine(QStringLiteral("🛑 SONY SDK : Échec de création des infos caméra IP (Erreur: %1)").arg(error));
      return;
    }
    connectCamera(camera, QStringLiteral("❌ SONY SDK : Refus de connexion IP (Erreur: %1)"),
                  sdk_.isSimulated() ? QStringLiteral("🧪 Sony simulé : connexion IP de démonstration établie")
                                     : QStringLiteral("✅ SONY SDK : Connexion IP réussie !"));
    // The camera info belongs to this task and is released whether or not the connect was
    // accepted; only the device handle is kept.
    sdk_.releaseCameraInfo(camera);
  });
}

// An ok result only stores the handle and logs. The delegate hears of the connection later, from
// the callback's onConnected.
void SonyWrapper::connectCamera(ObjectRef camera, const QString& refusedLine, const QString& acceptedLine) {
  if (!deviceCallback_) deviceCallback_ = std::make_unique<SonyDeviceCallback>(self_, sdk_.isSimulated());
  // One connection at a time: the old one is closed before its handle is
  // replaced, and the delegate no longer counts on it.
  if (deviceHandle_ != 0) {
    // The handle is zeroed before the new attempt, so a refused switch leaves no connection at
    // all, not the old one.
    sdk_.disconnect(std::exchange(deviceHandle_, 0));
    tellDelegate(self_, &SonyCameraDelegate::sonyCameraDidDisconnect);
  }
  DeviceHandle handle = 0;
  const CrError error = sdk_.connect(camera, deviceCallback_.get(), &handle, OpenMode::remote, ReconnectSetting::on);
  if (error != result::ok) {
    logLine(refusedLine.arg(error));
    return;
  }
  deviceHandle_ = handle;
  logLine(acceptedLine);
}

void SonyWrapper::takePhoto() {
  logLine(QStringLiteral("📸 SONY SDK : Ordre de prise de vue reçu"));
}

void SonyWrapper::terminateSDK() {
  // The delegate is told nothing by shutDown itself, even when a connection was open.
  queue_.sync([this] { shutDown(); });
  logLine(QStringLiteral("🛑 SONY SDK : Moteur éteint"));
}

// Closes the connection, drops the callback and only then releases the SDK. A second run finds a
// zero handle and a false flag and skips both SDK calls.
void SonyWrapper::shutDown() {
  if (deviceHandle_ != 0) sdk_.disconnect(std::exchange(deviceHandle_, 0));
  // The SDK calls the callback no more once the connection is closed.
  deviceCallback_.reset();
  if (running_) sdk_.release();
  running_ = false;
}

// The adapter is checked twice on the main thread, because it can go away before the first hop
// arrives or while the delay runs. The task holds a bare pointer to it and relies on these checks.
void SonyWrapper::afterOnQueue(Scheduler::Duration delay, std::function<void()> task) {
  // The scheduler belongs to the main thread.
  SerialQueue::toMain([self = self_, delay, task = std::move(task)]() mutable {
    if (!self) return;
    self->scheduler_.after(delay, [self, task = std::move(task)]() mutable {
      if (self) self->queue_.async(std::move(task));
    });
  });
}

void SonyWrapper::tellDelegate(QPointer<SonyWrapper> wrapper, void (SonyCameraDelegate::*event)()) {
  SerialQueue::toMain([wrapper = std::move(wrapper), event] {
    if (wrapper && wrapper->delegate_) (wrapper->delegate_->*event)();
  });
}

}  // namespace lumora

#include "moc_SonyWrapper.cpp"
