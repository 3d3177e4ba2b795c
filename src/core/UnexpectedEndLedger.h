#pragma once

#include "core/UnexpectedEnd.h"
#include "core/UserDefaults.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace lumora {

// The unexpected ends not yet pushed to the operator, counted by kind in the
// booth's settings the moment each one is known: a run that ends again before
// it could tell the previous end leaves both counted for the next run, and the
// log says each one as it is counted.
class UnexpectedEndLedger {
 public:
  // The ends counted and not pushed yet, and the latest of them.
  struct Untold {
    qint64 count = 0;
    // "SIGSEGV", "SIGKILL", "freeze"... with how many of each, most first.
    QList<std::pair<QString, qint64>> byKind;
    UnexpectedEnd latest;
  };

  static inline const QString countKey = QStringLiteral("unexpectedEndsHeld");
  static inline const QString kindsKey = QStringLiteral("unexpectedEndsHeldByKind");
  static inline const QString latestKey = QStringLiteral("unexpectedEndLatest");

  explicit UnexpectedEndLedger(UserDefaults& defaults) : defaults_(defaults) {}

  // Counts `end`, keeps it as the latest and writes the settings at once.
  void record(const UnexpectedEnd& end);
  std::optional<Untold> untold() const;
  void clear();

  // The short name an operator reads in a count: the signal, "exception",
  // "SIGKILL" for an end without a word, "freeze".
  static QString kindLabel(const UnexpectedEnd& end);
  // The end in a log line's words.
  static QString described(const UnexpectedEnd& end);
  // "4 SIGSEGV, 5 SIGKILL, 1 freeze".
  static QString countsText(const QList<std::pair<QString, qint64>>& byKind);

 private:
  UserDefaults& defaults_;
};

}  // namespace lumora
