#include "core/Log.h"

#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace lumora {

struct LogCapture::State {
  mutable QMutex mutex;
  QStringList lines;
  State* previous = nullptr;
};

namespace {
QMutex sinkMutex;
LogCapture::State* activeCapture = nullptr;
void (*logMirror)(const QString&) = nullptr;

bool isControl(char16_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

// Names, ids and outside texts end up inside log lines: a control character
// among them could split a line or forge one, so each is written as an escape.
QString escapedControls(const QString& line) {
  if (std::none_of(line.cbegin(), line.cend(), [](QChar c) { return isControl(c.unicode()); })) return line;
  QString escaped;
  escaped.reserve(line.size() + 8);
  for (QChar c : line) {
    switch (c.unicode()) {
      case u'\n': escaped += QStringLiteral("\\n"); break;
      case u'\r': escaped += QStringLiteral("\\r"); break;
      case u'\t': escaped += QStringLiteral("\\t"); break;
      default:
        if (isControl(c.unicode()))
          escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          escaped += c;
    }
  }
  return escaped;
}

// An outside text can be of any length (a pasted address, a device's
// garbage): a line keeps its start and says how much was cut.
QString boundedLength(const QString& line) {
  if (line.size() <= maxLogLineLength) return line;
  qsizetype keep = maxLogLineLength;
  if (line.at(keep - 1).isHighSurrogate()) --keep;
  return line.left(keep) + QStringLiteral("… [coupé : %1 caractères]").arg(line.size());
}

}  // namespace

void logLine(const QString& rawLine) {
  const QString line = boundedLength(escapedControls(rawLine));
  QMutexLocker lock(&sinkMutex);
  if (activeCapture) {
    QMutexLocker captureLock(&activeCapture->mutex);
    activeCapture->lines.append(line);
    return;
  }
  const QByteArray bytes = line.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  if (logMirror) logMirror(line);
}

void setLogMirror(void (*mirror)(const QString& line)) {
  QMutexLocker lock(&sinkMutex);
  logMirror = mirror;
}

LogCapture::LogCapture() : state_(new State) {
  QMutexLocker lock(&sinkMutex);
  state_->previous = activeCapture;
  activeCapture = state_;
}

LogCapture::~LogCapture() {
  {
    QMutexLocker lock(&sinkMutex);
    activeCapture = state_->previous;
  }
  delete state_;
}

QStringList LogCapture::lines() const {
  QMutexLocker lock(&state_->mutex);
  return state_->lines;
}

void LogCapture::clear() {
  QMutexLocker lock(&state_->mutex);
  state_->lines.clear();
}

}  // namespace lumora
