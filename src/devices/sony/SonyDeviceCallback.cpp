#include "devices/sony/SonyDeviceCallback.h"

#include "core/Log.h"
#include "devices/sony/SonyWrapper.h"

namespace lumora {

SonyDeviceCallback::SonyDeviceCallback(QPointer<SonyWrapper> wrapper) : wrapper_(std::move(wrapper)) {}

void SonyDeviceCallback::onConnected(quint32) {
  logLine(QStringLiteral("✅ SONY SDK : Appareil connecté !"));
  SonyWrapper::tellDelegate(wrapper_, &SonyCameraDelegate::sonyCameraDidConnect);
}

void SonyDeviceCallback::onDisconnected(quint32 code) {
  logLine(QStringLiteral("❌ SONY SDK : Appareil déconnecté ! (Code: %1)").arg(code));
  SonyWrapper::tellDelegate(wrapper_, &SonyCameraDelegate::sonyCameraDidDisconnect);
}

}  // namespace lumora
