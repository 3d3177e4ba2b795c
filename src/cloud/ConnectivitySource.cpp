#include "cloud/ConnectivitySource.h"

#include <QNetworkInformation>

namespace lumora {

namespace {

// A local network is a usable path too; an unknown state keeps the optimistic
// start, so only a known disconnection counts as unusable.
bool usable(QNetworkInformation::Reachability reachability) {
  return reachability != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace

std::unique_ptr<ConnectivitySource> ConnectivitySource::following(QNetworkInformation* network) {
  auto source = std::make_unique<ConnectivitySource>();
  if (!network) return source;
  ConnectivitySource* raw = source.get();
  raw->network_ = network;
  connect(network, &QNetworkInformation::reachabilityChanged, raw,
          [raw](QNetworkInformation::Reachability reachability) { raw->report(usable(reachability)); });
  return source;
}

void ConnectivitySource::reportCurrent() {
  if (network_) report(usable(network_->reachability()));
}

}  // namespace lumora

#include "moc_ConnectivitySource.cpp"
