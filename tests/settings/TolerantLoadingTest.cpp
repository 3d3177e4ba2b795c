/*
 * Decodes small JSON texts through the tolerant settings readers and compares the result, and the
 * lines logged on the way, with what should survive. A stored configuration is laid over the
 * defaults, so a key that cannot be read falls back alone and is named in the log. Print templates
 * are dropped one at a time, until none is left and the whole list falls back. Events and bundles
 * are stricter around their configuration: there a missing or ill-typed field can make the decode
 * throw. Each log capture has to be alive before the decode it watches.
 */
#include "core/Log.h"
#include "settings/BoothEvent.h"
#include "settings/EventBundle.h"
#include "settings/JSONValue.h"
#include "support/FixedClock.h"
#include "support/SequentialUuidSource.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The array brackets let bare numbers, strings and null through, since they are not accepted
// everywhere as a whole JSON document. Text that does not parse gives an empty array, whose
// element 0 is an undefined value rather than an error.
QJsonValue parse(const QByteArray& json) {
  return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

// The key name follows directly, so the text must match the logged line to the last space.
const QString resetLine = QStringLiteral("⚠️ Réglage illisible remis par défaut : ");

// A configuration compared with the defaults once the values made fresh at
// each load (the clock and the template identifiers) are set aside.
EventConfig withoutFreshValues(EventConfig config) {
  config.scheduledShutdownTime = {};
  for (PrintDesign& design : config.designs) {
    design.id.clear();
    for (CanvasElement& element : design.elements) element.id = QUuid();
  }
  return config;
}

// The second argument wins. In the first check "n" is an object on both sides, so it is merged
// inside: x stays 1 and y goes from 2 to 3.
TEST(TolerantLoadingTest, OverlayMergesObjectsAndReplacesEverythingElse) {
  EXPECT_EQ(overlaid(parse(R"({"a":1,"n":{"x":1,"y":2}})"), parse(R"({"b":2,"n":{"y":3}})")),
            parse(R"({"a":1,"b":2,"n":{"x":1,"y":3}})"));
  // Arrays are not merged by index: a stored list of one replaces a default list of three.
  EXPECT_EQ(overlaid(parse("[1,2,3]"), parse("[4]")), parse("[4]"));
  // An explicit null counts as a value here and hides the object below it.
  EXPECT_EQ(overlaid(parse(R"({"a":1})"), parse("null")), parse("null"));
  EXPECT_EQ(overlaid(parse("5"), parse(R"({"a":1})")), parse(R"({"a":1})"));
}

// Each case names the stored text, the keys expected in the log and the edits that turn a default
// configuration into the expected one. An empty edit means that everything falls back to the
// defaults.
TEST(TolerantLoadingTest, StoredConfigurations) {
  struct Case {
    const char* what;
    QByteArray stored;
    // Compared as a list, so the order counts too.
    QStringList resetKeys;
    std::function<void(EventConfig&)> expected;  // applied to the defaults
  };
  // Types are not converted: "400" as a string resets printLimit while the key beside it is kept.
  // The case with two broken keys stores videoDuration first and expects enableAirdrop first, so
  // the log does not follow the order of the stored text. A value that is not an object at all
  // gives the defaults without a line.
  const Case cases[] = {
      {"empty configuration", "{}", {}, [](EventConfig&) {}},
      {"wrong-typed key", R"({"printLimit":"400","adminPinCode":"1234"})", {"printLimit"},
       [](EventConfig& c) { c.adminPinCode = QStringLiteral("1234"); }},
      {"partial nested record merges member by member", R"({"leadCapture":{"isEnabled":true}})", {},
       [](EventConfig& c) { c.leadCapture.isEnabled = true; }},
      {"formatSettings written as an object", R"({"formatSettings":{"13x18 cm Portrait":{}}})", {"formatSettings"},
       [](EventConfig&) {}},
      {"ISO date in a stored event", R"({"scheduledShutdownTime":"2026-07-14T10:00:00Z"})", {"scheduledShutdownTime"},
       [](EventConfig&) {}},
      {"two broken keys, in declared order", R"({"videoDuration":"long","enableAirdrop":3,"isPortrait":true})",
       {"enableAirdrop", "videoDuration"}, [](EventConfig& c) { c.isPortrait = true; }},
      {"unknown keys are carried and ignored", R"({"legacyKey":{"x":1},"printLimit":12})", {},
       [](EventConfig& c) { c.printLimit = 12; }},
      {"not an object", "[1,2]", {}, [](EventConfig&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case keeps the lines of one case out of the next.
    LogCapture log;
    const EventConfig config = EventConfig::tolerantlyDecoded(parse(c.stored));
    EventConfig expected = EventConfig::makeDefault();
    c.expected(expected);
    // Both sides are stripped, because each was built with its own time and identifiers.
    EXPECT_EQ(withoutFreshValues(config), withoutFreshValues(expected));
    QStringList expectedLines;
    for (const QString& key : c.resetKeys) expectedLines.append(resetLine + key);
    EXPECT_EQ(log.lines(), expectedLines);
  }
}

TEST(TolerantLoadingTest, ResetKeyTakesAFreshDefault) {
  test::FixedClock clock(Instant{123});
  test::SequentialUuidSource uuids;
  LogCapture log;
  // "soon" is no time, so the default is made again, from the clock passed here: 123 and not the
  // time of the machine.
  const EventConfig config = EventConfig::tolerantlyDecoded(parse(R"({"scheduledShutdownTime":"soon"})"), {},
                                                            {clock, uuids});
  EXPECT_EQ(config.scheduledShutdownTime, Instant{123});
}

// Templates as they come from an older booth: the middle one lacks its format.
QByteArray designsFixture() {
  // The defaults hold two templates, so the appended copy of the first lands at index 2 and is
  // renamed to be told apart.
  EventConfig source = EventConfig::makeDefault();
  source.designs.append(source.designs[0]);
  source.designs[2].name = QStringLiteral("Third");
  QJsonArray designs = encodeJson(source.designs).toArray();
  // toObject gives a copy, so the shortened template has to be written back into the array.
  QJsonObject broken = designs[1].toObject();
  broken.remove(QStringLiteral("format"));
  designs[1] = broken;
  return QJsonDocument(QJsonObject{{"designs", designs}}).toJson(QJsonDocument::Compact);
}

TEST(TolerantLoadingTest, OneBrokenTemplateIsDroppedAlone) {
  LogCapture log;
  DecodeNotes notes;
  CodingContext context;
  // The context keeps only a pointer, so the notes must outlive the decode.
  context.notes = &notes;
  const EventConfig config = EventConfig::tolerantlyDecoded(parse(designsFixture()), context);
  ASSERT_EQ(config.designs.size(), 2);
  EXPECT_EQ(config.designs[0].name, QStringLiteral("Classique 1 Pose"));
  EXPECT_EQ(config.designs[1].name, QStringLiteral("Third"));
  // The path carries the index in the stored list. "Third" moves from 2 to 1 in the result, yet
  // the dropped one is still reported as designs[1].
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("⚠️ Modèle d'impression illisible ignoré : designs[1]")});
  EXPECT_EQ(notes.droppedPaths, QStringList{QStringLiteral("designs[1]")});
}

// With no template left the list counts as one broken key: a single reset line, and none for each
// template.
TEST(TolerantLoadingTest, AllTemplatesBrokenFallsBackToTheDefaults) {
  LogCapture log;
  const EventConfig config =
      EventConfig::tolerantlyDecoded(parse(R"({"designs":[{"id":"x"},{"name":"y"}]})"));
  EXPECT_EQ(config.designs.size(), 2);
  EXPECT_EQ(config.designs[1].name, QStringLiteral("Bandelette 3 Poses"));
  EXPECT_EQ(log.lines(), QStringList{resetLine + QStringLiteral("designs")});
}

// The configuration is optional and tolerant, the date is neither: without it, or with a text in
// its place, the whole event is refused.
TEST(TolerantLoadingTest, Events) {
  const QByteArray config = R"({"printLimit":"x","isPortrait":true})";
  struct Case {
    const char* what;
    QByteArray json;
    bool loads;
    QStringList log;
  };
  const Case cases[] = {
      {"missing config", R"({"id":"E1","name":"Gala","date":800000000})", true, {}},
      {"null config", R"({"id":"E1","name":"Gala","date":800000000,"config":null})", true, {}},
      {"config with a broken key", R"({"id":"E1","name":"Gala","date":800000000,"config":)" + config + "}", true,
       {resetLine + QStringLiteral("printLimit")}},
      {"missing date", R"({"id":"E1","name":"Gala","config":{}})", false, {}},
      {"ISO date in a stored event", R"({"id":"E1","name":"Gala","date":"2026-07-14T10:00:00Z"})", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    try {
      const BoothEvent event = decodeJson<BoothEvent>(parse(c.json));
      // Reached only when nothing was thrown; with its counterpart in the handler it pins both
      // outcomes.
      EXPECT_TRUE(c.loads);
      EXPECT_EQ(event.name, QStringLiteral("Gala"));
      EXPECT_EQ(event.date, Instant{800000000});
    } catch (const DecodeError& error) {
      EXPECT_FALSE(c.loads) << error.what();
    }
    // Checked after a refusal as well, which must leave no line in the log.
    EXPECT_EQ(log.lines(), c.log);
  }
}

TEST(TolerantLoadingTest, BundlesReadIsoDates) {
  CodingContext iso;
  iso.dates = DateCoding::Iso8601;
  // Left without its closing brace so that each check below can add its own configuration, or
  // none.
  const QByteArray head = R"({"id":"B1","name":"Salon","date":"2026-07-14T18:30:00Z","modifiedDate":"2026-07-15T08:00:00Z")";
  {
    LogCapture log;
    const EventBundle bundle =
        decodeJson<EventBundle>(parse(head + R"(,"config":{"scheduledShutdownTime":"2026-07-14T23:00:00Z"}})"), iso);
    EXPECT_EQ(bundle.config.scheduledShutdownTime.toDateTime(), QDateTime::fromString("2026-07-14T23:00:00Z", Qt::ISODate));
    EXPECT_EQ(bundle.date.toDateTime(), QDateTime::fromString("2026-07-14T18:30:00Z", Qt::ISODate));
    EXPECT_TRUE(log.lines().isEmpty());
    // The same context must serve both ways, or the dates would be written in one form and read in
    // another.
    EXPECT_EQ(decodeJson<EventBundle>(encodeJson(bundle, iso), iso), bundle);
  }
  // A null or a list in place of the configuration gives the defaults, but the key itself must be
  // there: the last check leaves it out and expects a throw, where a stored event would load.
  for (const char* config : {"null", "[1]"}) {
    const EventBundle bundle = decodeJson<EventBundle>(parse(head + ",\"config\":" + config + "}"), iso);
    EXPECT_EQ(withoutFreshValues(bundle.config), withoutFreshValues(EventConfig::makeDefault())) << config;
  }
  EXPECT_THROW(decodeJson<EventBundle>(parse(head + "}"), iso), DecodeError);
}

}  // namespace
}  // namespace lumora
