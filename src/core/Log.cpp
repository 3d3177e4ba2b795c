#include "core/Log.h"

#include <QMutex>
#include <QStringList>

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
}  // namespace

void logLine(const QString& line) {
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
