#include "devices/serial/SerialTerminal.h"

#include "support/PseudoTerminal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

TEST(SerialTerminalTest, OnlySerialLinesAndTerminalSlavesAreAccepted) {
  PseudoTerminal device;
  ASSERT_TRUE(device.isOpen());
  QTemporaryDir folder;
  const QString link = folder.filePath(QStringLiteral("by-id"));
  ASSERT_TRUE(QFile::link(device.slavePath(), link));
  const QString plain = folder.filePath(QStringLiteral("plain"));
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));

  struct Case {
    QString path;
    bool accepted;
    const char* shows;
  };
  const Case cases[] = {
      {device.slavePath(), true, "a pseudo-terminal's slave end"},
      {link, true, "a link to one, as under /dev/serial/by-id"},
      {QStringLiteral("/dev/null"), false, "a character device that is no terminal"},
      {QStringLiteral("/dev/tty"), false, "the controlling terminal"},
      {QStringLiteral("/dev/ptmx"), false, "the pseudo-terminal multiplexer"},
      {plain, false, "a plain file"},
      {folder.path(), false, "a folder"},
      {QStringLiteral("/nonexistent/ttyUSB0"), false, "nothing at all"},
      {QString(), false, "no path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    EXPECT_EQ(isSerialTerminal(c.path), c.accepted);
  }
}

}  // namespace
}  // namespace lumora::test
