#pragma once

#include "settings/MonitoringConfig.h"

namespace lumora::test {

// The monitoring section's switches by the name the screen gives each, with
// the stored field it stands for: written apart from the section, so a switch
// wired to another field shows.
struct MonitoringSwitchField {
  const char* name;
  bool MonitoringConfig::*field;
};

inline constexpr MonitoringSwitchField monitoringSwitchFields[] = {
    {"isEnabled", &MonitoringConfig::isEnabled},
    {"alertOnCrash", &MonitoringConfig::alertOnCrash},
    {"alertOnCameraDisconnect", &MonitoringConfig::alertOnCameraDisconnect},
    {"alertOnRecovery", &MonitoringConfig::alertOnRecovery},
    {"notifyOnPhoto", &MonitoringConfig::notifyOnPhoto},
    {"notifyOnGif", &MonitoringConfig::notifyOnGif},
    {"notifyOnBoomerang", &MonitoringConfig::notifyOnBoomerang},
    {"notifyOnVideo", &MonitoringConfig::notifyOnVideo},
    {"notifyOnGuestbook", &MonitoringConfig::notifyOnGuestbook},
    {"heartbeatEnabled", &MonitoringConfig::heartbeatEnabled},
};

}  // namespace lumora::test
