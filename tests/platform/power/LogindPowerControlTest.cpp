#include "platform/power/LogindPowerControl.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

namespace lumora::power {
namespace {

// A stand-in for logind's login manager: it writes down each call with its
// "interactive" argument and grants or refuses it as told. It answers from its
// own thread, since the booth waits for logind's reply.
class LoginManagerStandIn : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  QStringList calls() const {
    QMutexLocker lock(&mutex_);
    return calls_;
  }
  void setRefuses(bool refuses) {
    QMutexLocker lock(&mutex_);
    refuses_ = refuses;
  }

 public slots:
  void PowerOff(bool interactive) { answer(QStringLiteral("PowerOff"), interactive); }
  void Reboot(bool interactive) { answer(QStringLiteral("Reboot"), interactive); }

 private:
  void answer(const QString& method, bool interactive) {
    QMutexLocker lock(&mutex_);
    calls_ << QStringLiteral("%1 %2").arg(method, interactive ? "interactive" : "quiet");
    if (refuses_) sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Not authorized"));
  }

  mutable QMutex mutex_;
  QStringList calls_;
  bool refuses_ = false;
};

class LogindPowerControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "the tests run in a D-Bus session";
    thread_.start();
    standIn_.moveToThread(&thread_);
    ASSERT_TRUE(bus_.registerObject(QStringLiteral("/org/freedesktop/login1"), &standIn_,
                                    QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus_.registerService(QStringLiteral("org.freedesktop.login1")));
  }
  void TearDown() override {
    bus_.unregisterService(QStringLiteral("org.freedesktop.login1"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
    QDBusConnection::disconnectFromBus(bus_.name());
    thread_.quit();
    thread_.wait();
  }

  QThread thread_;
  LoginManagerStandIn standIn_;
  QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("login-manager"));
};

TEST_F(LogindPowerControlTest, AsksTheLoginManagerWithoutAPromptAndReportsItsAnswer) {
  struct Case {
    const char* shows;
    bool refuses;
    bool (PowerControl::*request)();
    bool granted;
    const char* call;
  };
  const Case cases[] = {
      {"power-off granted", false, &PowerControl::powerOff, true, "PowerOff quiet"},
      {"reboot granted", false, &PowerControl::reboot, true, "Reboot quiet"},
      {"power-off refused by polkit", true, &PowerControl::powerOff, false, "PowerOff quiet"},
      {"reboot refused by polkit", true, &PowerControl::reboot, false, "Reboot quiet"},
  };
  LogindPowerControl control(QDBusConnection::sessionBus());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    standIn_.setRefuses(c.refuses);
    EXPECT_EQ((control.*c.request)(), c.granted);
    EXPECT_EQ(standIn_.calls().value(standIn_.calls().size() - 1), QString::fromLatin1(c.call));
  }
  EXPECT_EQ(standIn_.calls().size(), 4);
}

TEST_F(LogindPowerControlTest, NoLoginManagerOnTheBusIsARefusal) {
  bus_.unregisterService(QStringLiteral("org.freedesktop.login1"));
  LogindPowerControl control(QDBusConnection::sessionBus());
  EXPECT_FALSE(control.powerOff());
  EXPECT_TRUE(standIn_.calls().isEmpty());
}

}  // namespace
}  // namespace lumora::power

#include "LogindPowerControlTest.moc"
