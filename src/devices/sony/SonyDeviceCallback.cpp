/*
 * Turns the SDK's connect and disconnect events into a log line, written on the calling thread,
 * and a delegate call that tellDelegate posts to the main thread, so neither event touches the
 * adapter's queue-owned state.
 */
#include "devices/sony/SonyDeviceCallback.h"

#include "core/Log.h"
#include "devices/sony/SonyWrapper.h"

namespace lumora {

SonyDeviceCallback::SonyDeviceCallback(QPointer<SonyWrapper> wrapper, bool simulated)
    : wrapper_(std::move(wrapper)), simulated_(simulated) {}

void SonyDeviceCallback::onConnected(quint32) {
  logLine(simulated_ ? QStringLiteral("🧪 Sony simulé : boîtier de démonstration prêt")
                     : QStringLiteral("✅ SONY SDK : Appareil connecté !"));
  SonyWrapper::tellDelegate(wrapper_, &SonyCameraDelegate::sonyCameraDidConnect);
}

void SonyDeviceCallback::onDisconnected(quint32 code) {
  logLine(QStringLiteral("❌ SONY SDK : Appareil déconnecté ! (Code: %1)").arg(code));
  SonyWrapper::tellDelegate(wrapper_, &SonyCameraDelegate::sonyCameraDidDisconnect);
}

}  // namespace lumora
