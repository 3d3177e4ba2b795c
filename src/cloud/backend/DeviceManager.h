#pragma once

#include <QString>

namespace lumora {

class UserDefaults;

// The booth's identity towards the backend: a UUID made once per machine
// (the same for every account) and the machine's readable name.
class DeviceManager {
 public:
  static inline const QString uuidKey = QStringLiteral("lumora_hardware_uuid");
  static inline const QString unknownName = QStringLiteral("Ordinateur inconnu");

  explicit DeviceManager(UserDefaults& defaults,
                         QString machineInfoFile = QStringLiteral("/etc/machine-info"));

  // This machine's, over the booth's user defaults.
  static DeviceManager& shared();

  // The machine's pretty name (PRETTY_HOSTNAME of the machine-info file),
  // else its host name, else "Ordinateur inconnu"; read afresh on every call.
  QString deviceName() const;
  // The text stored under "lumora_hardware_uuid", whatever it holds; made
  // and stored on the first read.
  QString deviceUUID() const;

 private:
  UserDefaults& defaults_;
  QString machineInfoFile_;
};

}  // namespace lumora
