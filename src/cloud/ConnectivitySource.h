#pragma once

#include <QObject>

#include <memory>

class QNetworkInformation;

namespace lumora {

// The machine's network path as the upload queue sees it: each update says
// whether the path is usable. Tests drive it by hand; the booth follows the
// system's connectivity backend with it.
class ConnectivitySource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Follows `network`'s reachability; without a backend (no NetworkManager,
  // as on CI machines) it never reports anything.
  static std::unique_ptr<ConnectivitySource> following(QNetworkInformation* network);

  // One path update: `usable` or not. Every update is reported, changed or not.
  void report(bool usable) { emit pathUpdated(usable); }
  // Reports the followed network's state now, as the first update; nothing
  // for a source driven by hand.
  void reportCurrent();

 signals:
  void pathUpdated(bool usable);

 private:
  QNetworkInformation* network_ = nullptr;
};

}  // namespace lumora
