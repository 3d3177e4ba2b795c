/*
 * Pins down how values turn into JSON and back, and what is reported when they cannot. Each test
 * parses a short text with json(), decodes it, and compares either the value or the DecodeError
 * that decodeFailure() catches. Encoded values are compared as text through compact(). A
 * CodingContext passed along selects the date form and carries the path to the current value, and
 * error messages are built from that path. Numbers, dates, UUIDs and sets come first, then a
 * record type that lists its own fields.
 */
#include "core/JsonCoding.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace lumora {
namespace {

// One JSON value from its text; wrapped in an array so scalars parse too.
QJsonValue json(const char* text) {
  QJsonParseError error;
  // A text that does not parse is reported but does not stop the test: the document is then empty
  // and at(0) gives an undefined value.
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text + "]", &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return doc.array().at(0);
}

// The value is wrapped in an array, so expected texts carry one extra pair of brackets: 117 is
// compared with "[117]", and an encoded list starts with "[[".
QByteArray compact(const QJsonValue& value) {
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

// Only a DecodeError is caught; another exception type goes on to the test framework. When nothing
// is thrown the failure is recorded and an error is still returned, so callers can read its kind
// and path without a check of their own.
template <class F>
DecodeError decodeFailure(F&& decode) {
  try {
    decode();
  } catch (const DecodeError& error) {
    return error;
  }
  ADD_FAILURE() << "decoding succeeded";
  return DecodeError(DecodeErrorKind::DataCorrupted, {QStringLiteral("<no error>")}, {});
}

TEST(JsonCodingTest, IntegersStayExact) {
  struct Case {
    const char* what;
    const char* text;
    qint64 expected;
  };
  // 9007199254740993 is 2^53 + 1. Read through a double it would become 9007199254740992, so this
  // row fails if integers ever take that route.
  const Case cases[] = {
      {"above 2^53, where a double would round", "9007199254740993", 9007199254740993LL},
      {"lowest 64-bit value", "-9223372036854775808", std::numeric_limits<qint64>::min()},
      {"highest 64-bit value", "9223372036854775807", std::numeric_limits<qint64>::max()},
      {"a whole number written with a fraction", "3.0", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeJson<qint64>(json(c.text)), c.expected) << c.what;
}

TEST(JsonCodingTest, PrimitivesRejectWhatTheirTypeCannotHold) {
  struct Case {
    const char* what;
    const char* text;
    std::function<void(const QJsonValue&)> decode;
    DecodeErrorKind kind;
  };
  const auto asInt = [](const QJsonValue& v) { decodeJson<qint64>(v); };
  const auto asDouble = [](const QJsonValue& v) { decodeJson<double>(v); };
  const auto asBool = [](const QJsonValue& v) { decodeJson<bool>(v); };
  const auto asString = [](const QJsonValue& v) { decodeJson<QString>(v); };
  const auto asUuid = [](const QJsonValue& v) { decodeJson<QUuid>(v); };
  // The context chooses the date form: this one expects ISO text, while the default context used
  // by asSecondsDate expects a number of seconds.
  const auto asIsoDate = [](const QJsonValue& v) { decodeJson<Instant>(v, {DateCoding::Iso8601, {}}); };
  const auto asSecondsDate = [](const QJsonValue& v) { decodeJson<Instant>(v); };
  using enum DecodeErrorKind;
  // The kinds follow one rule: null where a value is required is ValueNotFound, another JSON type
  // is TypeMismatch, and the right JSON type with unusable content is DataCorrupted. So "3" in
  // quotes is a mismatch for an integer, while 1.5 is a number and counts as corrupted. The upper
  // date row is the first second past the range: counted from 2001-01-01 UTC, 252423993600 is
  // 10000-01-01T00:00:00Z.
  const Case cases[] = {
      {"int with a fraction", "1.5", asInt, DataCorrupted},
      {"int beyond 64 bits", "1e30", asInt, DataCorrupted},
      {"int just past the highest", "9223372036854775808", asInt, DataCorrupted},
      {"int from a string", "\"3\"", asInt, TypeMismatch},
      {"int from a boolean", "true", asInt, TypeMismatch},
      {"int from null", "null", asInt, ValueNotFound},
      {"double from a string", "\"1.5\"", asDouble, TypeMismatch},
      {"bool from a number", "1", asBool, TypeMismatch},
      {"string from null", "null", asString, ValueNotFound},
      {"string from an array", "[]", asString, TypeMismatch},
      {"uuid not hexadecimal", "\"6BA7B810-9DAD-11D1-80B4-00C04FD430CG\"", asUuid, DataCorrupted},
      {"uuid in braces", "\"{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}\"", asUuid, DataCorrupted},
      {"uuid without dashes", "\"6BA7B8109DAD11D180B400C04FD430C8\"", asUuid, DataCorrupted},
      {"uuid with a dash misplaced", "\"6BA7B8109-DAD-11D1-80B4-00C04FD430C8\"", asUuid, DataCorrupted},
      {"uuid empty", "\"\"", asUuid, DataCorrupted},
      {"uuid from a number", "7", asUuid, TypeMismatch},
      {"ISO date without a zone", "\"2026-07-14T10:00:00\"", asIsoDate, DataCorrupted},
      {"ISO date that is no date", "\"14/07/2026 10:00\"", asIsoDate, DataCorrupted},
      {"ISO date from seconds", "805716000", asIsoDate, TypeMismatch},
      {"seconds date from an ISO text", "\"2026-07-14T10:00:00Z\"", asSecondsDate, TypeMismatch},
      {"seconds date before the year 1", "-63114076801", asSecondsDate, DataCorrupted},
      {"seconds date after the year 9999", "252423993600", asSecondsDate, DataCorrupted},
      {"seconds date far beyond any calendar", "1e300", asSecondsDate, DataCorrupted},
  };
  for (const Case& c : cases) {
    const DecodeError error = decodeFailure([&] { c.decode(json(c.text)); });
    EXPECT_EQ(error.kind(), c.kind) << c.what << ": " << error.what();
  }
}

TEST(JsonCodingTest, DoublesAreWrittenAsShortAsTheyRead) {
  EXPECT_EQ(compact(encodeJson(117.0)), "[117]");
  EXPECT_EQ(compact(encodeJson(0.1)), "[0.1]");
  EXPECT_EQ(decodeJson<double>(json("117")), 117.0) << "an integer literal is a valid double";
}

TEST(JsonCodingTest, NonFiniteNumbersCannotBeEncoded) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  // JSON has no spelling for these three values, so encoding must throw instead of writing
  // something that cannot be read back.
  for (double bad : values) {
    try {
      // The bad number follows a good one under the key "scales", so the error must count the
      // position in the list: index 1 gives scales[1].
      encodeJson(QList<double>{1.0, bad}, CodingContext{}.key(QStringLiteral("scales")));
      ADD_FAILURE() << bad << " was encoded";
    } catch (const EncodeError& error) {
      EXPECT_EQ(error.pathText(), QStringLiteral("scales[1]")) << bad;
    }
  }
}

TEST(JsonCodingTest, InstantsInBothDateForms) {
  const CodingContext iso{DateCoding::Iso8601, {}};
  const Instant bastilleDay{805716000};  // 2026-07-14T10:00:00Z

  EXPECT_EQ(decodeJson<Instant>(json("805716000")), bastilleDay);
  EXPECT_EQ(compact(encodeJson(bastilleDay)), "[805716000]");
  // The comparison is exact, with no tolerance, so a rounding of the fraction while parsing would
  // show.
  EXPECT_EQ(decodeJson<Instant>(json("805716000.123456789")).secondsSinceReferenceDate, 805716000.123456789)
      << "stored seconds read back bit for bit";

  EXPECT_EQ(decodeJson<Instant>(json("\"2026-07-14T10:00:00Z\""), iso), bastilleDay);
  // 12:00 at +02:00 is 10:00 UTC, so the offset must be applied and not dropped.
  EXPECT_EQ(decodeJson<Instant>(json("\"2026-07-14T12:00:00+02:00\""), iso), bastilleDay);
  EXPECT_EQ(encodeJson(bastilleDay, iso).toString(), QStringLiteral("2026-07-14T10:00:00Z"));
}

TEST(JsonCodingTest, UuidsAreWrittenUpperCaseAndReadInEitherCase) {
  const QUuid id = QUuid::fromString(QStringLiteral("6ba7b810-9dad-11d1-80b4-00c04fd430c8"));
  EXPECT_EQ(encodeJson(id).toString(), QStringLiteral("6BA7B810-9DAD-11D1-80B4-00C04FD430C8"));
  EXPECT_EQ(decodeJson<QUuid>(json("\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\"")), id);
  EXPECT_EQ(decodeJson<QUuid>(json("\"6ba7b810-9dad-11d1-80b4-00c04fd430c8\"")), id);
  EXPECT_TRUE(decodeJson<QUuid>(json("\"00000000-0000-0000-0000-000000000000\"")).isNull());
}

TEST(JsonCodingTest, TextSetsAreWrittenSortedAndReadWithoutRepeats) {
  const QSet<QString> set{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("C"), QStringLiteral("é")};
  // QSet has no fixed iteration order, so sorting is what makes the output repeatable. The order
  // is by character code, not by language: "C" comes before "a", and "é" after "b".
  EXPECT_EQ(compact(encodeJson(set)), "[[\"C\",\"a\",\"b\",\"é\"]]");
  EXPECT_EQ(decodeJson<QSet<QString>>(json("[\"x\",\"y\",\"x\"]")), (QSet<QString>{"x", "y"}));

  const DecodeError error = decodeFailure([] { decodeJson<QSet<QString>>(json("[\"x\",2]")); });
  EXPECT_EQ(error.kind(), DecodeErrorKind::TypeMismatch);
  EXPECT_EQ(error.pathText(), QStringLiteral("[1]"));
}

// A minimal record with one required and one optional field, so that the tests can tell a missing
// value that is an error from one that is allowed.
struct Badge {
  QString title;
  std::optional<qint64> copies;

  // Each entry ties a JSON key to a member. The member's type decides what absence means: without
  // std::optional, a missing key is an error.
  static auto jsonFields() {
    return std::tuple{JsonField<Badge, QString>{"title", &Badge::title},
                      JsonField<Badge, std::optional<qint64>>{"copies", &Badge::copies}};
  }
  bool operator==(const Badge&) const = default;
};

TEST(JsonCodingTest, RecordsCodeTheirDeclaredFields) {
  const QList<Badge> badges{{QStringLiteral("VIP"), 2}, {QStringLiteral("Invité"), std::nullopt}};
  const QJsonValue encoded = encodeJson(badges);
  // "copies" comes before "title" although it is declared second, because QJsonObject keeps its
  // keys sorted.
  EXPECT_EQ(compact(encoded), "[[{\"copies\":2,\"title\":\"VIP\"},{\"title\":\"Invité\"}]]")
      << "an absent optional is left out, not written as null";
  EXPECT_EQ(decodeJson<QList<Badge>>(encoded), badges);
  EXPECT_EQ(decodeJson<Badge>(json("{\"title\":\"VIP\",\"copies\":null,\"unknown\":1}")),
            (Badge{QStringLiteral("VIP"), std::nullopt}))
      << "null reads as absent; unknown keys are ignored";
}

TEST(JsonCodingTest, RecordFailuresNameThePathToTheValue) {
  struct Case {
    const char* what;
    const char* text;
    DecodeErrorKind kind;
    const char* path;
  };
  // An optional field may be absent or null but must otherwise have its type: "2" in quotes is
  // refused for copies. In the first row the first badge is valid, so the index in badges[1].title
  // must come from the second one.
  const Case cases[] = {
      {"missing required key", "[{\"title\":\"a\"},{\"copies\":1}]", DecodeErrorKind::KeyNotFound, "badges[1].title"},
      {"required key set to null", "[{\"title\":null}]", DecodeErrorKind::ValueNotFound, "badges[0].title"},
      {"optional of the wrong type", "[{\"title\":\"a\",\"copies\":\"2\"}]", DecodeErrorKind::TypeMismatch,
       "badges[0].copies"},
      {"record that is not an object", "[{\"title\":\"a\"},[]]", DecodeErrorKind::TypeMismatch, "badges[1]"},
  };
  // Starting from a context that already holds a key makes the paths read as if the list were
  // nested under "badges".
  const CodingContext root = CodingContext{}.key(QStringLiteral("badges"));
  for (const Case& c : cases) {
    const DecodeError error = decodeFailure([&] { decodeJson<QList<Badge>>(json(c.text), root); });
    EXPECT_EQ(error.kind(), c.kind) << c.what;
    EXPECT_EQ(error.pathText(), QString::fromUtf8(c.path)) << c.what;
  }

  const DecodeError missing = decodeFailure([&] { decodeJson<QList<Badge>>(json("[{}]"), root); });
  EXPECT_STREQ(missing.what(), "keyNotFound badges[0].title: No value associated with key \"title\".");
}

TEST(JsonCodingTest, CodingPathTextJoinsKeysWithDotsAndIndicesDirectly) {
  struct Case {
    QStringList path;
    const char* text;
  };
  // Indices arrive with their brackets already on. A dot goes only before a name that is not
  // first, so "[3]", "name" gives [3].name while "grid", "[0]", "[1]" gives grid[0][1].
  const Case cases[] = {
      {{}, ""},
      {{"name"}, "name"},
      {{"[3]"}, "[3]"},
      {{"[3]", "name"}, "[3].name"},
      {{"designs", "[0]", "elements", "[2]", "type"}, "designs[0].elements[2].type"},
      {{"grid", "[0]", "[1]"}, "grid[0][1]"},
  };
  for (const Case& c : cases) EXPECT_EQ(codingPathText(c.path), QString::fromUtf8(c.text)) << c.text;
}

}  // namespace
}  // namespace lumora
