/*
 * Puts text on the clipboard and keeps it in a list of marked values until a scheduled callback
 * takes it out, signalling both changes.
 */
#include "admin/CopyValueService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace lumora {

CopyValueService::CopyValueService(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

void CopyValueService::copy(const QString& value) {
  if (value.isEmpty()) return;
  QGuiApplication::clipboard()->setText(value);
  copiedValues_.append(value);
  emit copiedValuesChanged();
  QPointer<CopyValueService> self(this);
  scheduler_.after(markDuration, [self, value] {
    // Copies at 0 s and 1 s queue two callbacks; the second finds the value gone and emits
    // nothing.
    if (!self || !self->copiedValues_.contains(value)) return;
    // The first copy's reset ends the mark, whatever came after it.
    self->copiedValues_.removeAll(value);
    emit self->copiedValuesChanged();
  });
}

}  // namespace lumora

#include "moc_CopyValueService.cpp"
