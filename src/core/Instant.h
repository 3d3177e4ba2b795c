#pragma once

#include <QDateTime>

namespace lumora {

// A point in time held as seconds since 2001-01-01T00:00:00Z, the form stored
// JSON uses, so a stored date reads back bit for bit whatever its precision.
struct Instant {
  double secondsSinceReferenceDate = 0;

  static constexpr qint64 referenceDateUnixSeconds = 978307200;

  static Instant fromDateTime(const QDateTime& dateTime);
  static Instant fromUnixMilliseconds(qint64 milliseconds);
  QDateTime toDateTime() const;
  // Years 1 to 9999 (UTC): the dates a folder name, a date formatter and a
  // stored event can hold. Anything else in stored data is unreadable.
  bool isWithinCalendarYears() const;

  bool operator==(const Instant&) const = default;
};

}  // namespace lumora
