/*
 * Checks how a camera port becomes a device node path, and how a path leads to the names of the
 * processes that have it open, with an empty answer where there is none.
 */
#include "platform/canon/UsbDeviceHolders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::canon::test {
namespace {

TEST(UsbDeviceHolders, PortNamesTheDeviceNode) {
  EXPECT_EQ(usbDevicePath(QStringLiteral("usb:001,004")), QStringLiteral("/dev/bus/usb/001/004"));
  EXPECT_EQ(usbDevicePath(QStringLiteral("usb:")), QString());
  // A port that starts well but goes on after the device number is refused whole, not cut short.
  EXPECT_EQ(usbDevicePath(QStringLiteral("usb:001,004/../../etc")), QString());
  EXPECT_EQ(usbDevicePath(QStringLiteral("disk:/media/card")), QString());
  EXPECT_EQ(usbDevicePath(QStringLiteral("ptpip:192.168.1.10")), QString());
}

TEST(UsbDeviceHolders, FindsTheProcessThatHoldsAFileOpen) {
  QTemporaryDir folder;
  QFile held(folder.filePath(QStringLiteral("device")));
  ASSERT_TRUE(held.open(QIODevice::WriteOnly));
  EXPECT_EQ(processesHolding(held.fileName()), QStringList{QStringLiteral("lumora_platform_canon_tests")})
      << "the full name, where the kernel's own stops at 15 characters";
  const QString name = held.fileName();
  held.close();
  // The file still exists here, so the answer follows open handles only.
  EXPECT_TRUE(processesHolding(name).isEmpty());
  EXPECT_TRUE(processesHolding(QStringLiteral("/no/such/device")).isEmpty());
}

}  // namespace
}  // namespace lumora::canon::test
