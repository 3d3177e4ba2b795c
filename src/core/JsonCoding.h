#pragma once

// Strict JSON coding of stored records.
//
// A record declares its fields once with `jsonFields()`, a tuple of JsonField
// entries in declared order; encoding, strict decoding and per-key access are
// derived from that list. Enumerations with text raw values declare an
// EnumTable. Decoding throws DecodeError with the kind and key path of the first
// failing value; encoding throws EncodeError for values JSON cannot hold.

#include "core/DecodeError.h"
#include "core/Instant.h"
#include "core/Log.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QUuid>

#include <array>
#include <cmath>
#include <concepts>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace lumora {

// How date-times are written: seconds since 2001-01-01T00:00:00Z in everything
// the booth stores, ISO-8601 texts in event bundles.
enum class DateCoding { ReferenceSeconds, Iso8601 };

// What a tolerant decoder left out of a value it still decoded (an unreadable
// list entry it dropped, a setting it put back to its default), so the caller
// can keep the stored data aside. Its log lines are written once per record:
// reading the same stored event twice in one start does not repeat them.
struct DecodeNotes {
  QStringList droppedPaths;
  QStringList resetPaths;
  QString record;  // the record being read (an event's id)

  void log(const QString& line);

 private:
  QSet<QString> logged_;
};

struct CodingContext {
  DateCoding dates = DateCoding::ReferenceSeconds;
  QStringList path;
  DecodeNotes* notes = nullptr;

  CodingContext key(const QString& name) const;
  CodingContext index(qsizetype position) const;
  [[noreturn]] void fail(DecodeErrorKind kind, const QString& description) const;
  [[noreturn]] void typeMismatch(const char* expected, const QJsonValue& found) const;
  // A tolerant decoder's log line, through the notes when there are any.
  void log(const QString& line) const;
};

QString jsonKindName(const QJsonValue& value);

// ---- enumerations with text raw values -------------------------------------

template <class E>
struct EnumTable;  // specialise: static constexpr const char* typeName; static constexpr std::array<std::pair<E, const char*>, N> entries;

template <class E>
concept TextEnum = requires { EnumTable<E>::entries; EnumTable<E>::typeName; };

template <TextEnum E>
QString rawValue(E value) {
  for (const auto& [candidate, text] : EnumTable<E>::entries)
    if (candidate == value) return QString::fromUtf8(text);
  return {};
}

// The case whose raw value equals `text` exactly (case-sensitive), else none.
template <TextEnum E>
std::optional<E> enumFromRawValue(const QString& text) {
  for (const auto& [candidate, raw] : EnumTable<E>::entries)
    if (text == QString::fromUtf8(raw)) return candidate;
  return std::nullopt;
}

template <TextEnum E>
QList<E> allCases() {
  QList<E> cases;
  for (const auto& entry : EnumTable<E>::entries) cases.append(entry.first);
  return cases;
}

// ---- records ---------------------------------------------------------------

template <class Record, class Member>
struct JsonField {
  const char* key;
  Member Record::*member;
};
template <class Record, class Member>
JsonField(const char*, Member Record::*) -> JsonField<Record, Member>;

template <class T>
concept JsonRecord = requires { T::jsonFields(); };

template <class Tuple, class F>
void forEachField(const Tuple& fields, F&& f) {
  std::apply([&](const auto&... field) { (f(field), ...); }, fields);
}

// ---- per-type coding -------------------------------------------------------

template <class T>
struct JsonCoding;

template <class T>
QJsonValue encodeJson(const T& value, const CodingContext& context = {}) {
  return JsonCoding<T>::encode(value, context);
}

// Encodes for storage: a value JSON cannot hold is logged with its key path and
// nothing is returned, so the caller keeps what it had stored rather than a null.
template <class T>
std::optional<QJsonValue> encodeJsonForStorage(const T& value, const CodingContext& context = {}) {
  try {
    return JsonCoding<T>::encode(value, context);
  } catch (const EncodeError& error) {
    logLine(QStringLiteral("⚠️ Réglage non enregistré, valeur non représentable en JSON : %1").arg(error.pathText()));
    return std::nullopt;
  }
}

