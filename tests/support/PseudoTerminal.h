#pragma once

#include <QByteArray>
#include <QString>

namespace lumora::test {

// A real pseudo-terminal pair: code under test opens slavePath() as its
// serial line, the test plays the device on the master end. Closing the
// master is unplugging the device.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool isOpen() const { return master_ >= 0; }
  QString slavePath() const { return slavePath_; }

  // What the code under test has written so far and the test has not read yet.
  QByteArray readAvailable();
  // Waits (for real I/O, up to `timeoutMs`) until `count` bytes have been written.
  QByteArray readExactly(qsizetype count, int timeoutMs = 2000);
  bool write(const QByteArray& bytes);
  // Writes more than the terminal buffers, letting the event loop read in between.
  bool writeAll(const QByteArray& bytes, int timeoutMs = 10000);
  // True while no one holds the slave end open.
  bool isHungUp() const;
  void closeMaster();

 private:
  int master_ = -1;
  QString slavePath_;
};

}  // namespace lumora::test
