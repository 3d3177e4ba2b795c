#pragma once

#include <QString>

#include <functional>

namespace lumora {

// The longest line written whole; a longer one is cut and says so.
inline constexpr qsizetype maxLogLineLength = 1000;

// Writes one log line (French text with its area emoji) to standard output,
// and hands it to the mirror when one is set. Safe from any thread.
void logLine(const QString& line);

// Also hands every line, one at a time, to `mirror` (the booth's journal or
// log file). Set once, as the program starts.
void setLogMirror(void (*mirror)(const QString& line));

// Sends every log line to `sink` instead of standard output until the returned
// guard is destroyed. Tests use it to compare the exact lines a component writes.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList lines() const;
  void clear();

 struct State;

 private:
  State* state_;
};

}  // namespace lumora
