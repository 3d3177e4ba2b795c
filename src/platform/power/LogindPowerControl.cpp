/*
 * Sends both requests through one blocking D-Bus call that differs only in the method name.
 */
#include "platform/power/LogindPowerControl.h"

#include <QDBusMessage>

namespace lumora::power {

bool LogindPowerControl::powerOff() {
  return call(QStringLiteral("PowerOff"));
}

bool LogindPowerControl::reboot() {
  return call(QStringLiteral("Reboot"));
}

bool LogindPowerControl::call(const QString& method) {
  QDBusMessage message = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), method);
  message << false;  // interactive
  // A refusal or a timeout comes back as an error message, so only a real reply counts as true.
  return bus_.call(message).type() == QDBusMessage::ReplyMessage;
}

}  // namespace lumora::power
