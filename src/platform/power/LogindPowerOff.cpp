/*
 * Makes one blocking PowerOff call on the system bus.
 */
#include "platform/power/LogindPowerOff.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace lumora::power {

bool requestPowerOff() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
  call << false;  // no interactive authorisation prompt on a kiosk
  // A refusal or a timeout yields an error message, which is not a ReplyMessage and gives false.
  return QDBusConnection::systemBus().call(call).type() == QDBusMessage::ReplyMessage;
}

}  // namespace lumora::power
