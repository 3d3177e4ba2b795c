/*
 * Converts between Qt date-times, Unix milliseconds and seconds counted from the 2001 reference
 * date.
 */
#include "core/Instant.h"

#include <cmath>

namespace lumora {

Instant Instant::fromDateTime(const QDateTime& dateTime) {
  return fromUnixMilliseconds(dateTime.toMSecsSinceEpoch());
}

Instant Instant::fromUnixMilliseconds(qint64 milliseconds) {
  // 978307201500 ms becomes 978307201.5 s, then 1.5 after the shift.
  return {static_cast<double>(milliseconds) / 1000.0 - static_cast<double>(referenceDateUnixSeconds)};
}

bool Instant::isWithinCalendarYears() const {
  static const double first = fromDateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)).secondsSinceReferenceDate;
  static const double end = fromDateTime(QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC)).secondsSinceReferenceDate;
  // The end is exclusive, and a NaN fails both comparisons.
  return secondsSinceReferenceDate >= first && secondsSinceReferenceDate < end;
}

QDateTime Instant::toDateTime() const {
  const double unixMs = (secondsSinceReferenceDate + static_cast<double>(referenceDateUnixSeconds)) * 1000.0;
  // Rounds to the nearest millisecond, since the product can land just below a whole one.
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(unixMs)), Qt::UTC);
}

}  // namespace lumora
