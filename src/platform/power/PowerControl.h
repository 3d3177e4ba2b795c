#pragma once

namespace lumora::power {

// Switches the computer itself off or restarts it. Each call returns once the
// system has answered the request; false when it refused or could not be asked.
class PowerControl {
 public:
  virtual ~PowerControl() = default;
  virtual bool powerOff() = 0;
  virtual bool reboot() = 0;
};

}  // namespace lumora::power
