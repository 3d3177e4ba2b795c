#pragma once

#include "platform/power/PowerControl.h"

#include <QDBusConnection>

namespace lumora::power {

// Asks systemd-logind's login manager on the given bus (the system bus on the
// booth) to power off or reboot. The calls are not interactive: polkit grants
// them to the active local session, and a kiosk has nobody to answer a prompt.
class LogindPowerControl final : public PowerControl {
 public:
  explicit LogindPowerControl(QDBusConnection bus) : bus_(std::move(bus)) {}
  bool powerOff() override;
  bool reboot() override;

 private:
  bool call(const QString& method);

  QDBusConnection bus_;
};

}  // namespace lumora::power
