#pragma once

#include "core/JsonCoding.h"
#include "settings/BoothEvent.h"

#include <QByteArray>

#include <optional>

namespace lumora {

// What reading stored events cost, the most severe last: the caller keeps the
// stored bytes aside whenever anything was lost. `everything`: nothing could be
// read, the reader gives no events.
enum class StoredLoss { none, templates, settings, events, everything };

// Reads the stored event list (or one stored event) as far as it can: a value
// JSON cannot hold costs the setting it sits in, or at worst its event; an
// unreadable template is left out; a setting of the wrong form is put back to
// its default. An event whose id, name or date cannot be read makes the whole
// list unreadable, as it always has: its events are then none.
class StoredEventReader {
 public:
  explicit StoredEventReader(DecodeNotes& notes) : notes_(notes) {}

  struct List {
    std::optional<QList<BoothEvent>> events;
    StoredLoss loss = StoredLoss::none;
  };
  struct Single {
    std::optional<BoothEvent> event;
    StoredLoss loss = StoredLoss::none;
  };

  List readList(const QByteArray& bytes);
  Single readEvent(const QByteArray& bytes);

 private:
  DecodeNotes& notes_;
};

}  // namespace lumora
