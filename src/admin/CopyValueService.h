#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QStringList>

#include <chrono>

namespace lumora {

// Puts a value on the clipboard and marks it copied for 2 s, so the button
// that copied it shows a checkmark; a second copy within that time does not
// lengthen the mark.
class CopyValueService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList copiedValues READ copiedValues NOTIFY copiedValuesChanged)

 public:
  static constexpr std::chrono::seconds markDuration{2};

  explicit CopyValueService(Scheduler& scheduler, QObject* parent = nullptr);

  QStringList copiedValues() const { return copiedValues_; }

  // An empty value copies nothing.
  Q_INVOKABLE void copy(const QString& value);

 signals:
  void copiedValuesChanged();

 private:
  Scheduler& scheduler_;
  QStringList copiedValues_;
};

}  // namespace lumora
