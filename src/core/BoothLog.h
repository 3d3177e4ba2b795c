#pragma once

#include <QByteArray>
#include <QString>

class QDateTime;

namespace lumora {

// Keeps the booth's log lines where an operator finds them after a night
// alone, whatever started the booth (the watchdog, the start script, cage, a
// console): in the user's journal under the identifier "lumora", or, where no
// journal answers, in a log file whose size is bounded.
class BoothLog {
 public:
  struct Places {
    // The journal's native socket.
    QString journalSocket;
    QString filePath;
    // Past this size the file becomes "<file>.1", replacing the one before.
    qint64 maxFileBytes = 2 * 1024 * 1024;
  };

  static inline const QByteArray identifier = QByteArrayLiteral("lumora");

  // The system's journal socket (LUMORA_JOURNAL_SOCKET names another) and
  // "lumora.log" in the booth's data folder. Needs the application's names.
  static Places defaultPlaces();

  // From now on every log line goes there too, unless the standard output is
  // the journal already (a service's output): the line is there once.
  static void keepLines(const Places& places);

  // Qt's own messages (its warnings, the screens' errors, a fatal message
  // before the abort it ends in) become the booth's log lines, from the
  // first moments of `main`.
  static void takeQtMessages();

  // What starts each line in the file: the local time to the second.
  static QByteArray timeStamp(const QDateTime& localTime);

  explicit BoothLog(Places places);
  ~BoothLog();
  BoothLog(const BoothLog&) = delete;
  BoothLog& operator=(const BoothLog&) = delete;

  // One line to the journal, or to the file after its time when the journal
  // does not take it.
  void write(const QString& line);

 private:
  bool sendToJournal(const QByteArray& line);
  void appendToFile(const QByteArray& line);

  Places places_;
  int journal_ = -1;
  int file_ = -1;
};

}  // namespace lumora
