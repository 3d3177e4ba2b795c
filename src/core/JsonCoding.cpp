/*
 * Turns single JSON values into C++ values and back, refusing a value of the wrong kind instead of
 * converting it. The container and record templates call these functions for their values, passing
 * a CodingContext whose path grows by one key or index per level. When a check fails, that path
 * goes into the thrown DecodeError or EncodeError and tells where the value sits. The context also
 * carries the date form and an optional DecodeNotes, which filters repeated log lines.
 */
#include "core/JsonCoding.h"

#include "core/UuidSource.h"

#include <QDateTime>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace lumora {

void DecodeNotes::log(const QString& line) {
  // The record is part of the key, so the same line is still written once for another record.
  const QString key = record + u'\n' + line;
  if (logged_.contains(key)) return;
  logged_.insert(key);
  logLine(line);
}

void CodingContext::log(const QString& line) const {
  // Without notes nothing remembers earlier lines, so each call writes.
  if (notes)
    notes->log(line);
  else
    logLine(line);
}

CodingContext CodingContext::key(const QString& name) const {
  // Works on a copy, so sibling values never see each other's path; the notes pointer is shared by
  // all the copies.
  CodingContext child = *this;
  child.path.append(name);
  return child;
}

CodingContext CodingContext::index(qsizetype position) const {
  CodingContext child = *this;
  child.path.append(QStringLiteral("[%1]").arg(position));
  return child;
}

void CodingContext::fail(DecodeErrorKind kind, const QString& description) const {
  throw DecodeError(kind, path, description);
}

QString jsonKindName(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("a dictionary");
    case QJsonValue::Undefined: return QStringLiteral("nothing");
  }
  return {};
}

void CodingContext::typeMismatch(const char* expected, const QJsonValue& found) const {
  // A null gets its own kind, ValueNotFound, so it can be told from a value of the wrong type.
  if (found.isNull())
    fail(DecodeErrorKind::ValueNotFound, QStringLiteral("Expected %1 value but found null instead.").arg(QString::fromUtf8(expected)));
  fail(DecodeErrorKind::TypeMismatch,
       QStringLiteral("Expected to decode %1 but found %2 instead.").arg(QString::fromUtf8(expected), jsonKindName(found)));
}

// The kind is checked first because Qt's toArray() returns an empty array for other kinds, which
// would pass for stored data. The other decoders check first for the same reason.
QJsonArray requireArray(const QJsonValue& value, const CodingContext& context) {
  if (!value.isArray()) context.typeMismatch("Array", value);
  return value.toArray();
}

QJsonObject requireObject(const QJsonValue& value, const CodingContext& context) {
  if (!value.isObject()) context.typeMismatch("Dictionary", value);
  return value.toObject();
}

bool JsonCoding<bool>::decode(const QJsonValue& value, const CodingContext& context) {
  if (!value.isBool()) context.typeMismatch("Bool", value);
  return value.toBool();
}

qint64 JsonCoding<qint64>::decode(const QJsonValue& value, const CodingContext& context) {
  if (!value.isDouble()) context.typeMismatch("Int", value);
  // Qt keeps integer literals that fit in 64 bits exact; anything else arrives as a double.
  const QVariant variant = value.toVariant();
  // Taken before the double path, which would lose digits above 2^53: 9007199254740993 would
  // become 9007199254740992.
  if (variant.typeId() == QMetaType::LongLong) return variant.toLongLong();
  const double number = value.toDouble();
  constexpr double lowest = -9223372036854775808.0;  // -2^63, exact in a double
  // The upper bound is strict: -lowest is 2^63, one more than the largest qint64, and casting it
  // would be undefined. 2.5 fails the trunc test.
  if (std::isfinite(number) && number == std::trunc(number) && number >= lowest && number < -lowest)
    return static_cast<qint64>(number);
  context.fail(DecodeErrorKind::DataCorrupted,
               QStringLiteral("Parsed JSON number <%1> does not fit in Int.").arg(number, 0, 'g', 17));
}

