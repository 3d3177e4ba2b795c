#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

namespace lumora::test {

// A stand-in for logind's login manager: it writes down each call with its
// "interactive" argument ("PowerOff quiet") and grants or refuses it as told.
// It answers from its own thread, since the booth waits for logind's reply.
class LoginManagerStandIn : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  QStringList calls() const;
  void setRefuses(bool refuses);

 public slots:
  void PowerOff(bool interactive);
  void Reboot(bool interactive);

 private:
  void answer(const QString& method, bool interactive);

  mutable QMutex mutex_;
  QStringList calls_;
  bool refuses_ = false;
};

// The stand-in published as "org.freedesktop.login1" on a connection of its
// own to the tests' private session bus, for as long as this object lives.
class LoginManagerOnBus {
 public:
  LoginManagerOnBus();
  ~LoginManagerOnBus();
  LoginManagerOnBus(const LoginManagerOnBus&) = delete;
  LoginManagerOnBus& operator=(const LoginManagerOnBus&) = delete;

  // Whether the bus took the name and the object.
  bool isPublished() const { return published_; }
  // Takes the login manager off the bus, as on a system without logind.
  void withdraw();

  LoginManagerStandIn standIn;

 private:
  QThread thread_;
  QDBusConnection bus_;
  bool published_ = false;
};

}  // namespace lumora::test
