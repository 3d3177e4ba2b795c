#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// Push alerts to an ntfy server and the booth's heartbeat; one copy for all accounts.
struct MonitoringConfig {
  bool isEnabled = false;  // master switch for every alert, notification and heartbeat
  QString ntfyServerURL;   // empty: no notification is posted
  QString ntfyTopic = QStringLiteral("lumora-alerts");
  bool alertOnRecovery = true;
  bool alertOnCrash = true;
  bool alertOnCameraDisconnect = true;
  bool notifyOnPhoto = false;
  bool notifyOnGif = false;
  bool notifyOnBoomerang = false;
  bool notifyOnVideo = false;
  bool notifyOnGuestbook = false;
  bool heartbeatEnabled = false;
  qint64 heartbeatIntervalMinutes = 2;  // the heartbeat never runs more often than once a minute

  bool operator==(const MonitoringConfig&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"isEnabled", &MonitoringConfig::isEnabled},
        JsonField{"ntfyServerURL", &MonitoringConfig::ntfyServerURL},
        JsonField{"ntfyTopic", &MonitoringConfig::ntfyTopic},
        JsonField{"alertOnRecovery", &MonitoringConfig::alertOnRecovery},
        JsonField{"alertOnCrash", &MonitoringConfig::alertOnCrash},
        JsonField{"alertOnCameraDisconnect", &MonitoringConfig::alertOnCameraDisconnect},
        JsonField{"notifyOnPhoto", &MonitoringConfig::notifyOnPhoto},
        JsonField{"notifyOnGif", &MonitoringConfig::notifyOnGif},
        JsonField{"notifyOnBoomerang", &MonitoringConfig::notifyOnBoomerang},
        JsonField{"notifyOnVideo", &MonitoringConfig::notifyOnVideo},
        JsonField{"notifyOnGuestbook", &MonitoringConfig::notifyOnGuestbook},
        JsonField{"heartbeatEnabled", &MonitoringConfig::heartbeatEnabled},
        JsonField{"heartbeatIntervalMinutes", &MonitoringConfig::heartbeatIntervalMinutes},
    };
  }
};

}  // namespace lumora
