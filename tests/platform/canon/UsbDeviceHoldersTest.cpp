#include "platform/canon/UsbDeviceHolders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::canon::test {
namespace {

TEST(UsbDeviceHolders, PortNamesTheDeviceNode) {
  EXPECT_EQ(usbDevicePath(QStringLiteral("usb:001,004")), QStringLiteral("/dev/bus/usb/001/004"));
  EXPECT_EQ(usbDevicePath(QStringLiteral("usb:")), QString());
  EXPECT_EQ(usbDevicePath(QStringLiteral("usb:001,004/../../etc")), QString());
  EXPECT_EQ(usbDevicePath(QStringLiteral("disk:/media/card")), QString());
  EXPECT_EQ(usbDevicePath(QStringLiteral("ptpip:192.168.1.10")), QString());
}

TEST(UsbDeviceHolders, FindsTheProcessThatHoldsAFileOpen) {
  QTemporaryDir folder;
  QFile held(folder.filePath(QStringLiteral("device")));
  ASSERT_TRUE(held.open(QIODevice::WriteOnly));
  QFile comm(QStringLiteral("/proc/self/comm"));
  ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
  const QString self = QString::fromUtf8(comm.readAll()).trimmed();
  EXPECT_EQ(processesHolding(held.fileName()), QStringList{self});
  const QString name = held.fileName();
  held.close();
  EXPECT_TRUE(processesHolding(name).isEmpty());
  EXPECT_TRUE(processesHolding(QStringLiteral("/no/such/device")).isEmpty());
}

}  // namespace
}  // namespace lumora::canon::test
