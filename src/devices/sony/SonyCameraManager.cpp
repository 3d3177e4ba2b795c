/*
 * Passes the booth's requests to SonyWrapper and publishes whether a camera is connected and
 * whether a photo is being taken. Detection and connection requests wait 0.5 s in the scheduler
 * and need an initialised SDK; their outcome comes back through the two delegate methods. A photo
 * needs a confirmed connection and is ordered at once.
 */
#include "devices/sony/SonyCameraManager.h"

#include "core/Log.h"
#include "core/SerialQueue.h"
#include "core/SharedInstances.h"
#include "devices/sony/SonyWrapper.h"
#include "platform/sony/SimulatedSonySdk.h"

#include <QPointer>

namespace lumora {

using namespace std::chrono_literals;

namespace {
constexpr SonyCameraManager::Duration kRequestDelay = 500ms;
constexpr SonyCameraManager::Duration kShutterTime = 1500ms;
}  // namespace

SonyCameraManager& SonyCameraManager::shared() {
  // Built in this order because each object takes a reference to the one before; the wrapper must
  // outlive the manager, whose destructor still calls it.
  static sony::SimulatedSonySdk& body = SharedInstances::keep(std::make_unique<sony::SimulatedSonySdk>());
  static SonyWrapper& wrapper =
      SharedInstances::keep(std::unique_ptr<SonyWrapper>(new SonyWrapper(body, Scheduler::shared())));
  static SonyCameraManager& manager =
      SharedInstances::keep(std::unique_ptr<SonyCameraManager>(new SonyCameraManager(wrapper, Scheduler::shared())));
  return manager;
}

SonyCameraManager::SonyCameraManager(SonyWrapper& wrapper, Scheduler& scheduler, QObject* parent)
    : QObject(parent), wrapper_(wrapper), scheduler_(scheduler) {
  // Set before the SDK starts, so that a connection announced from then on finds its listener.
  wrapper_.setDelegate(this);
  if (!wrapper_.initializeSDK()) return;
  isInitialized_ = true;
  detectCamera();
}

SonyCameraManager::~SonyCameraManager() {
  // The delegate is cleared first, so that shutting down the SDK cannot call back into a manager
  // being destroyed.
  wrapper_.setDelegate(nullptr);
  wrapper_.terminateSDK();
}

void SonyCameraManager::detectCamera() {
  if (!isInitialized_) return;
  after(kRequestDelay, [this] { wrapper_.detectCamera(); });
}

void SonyCameraManager::connectToIP(const QString& address) {
  if (!isInitialized_) return;
  logLine(QStringLiteral("🔗 SONY MANAGER : Envoi de l'IP %1 au moteur SonyWrapper").arg(address));
  after(kRequestDelay, [this, address] { wrapper_.connectToIP(address); });
}

void SonyCameraManager::takePhoto() {
  if (!cameraConnected_) {
    logLine(QStringLiteral("❌ Impossible de prendre la photo : Appareil Sony non connecté."));
    return;
  }
  // The number keeps an older shot from ending a newer one's flag. With shots at 0 s and 1 s, the
  // first timer fires at 1.5 s, finds a newer order and does nothing; the flag falls at 2.5 s.
  const quint64 order = ++shutterOrder_;
  SerialQueue::toMain([self = QPointer(this), order] {
    if (self && self->shutterOrder_ == order) self->setIsTakingPhoto(true);
  });
  wrapper_.takePhoto();
  after(kShutterTime, [this, order] {
    if (shutterOrder_ == order) setIsTakingPhoto(false);
  });
}

void SonyCameraManager::sonyCameraDidConnect() {
  setCameraConnected(true);
}

void SonyCameraManager::sonyCameraDidDisconnect() {
  setCameraConnected(false);
}

void SonyCameraManager::after(Duration delay, std::function<void()> task) {
  // Tasks capture the bare this pointer, so they run only if the manager still exists when the
  // delay ends.
  scheduler_.after(delay, [self = QPointer(this), task = std::move(task)] {
    if (self) task();
  });
}

void SonyCameraManager::setCameraConnected(bool connected) {
  if (cameraConnected_ == connected) return;
  cameraConnected_ = connected;
  emit cameraConnectedChanged();
}

void SonyCameraManager::setIsTakingPhoto(bool taking) {
  if (isTakingPhoto_ == taking) return;
  isTakingPhoto_ = taking;
  emit isTakingPhotoChanged();
}

}  // namespace lumora

#include "moc_SonyCameraManager.cpp"
