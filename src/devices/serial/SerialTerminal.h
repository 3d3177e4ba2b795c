#pragma once

#include <QString>

namespace lumora {

// Whether `path` names a serial line or a pseudo-terminal's slave end: a
// character device whose driver the kernel lists as a serial or slave
// terminal. Opening anything else (a disk, a watchdog, the console) from a
// path typed in the admin panel must never happen.
bool isSerialTerminal(const QString& path);

// Why `path` could not be opened, for a technician: it does not exist, it is
// no serial device, this user may not open it (and the group to join), or
// else the driver's own `driverError`.
QString serialOpenFailure(const QString& path, const QString& driverError);

}  // namespace lumora
