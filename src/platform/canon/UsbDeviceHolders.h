#pragma once

#include <QString>
#include <QStringList>

namespace lumora::canon {

// The device node behind a libgphoto2 USB port ("usb:001,004" is
// /dev/bus/usb/001/004); empty for any other kind of port.
QString usbDevicePath(const QString& port);

// Names of the processes that hold `path` open, each once, as far as this
// user may see (other users' processes are not readable).
QStringList processesHolding(const QString& path);

}  // namespace lumora::canon
