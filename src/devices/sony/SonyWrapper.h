#pragma once

#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "devices/sony/SonyCameraDelegate.h"
#include "platform/sony/SonySdk.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace lumora {

class SonyDeviceCallback;

// Four dotted decimal numbers from 0 to 255, the first in the most
// significant byte. Anything else is no address: a part that is not a
// number must not quietly become 0, nor 300 become 44.
std::optional<quint32> parseIPv4(const QString& text);

// The thin adapter between the Sony SDK and the booth: starts and stops the
// SDK, scans USB for a camera or reaches one by IPv4 address, and tells one
// delegate of the connections the camera confirmed and of disconnections.
// It transfers no image.
//
// Every SDK call runs on the serial queue "com.lumora.sonyQueue", so two scans
// or connects never overlap and the device callback is made only once. The
// delegate is set and called on the main thread.
class SonyWrapper : public QObject {
  Q_OBJECT

 public:
  SonyWrapper(sony::SonySdk& sdk, Scheduler& scheduler, QObject* parent = nullptr);
  ~SonyWrapper() override;

  // True when the SDK started. Blocks until the SDK has answered.
  bool initializeSDK();
  // Scans USB up to three times and connects to the first camera found.
  void detectCamera();
  // Connects over the network to the camera at a dotted IPv4 address.
  void connectToIP(const QString& address);
  // Only logs the order: no still comes from a Sony camera.
  void takePhoto();
  // Disconnects and shuts the SDK down. Blocks until done.
  void terminateSDK();

  SonyCameraDelegate* delegate() const { return delegate_; }
  void setDelegate(SonyCameraDelegate* delegate) { delegate_ = delegate; }

  // From any thread: the delegate hears of `event` on the main thread, if the
  // adapter still has one by then.
  static void tellDelegate(QPointer<SonyWrapper> wrapper, void (SonyCameraDelegate::*event)());

  // The queue of every SDK call.
  SerialQueue& sdkQueue() { return queue_; }

 private:
  // sdk queue
  void scan(int attempt);
  void connectCamera(sony::ObjectRef camera, const QString& refusedLine, const QString& acceptedLine);
  void shutDown();
  // Runs `task` on the sdk queue after `delay`, unless the adapter is gone by then.
  void afterOnQueue(Scheduler::Duration delay, std::function<void()> task);

  sony::SonySdk& sdk_;
  Scheduler& scheduler_;
  // Made on the main thread before the queue runs, so the queue only copies it.
  QPointer<SonyWrapper> self_;
  SonyCameraDelegate* delegate_ = nullptr;  // main thread

  // sdk queue only
  bool running_ = false;
  sony::DeviceHandle deviceHandle_ = 0;
  std::unique_ptr<SonyDeviceCallback> deviceCallback_;

  // Last member: it drains before the state its tasks use goes away.
  SerialQueue queue_{QStringLiteral("com.lumora.sonyQueue")};
};

}  // namespace lumora
