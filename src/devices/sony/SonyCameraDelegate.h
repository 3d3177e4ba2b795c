#pragma once

namespace lumora {

// Hears, on the main thread, of the connections a Sony camera confirmed and
// of its disconnections. Nothing else reaches it: failures are only logged.
class SonyCameraDelegate {
 public:
  virtual void sonyCameraDidConnect() = 0;
  virtual void sonyCameraDidDisconnect() = 0;

 protected:
  ~SonyCameraDelegate() = default;
};

}  // namespace lumora
