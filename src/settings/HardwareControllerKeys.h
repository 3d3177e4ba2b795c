#pragma once

#include <QString>

namespace lumora {

// The master switch of the booth's microcontroller (camera power by servo,
// fans, temperature) in the user defaults: written by the hardware section of
// the admin panel and the remote commands, read wherever the power is switched.
inline const QString enableArduinoPowerKey = QStringLiteral("enableArduinoPower");

}  // namespace lumora
