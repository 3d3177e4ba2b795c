/*
 * Holds the inhibitor through lock_ alone: begin() fills it from logind's reply, and end() or the
 * destructor empties it.
 */
#include "platform/power/LogindSleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace lumora::power {

bool LogindSleepInhibitor::begin(const QString& reason) {
  // A second begin() keeps the lock already held, along with its first reason.
  if (lock_.isValid()) return true;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
  call << QStringLiteral("sleep") << QStringLiteral("Lumora") << reason << QStringLiteral("block");
  const QDBusReply<QDBusUnixFileDescriptor> reply = QDBusConnection::systemBus().call(call);
  // Without a usable reply lock_ stays invalid, so a later begin() asks again.
  if (!reply.isValid()) return false;
  lock_ = reply.value();
  return lock_.isValid();
}

void LogindSleepInhibitor::end() {
  // Closing our copy of the descriptor releases the inhibitor.
  lock_ = QDBusUnixFileDescriptor();
}

}  // namespace lumora::power
