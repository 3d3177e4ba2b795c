/*
 * Checks which paths count as serial ports and what a technician is told when one won't open.
 * Pseudo-terminals stand in for real ports. The permission test needs root: it changes the owner
 * and mode of such a port, then asks for the message from a child process that has become an
 * ordinary user.
 */
#include "devices/serial/SerialTerminal.h"

#include "support/PseudoTerminal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace lumora::test {
namespace {

TEST(SerialTerminalTest, OnlySerialLinesAndTerminalSlavesAreAccepted) {
  PseudoTerminal device;
  ASSERT_TRUE(device.isOpen());
  QTemporaryDir folder;
  const QString link = folder.filePath(QStringLiteral("by-id"));
  // The link's own name says nothing about a terminal, so accepting it means judging what it
  // points to.
  ASSERT_TRUE(QFile::link(device.slavePath(), link));
  const QString plain = folder.filePath(QStringLiteral("plain"));
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));

  struct Case {
    QString path;
    bool accepted;
    const char* shows;
  };
  // Being a terminal or a character device isn't enough: /dev/tty and /dev/ptmx are refused by
  // this test as well.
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

// What a technician reads when a port will not open: the reason, not only
// that it failed.
TEST(SerialTerminalTest, AFailedOpenSaysWhy) {
  PseudoTerminal device;
  struct Case {
    QString path;
    QString reason;
  };
  // The system's own text appears only in the last case. A missing path and a device that is no
  // serial port get a more telling reason, even though the same text is passed in.
  const Case cases[] = {
      {QStringLiteral("/dev/ttyUSB97"),
       QStringLiteral("/dev/ttyUSB97 n'existe pas : microcontrôleur débranché, ou un autre nom de port")},
      {QStringLiteral("/dev/null"), QStringLiteral("/dev/null n'est pas un port série")},
      {device.slavePath(), device.slavePath() + QStringLiteral(" : Device or resource busy")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(serialOpenFailure(c.path, QStringLiteral("Device or resource busy")), c.reason);
  }
}

// A user who may not open the port is told which group to join when the
// port's group may read and write it and is not root's; otherwise to give
// the port to dialout with a udev rule, as no group joins a root-only port.
TEST(SerialTerminalTest, APortThisUserMayNotOpenNamesAGroupOnlyWhenOneCanJoinIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can become another user to try the port";
  // In this style the child runs the test program afresh up to its own EXPECT_EXIT. It therefore
  // opens its own pseudo-terminal and sets owner and mode again, and its path may differ from the
  // parent's, which is why the expected message matches any path.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PseudoTerminal device;
  const QByteArray path = QFile::encodeName(device.slavePath());
  const group* dialout = ::getgrnam("dialout");
  ASSERT_NE(dialout, nullptr) << "Debian's base system has the dialout group";
  // Copied at once, because getgrnam returns static storage that a later lookup may overwrite.
  const gid_t joinable = dialout->gr_gid;
  const std::string name = "dialout";
  const std::string udev = "aucun groupe ne peut l'ouvrir ; donnez-le au groupe « dialout » par une règle udev";
  struct Case {
    const char* what;
    gid_t group;
    mode_t mode;
    std::string advice;
  };
  // The group is named only for 0660 with a group other than root's. With 0620 its members could
  // write but not read, so joining wouldn't help. The advice is part of a regular expression,
  // hence the escaped bracket.
  const Case cases[] = {
      {"a group that reads and writes", joinable, 0660,
       "ajoutez l'utilisateur au groupe « " + name + " » \\(sudo usermod -aG " + name},
      {"root's own port", 0, 0600, udev},
      {"root's group", 0, 0660, udev},
      {"a group that may only write", joinable, 0620, udev},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(::chown(path.constData(), 0, c.group), 0);
    ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
    // The group is given up before the user, since a process that is no longer root may not change
    // its group. Exit code 3 keeps a failed switch apart from a wrong message, which goes to
    // stderr for the match.
    EXPECT_EXIT(
        {
          // Nobody, whatever user runs the tests.
          if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::exit(3);
          std::fputs(qPrintable(serialOpenFailure(device.slavePath(), {})), stderr);
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "accès refusé à .* : " + c.advice);
  }
}

}  // namespace
}  // namespace lumora::test
