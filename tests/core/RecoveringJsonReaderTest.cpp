/*
 * Feeds texts that strict JSON parsing accepts or refuses to readJsonRecovering() and compares
 * both halves of the result: the value that could be kept and the paths of what was dropped. A
 * table covers the small cases, and a separate test covers very deep nesting.
 */
#include "core/RecoveringJsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// A kept value that was neither array nor object would print as {}, since toObject() then gives an
// empty object.
QByteArray compact(const std::optional<QJsonValue>& value) {
  if (!value) return "<none>";
  return value->isArray() ? QJsonDocument(value->toArray()).toJson(QJsonDocument::Compact)
                          : QJsonDocument(value->toObject()).toJson(QJsonDocument::Compact);
}

TEST(RecoveringJsonReaderTest, LeavesOutOnlyWhatJsonCannotHold) {
  struct Case {
    const char* shows;
    QByteArray text;
    // Keys stand in sorted order because QJsonObject keeps them so: id, config comes back as
    // config, id.
    QByteArray read;
    // A text refused as a whole reports one empty path, written {{}}, while {} means nothing was
    // dropped.
    QList<QStringList> dropped;
  };
  const Case cases[] = {
      {"valid text as it is", R"([{"a":1.5,"b":"x"}])", R"([{"a":1.5,"b":"x"}])", {}},
      {"a number too large for a double", R"({"limit":1e400,"name":"Gala"})", R"({"name":"Gala"})", {{"limit"}}},
      {"a literal that is not JSON", R"([{"id":"A","config":{"zoom":NaN,"copies":2}}])",
       R"([{"config":{"copies":2},"id":"A"}])", {{"[0]", "config", "zoom"}}},
      {"an array keeps the places of the others", R"([1,-Infinity,3])", R"([1,null,3])", {{"[1]"}}},
      {"brackets, commas and quotes inside strings", R"({"name":"a],\"{,b","n":NaN})", R"({"name":"a],\"{,b"})",
       {{"n"}}},
      {"a broken member inside a nested array", R"({"designs":[{"w":1},{"w":nan}],"x":true})",
       R"({"designs":[{"w":1},{}],"x":true})", {{"designs", "[1]", "w"}}},
      {"unbalanced brackets: nothing", R"([{"id":"A"})", "<none>", {{}}},
      {"not a container: nothing", "nope", "<none>", {{}}},
  };
  for (const Case& c : cases) {
    const RecoveredJson read = readJsonRecovering(c.text);
    EXPECT_EQ(compact(read.value), c.read) << c.shows;
    EXPECT_EQ(read.droppedPaths, c.dropped) << c.shows;
  }
}

TEST(RecoveringJsonReaderTest, HostileNestingIsRefusedWithoutExhaustingTheStack) {
  // The NaN at the centre keeps strict parsing from accepting the text, so the recovery has to
  // cope with 100,000 levels.
  const QByteArray nested = QByteArray(100'000, '[') + "NaN" + QByteArray(100'000, ']');
  const RecoveredJson read = readJsonRecovering("[1," + nested + "]");
  ASSERT_TRUE(read.value);
  EXPECT_EQ(read.value->toArray().first(), QJsonValue(1));
  EXPECT_EQ(read.droppedPaths.size(), 1);
}

}  // namespace
}  // namespace lumora