template <class T>
T decodeJson(const QJsonValue& value, const CodingContext& context = {}) {
  return JsonCoding<T>::decode(value, context);
}

template <>
struct JsonCoding<bool> {
  static QJsonValue encode(bool value, const CodingContext&) { return value; }
  static bool decode(const QJsonValue& value, const CodingContext& context);
};

template <>
struct JsonCoding<qint64> {
  static QJsonValue encode(qint64 value, const CodingContext&) { return value; }
  static qint64 decode(const QJsonValue& value, const CodingContext& context);
};

template <>
struct JsonCoding<double> {
  static QJsonValue encode(double value, const CodingContext& context);
  static double decode(const QJsonValue& value, const CodingContext& context);
};

template <>
struct JsonCoding<QString> {
  static QJsonValue encode(const QString& value, const CodingContext&) { return value; }
  static QString decode(const QJsonValue& value, const CodingContext& context);
};

template <>
struct JsonCoding<QUuid> {
  static QJsonValue encode(const QUuid& value, const CodingContext&);
  static QUuid decode(const QJsonValue& value, const CodingContext& context);
};

template <>
struct JsonCoding<Instant> {
  static QJsonValue encode(const Instant& value, const CodingContext& context);
  static Instant decode(const QJsonValue& value, const CodingContext& context);

 private:
  static Instant decodeInstant(const QJsonValue& value, const CodingContext& context);
};

QJsonArray requireArray(const QJsonValue& value, const CodingContext& context);
QJsonObject requireObject(const QJsonValue& value, const CodingContext& context);

template <TextEnum E>
struct JsonCoding<E> {
  static QJsonValue encode(E value, const CodingContext&) { return rawValue(value); }
  static E decode(const QJsonValue& value, const CodingContext& context) {
    const QString text = JsonCoding<QString>::decode(value, context);
    if (auto result = enumFromRawValue<E>(text)) return *result;
    context.fail(DecodeErrorKind::DataCorrupted, QStringLiteral("Cannot initialize %1 from invalid String value %2")
                                                     .arg(QString::fromUtf8(EnumTable<E>::typeName), text));
  }
};

template <class T>
struct JsonCoding<QList<T>> {
  static QJsonValue encode(const QList<T>& values, const CodingContext& context) {
    QJsonArray array;
    for (qsizetype i = 0; i < values.size(); ++i) array.append(encodeJson(values[i], context.index(i)));
    return array;
  }
  static QList<T> decode(const QJsonValue& value, const CodingContext& context) {
    const QJsonArray array = requireArray(value, context);
    QList<T> result;
    result.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) result.append(decodeJson<T>(array[i], context.index(i)));
    return result;
  }
};

// A set of texts: stored as an array without repetitions, written sorted so the
// same set always gives the same bytes.
template <>
struct JsonCoding<QSet<QString>> {
  static QJsonValue encode(const QSet<QString>& values, const CodingContext& context);
  static QSet<QString> decode(const QJsonValue& value, const CodingContext& context);
};

// A map keyed by texts is a JSON object.
template <class V>
struct JsonCoding<std::map<QString, V>> {
  static QJsonValue encode(const std::map<QString, V>& values, const CodingContext& context) {
    QJsonObject object;
    for (const auto& [key, value] : values) object.insert(key, encodeJson(value, context.key(key)));
    return object;
  }
  static std::map<QString, V> decode(const QJsonValue& value, const CodingContext& context) {
    const QJsonObject object = requireObject(value, context);
    std::map<QString, V> result;
    for (auto it = object.begin(); it != object.end(); ++it)
      result.emplace(it.key(), decodeJson<V>(it.value(), context.key(it.key())));
    return result;
  }
};

