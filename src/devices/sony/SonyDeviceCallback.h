#pragma once

#include "platform/sony/SonySdk.h"

#include <QPointer>

namespace lumora {

class SonyWrapper;

// Receives the SDK's device events on the SDK's threads. A confirmed
// connection and a disconnection are logged there and handed to the
// adapter's delegate on the main thread; every other event is ignored.
class SonyDeviceCallback final : public sony::DeviceCallback {
 public:
  // A simulated body's connection is logged as the stand-in it is.
  SonyDeviceCallback(QPointer<SonyWrapper> wrapper, bool simulated);

  void onConnected(quint32 connectionVersion) override;
  void onDisconnected(quint32 code) override;
  void onWarning(quint32) override {}
  void onError(quint32) override {}

 private:
  QPointer<SonyWrapper> wrapper_;
  bool simulated_;
};

}  // namespace lumora
