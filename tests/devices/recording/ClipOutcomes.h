/*
 * Stores each completion a recorder calls, with the thread it came on, so that a test can count
 * and inspect them afterwards.
 */
#pragma once

#include "devices/recording/VideoRecordingSource.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

#include <optional>

namespace lumora::test {

struct ClipOutcome {
  QString file;
  std::optional<RecordingError> error;
  bool onMainThread = false;

  QString errorText() const { return error ? error->localizedDescription : QString(); }
};

// Collects what a recorder's completions report, and on which thread.
class ClipOutcomes {
 public:
  // The callback points back at this object, so the collector must outlive every recorder that may
  // still call it.
  VideoRecordingSource::Completion completion() {
    return [this](const QString& file, const std::optional<RecordingError>& error) {
      list << ClipOutcome{file, error, QThread::currentThread() == QCoreApplication::instance()->thread()};
    };
  }
  qsizetype count() const { return list.size(); }
  // Needs at least one outcome, so assert the count first.
  const ClipOutcome& last() const { return list.last(); }

  QList<ClipOutcome> list;
};

}  // namespace lumora::test