// A map keyed by an enumeration has no text keys: it is a flat array that
// alternates the key's raw value and the value.
template <TextEnum K, class V>
struct JsonCoding<std::map<K, V>> {
  static QJsonValue encode(const std::map<K, V>& values, const CodingContext& context) {
    QJsonArray array;
    for (const auto& [key, value] : values) {
      array.append(rawValue(key));
      array.append(encodeJson(value, context.key(rawValue(key))));
    }
    return array;
  }
  static std::map<K, V> decode(const QJsonValue& value, const CodingContext& context) {
    const QJsonArray array = requireArray(value, context);
    if (array.size() % 2 != 0)
      context.fail(DecodeErrorKind::DataCorrupted,
                   QStringLiteral("Expected collection of key-value pairs; encountered odd-length array instead."));
    std::map<K, V> result;
    for (qsizetype i = 0; i < array.size(); i += 2) {
      const K key = decodeJson<K>(array[i], context.index(i));
      result.insert_or_assign(key, decodeJson<V>(array[i + 1], context.key(rawValue(key))));
    }
    return result;
  }
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Writes one field into `object`; an absent optional leaves its key out.
template <class T>
void encodeField(QJsonObject& object, const char* key, const T& value, const CodingContext& context) {
  const QString name = QString::fromUtf8(key);
  if constexpr (IsOptional<T>::value) {
    if (value) object.insert(name, encodeJson(*value, context.key(name)));
  } else {
    object.insert(name, encodeJson(value, context.key(name)));
  }
}

// Reads one field from `object`: a required key must be present, an optional
// one may be absent or null.
template <class T>
void decodeField(const QJsonObject& object, const char* key, T& out, const CodingContext& context) {
  const QString name = QString::fromUtf8(key);
  const auto it = object.constFind(name);
  if constexpr (IsOptional<T>::value) {
    if (it == object.constEnd() || it->isNull()) {
      out.reset();
      return;
    }
    out = decodeJson<typename T::value_type>(*it, context.key(name));
  } else {
    if (it == object.constEnd())
      context.key(name).fail(DecodeErrorKind::KeyNotFound, QStringLiteral("No value associated with key \"%1\".").arg(name));
    out = decodeJson<T>(*it, context.key(name));
  }
}

// Writes the listed fields of `record` into `object`.
template <class Record, class Fields>
void encodeFields(QJsonObject& object, const Record& record, const Fields& fields, const CodingContext& context) {
  forEachField(fields, [&](const auto& field) { encodeField(object, field.key, record.*field.member, context); });
}

// Reads the listed fields of `record` from `object`, strictly and in order.
template <class Record, class Fields>
void decodeFields(const QJsonObject& object, Record& record, const Fields& fields, const CodingContext& context) {
  forEachField(fields, [&](const auto& field) { decodeField(object, field.key, record.*field.member, context); });
}

template <JsonRecord T>
struct JsonCoding<T> {
  static QJsonValue encode(const T& value, const CodingContext& context) {
    QJsonObject object;
    encodeFields(object, value, T::jsonFields(), context);
    return object;
  }
  static T decode(const QJsonValue& value, const CodingContext& context) {
    const QJsonObject object = requireObject(value, context);
    T result{};
    decodeFields(object, result, T::jsonFields(), context);
    return result;
  }
};

// Replaces one field of a record from JSON, strictly; false when the record
// has no such key. A value that does not decode throws and leaves the record as it was.
template <JsonRecord T>
bool decodeFieldByKey(T& record, const QString& key, const QJsonValue& value, const CodingContext& context = {}) {
  bool found = false;
  forEachField(T::jsonFields(), [&](const auto& field) {
    if (found || key != QLatin1String(field.key)) return;
    found = true;
    record.*field.member = decodeJson<std::remove_cvref_t<decltype(record.*field.member)>>(value, context.key(key));
  });
  return found;
}

}  // namespace lumora
