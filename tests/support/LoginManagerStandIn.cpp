/*
 * Plays the login manager's side of a D-Bus conversation from a thread of its own, so a caller
 * blocked on the reply still gets one. Both slots go through answer(), which logs the call and
 * then refuses it if told to. The mutex covers the log and the flag, which the test's thread and
 * the answering thread share.
 */
#include "support/LoginManagerStandIn.h"

#include <QDBusError>
#include <QMutexLocker>

namespace lumora::test {

namespace {
const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");
}  // namespace

QStringList LoginManagerStandIn::calls() const {
  QMutexLocker lock(&mutex_);
  return calls_;
}

void LoginManagerStandIn::setRefuses(bool refuses) {
  QMutexLocker lock(&mutex_);
  refuses_ = refuses;
}

void LoginManagerStandIn::PowerOff(bool interactive) {
  answer(QStringLiteral("PowerOff"), interactive);
}

void LoginManagerStandIn::Reboot(bool interactive) {
  answer(QStringLiteral("Reboot"), interactive);
}

void LoginManagerStandIn::answer(const QString& method, bool interactive) {
  QMutexLocker lock(&mutex_);
  calls_ << QStringLiteral("%1 %2").arg(method, interactive ? "interactive" : "quiet");
  // Without this error reply, QtDBus answers the call with success once the slot returns.
  if (refuses_) sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Not authorized"));
}

LoginManagerOnBus::LoginManagerOnBus()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("login-manager"))) {
  thread_.start();
  standIn.moveToThread(&thread_);
  // The name comes last, so whoever sees it finds the object already there.
  published_ = bus_.isConnected() && bus_.registerObject(path, &standIn, QDBusConnection::ExportAllSlots) &&
               bus_.registerService(service);
}

LoginManagerOnBus::~LoginManagerOnBus() {
  withdraw();
  bus_.unregisterObject(path);
  QDBusConnection::disconnectFromBus(bus_.name());
  thread_.quit();
  // A QThread must not be destroyed while it still runs.
  thread_.wait();
}

void LoginManagerOnBus::withdraw() {
  bus_.unregisterService(service);
}

}  // namespace lumora::test