QJsonValue JsonCoding<double>::encode(double value, const CodingContext& context) {
  // Qt would write a non-finite number as null, which decode then refuses.
  if (!std::isfinite(value))
    throw EncodeError(context.path, QStringLiteral("Unable to encode %1 directly in JSON.").arg(value));
  return value;
}

double JsonCoding<double>::decode(const QJsonValue& value, const CodingContext& context) {
  if (!value.isDouble()) context.typeMismatch("Double", value);
  return value.toDouble();
}

QString JsonCoding<QString>::decode(const QJsonValue& value, const CodingContext& context) {
  if (!value.isString()) context.typeMismatch("String", value);
  return value.toString();
}

QJsonValue JsonCoding<QUuid>::encode(const QUuid& value, const CodingContext&) {
  return uuidText(value);
}

QUuid JsonCoding<QUuid>::decode(const QJsonValue& value, const CodingContext& context) {
  const QString text = JsonCoding<QString>::decode(value, context);
  // Only the plain 36-character form is a UUID text; no braces, no other lengths.
  const QUuid uuid = text.size() == 36 ? QUuid::fromString(text) : QUuid();
  // A failed parse and the all-zero text both give a null QUuid, so the text itself decides which
  // one it was.
  if (uuid.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
    context.fail(DecodeErrorKind::DataCorrupted, QStringLiteral("Attempted to decode UUID from invalid UUID string."));
  return uuid;
}

QJsonValue JsonCoding<Instant>::encode(const Instant& value, const CodingContext& context) {
  // This form holds whole seconds: 12:00:00.750 is written as 12:00:00Z. The other form keeps the
  // double unchanged.
  if (context.dates == DateCoding::Iso8601)
    return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
  return JsonCoding<double>::encode(value.secondsSinceReferenceDate, context);
}

Instant JsonCoding<Instant>::decode(const QJsonValue& value, const CodingContext& context) {
  // The year check sits here so that it covers both date forms.
  const Instant instant = decodeInstant(value, context);
  if (!instant.isWithinCalendarYears())
    context.fail(DecodeErrorKind::DataCorrupted, QStringLiteral("Date outside the years 1 to 9999."));
  return instant;
}

Instant JsonCoding<Instant>::decodeInstant(const QJsonValue& value, const CodingContext& context) {
  if (context.dates == DateCoding::ReferenceSeconds) return {JsonCoding<double>::decode(value, context)};
  const QString text = JsonCoding<QString>::decode(value, context);
  const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
  // A date without its zone would silently take the booth's local zone.
  const bool hasZone = text.endsWith(u'Z') || (text.size() > 19 && (text.right(6).startsWith(u'+') || text.right(6).startsWith(u'-')));
  // "yyyy-MM-ddTHH:mm:ss" has 19 characters, so only a longer text can end in an offset such as
  // "+02:00". Without the length test, "2024-05-01" would seem to have one, as its last six
  // characters are "-05-01".
  if (!dateTime.isValid() || !hasZone)
    context.fail(DecodeErrorKind::DataCorrupted, QStringLiteral("Expected date string to be ISO8601-formatted."));
  return Instant::fromDateTime(dateTime);
}

QJsonValue JsonCoding<QSet<QString>>::encode(const QSet<QString>& values, const CodingContext&) {
  QStringList sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  return QJsonArray::fromStringList(sorted);
}

QSet<QString> JsonCoding<QSet<QString>>::decode(const QJsonValue& value, const CodingContext& context) {
  const QJsonArray array = requireArray(value, context);
  QSet<QString> result;
  // Repeated texts collapse into one entry without an error, while a single entry that is not a
  // string fails the whole set, with its index in the path.
  for (qsizetype i = 0; i < array.size(); ++i) result.insert(decodeJson<QString>(array[i], context.index(i)));
  return result;
}

}  // namespace lumora
