/*
 * Exercises the complete event configuration: its default, strict decoding, print settings per
 * format and refusal to store numbers that JSON cannot hold. Most tests start from one
 * reproducible default, change a single thing in the object or its JSON, and look at the result or
 * at the error's kind and path. The default is also compared with a golden file, which an
 * environment variable can regenerate.
 */
#include "settings/EventConfig.h"
#include "settings/JsonValueLiteral.h"
#include "support/FixedClock.h"
#include "support/SequentialUuidSource.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

// The build has to define the macro as a quoted string, since it is joined to the literal beside
// it at compile time.
const QString goldenPath = QStringLiteral(LUMORA_TEST_DATA_DIR "/golden/default-event-config.json");

// Clock and identifier source are created anew in each call, so two calls return equal
// configurations. Tests rely on this when they compare a decoded value with a second call.
EventConfig fixedDefault() {
  test::FixedClock clock(Instant{800000000});
  test::SequentialUuidSource uuids;
  return EventConfig::makeDefault({clock, uuids});
}

QJsonObject defaultJson() {
  return encodeJson(fixedDefault()).toObject();
}

// Decodes and returns the error; fails the test when decoding succeeds.
DecodeError decodeError(const QJsonObject& json) {
  // The decoded value is discarded; only the exception matters.
  try {
    decodeJson<EventConfig>(json);
  } catch (const DecodeError& error) {
    return error;
  }
  // A fatal assertion cannot be used in a function that returns a value, so the failure is
  // recorded and a placeholder error is returned. The caller's own checks then run against that
  // placeholder.
  ADD_FAILURE() << "decoded although it should fail";
  return DecodeError(DecodeErrorKind::DataCorrupted, {}, {});
}

TEST(EventConfigTest, DefaultMatchesGoldenFileAndRoundTrips) {
  const QJsonObject json = defaultJson();
  // In update mode the file is written first and then read back below, so the comparison passes
  // against the new content. The change has to be judged by comparing the golden file itself.
  if (qEnvironmentVariableIsSet("LUMORA_UPDATE_GOLDEN")) {
    // The file object ends with this block, which closes and flushes it before the same path is
    // opened for reading.
    QFile out(goldenPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
  }
  QFile golden(goldenPath);
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
  // Comparing parsed objects ignores indentation and key order; only the values count.
  EXPECT_EQ(json, QJsonDocument::fromJson(golden.readAll()).object());
  // Ties the declared number of fields to the keys actually written, so a field that is counted
  // but not encoded is noticed.
  EXPECT_EQ(json.size(), EventConfig::fieldCount);
  EXPECT_EQ(decodeJson<EventConfig>(json), fixedDefault());
}

TEST(EventConfigTest, EveryKeyIsRequired) {
  const QJsonObject json = defaultJson();
  for (const QString& key : json.keys()) {
    // Copying the full object keeps the other keys valid, so the error can only concern the
    // removed one.
    QJsonObject missing = json;
    missing.remove(key);
    const DecodeError error = decodeError(missing);
    EXPECT_EQ(error.kind(), DecodeErrorKind::KeyNotFound) << key.toStdString();
    EXPECT_EQ(error.path(), QStringList{key});
  }
}

TEST(EventConfigTest, UnreadableValuesFailWithKindAndPath) {
  struct Case {
    const char* key;
    const char* value;
    DecodeErrorKind kind;
    const char* path;
  };
  // The kind separates three situations: a wrong JSON type, a null where a value is needed, and a
  // right type with unusable content. For printLimit, the text "400" is a type mismatch, while 1.5
  // is a number but no integer and 1e19 exceeds the signed 64-bit maximum of about 9.22e18, so
  // both are corrupted data. A formatSettings array with one element has a key without its value.
  // Paths name list positions in brackets and map keys after a dot.
  const Case cases[] = {
      {"enableManualPrint", R"("yes")", DecodeErrorKind::TypeMismatch, "enableManualPrint"},
      {"enableManualPrint", "1", DecodeErrorKind::TypeMismatch, "enableManualPrint"},
      {"adminPinCode", "null", DecodeErrorKind::ValueNotFound, "adminPinCode"},
      {"printLimit", R"("400")", DecodeErrorKind::TypeMismatch, "printLimit"},
      {"printLimit", "1.5", DecodeErrorKind::DataCorrupted, "printLimit"},
      {"printLimit", "1e19", DecodeErrorKind::DataCorrupted, "printLimit"},
      {"scheduledShutdownTime", R"("2026-07-14T10:00:00Z")", DecodeErrorKind::TypeMismatch, "scheduledShutdownTime"},
      {"pauseMode", R"("Interval")", DecodeErrorKind::DataCorrupted, "pauseMode"},
      {"keyboardLayout", R"("qwertzCH")", DecodeErrorKind::DataCorrupted, "keyboardLayout"},
      {"margins10x15", R"([0,"1",0,0])", DecodeErrorKind::TypeMismatch, "margins10x15[1]"},
      {"formatSettings", R"(["13x18 cm Portrait"])", DecodeErrorKind::DataCorrupted, "formatSettings"},
      {"formatSettings", R"(["A4",{"printerName":"X","scale":1,"margins":[0,0,0,0]}])", DecodeErrorKind::DataCorrupted,
       "formatSettings[0]"},
      {"customFormatSettings", R"({"F1":{"printerName":"X","scale":1}})", DecodeErrorKind::KeyNotFound,
       "customFormatSettings.F1.margins"},
      {"lockscreen", R"({"isLocked":true,"message":"","logoPath":""})", DecodeErrorKind::KeyNotFound,
       "lockscreen.pinCode"},
      {"scheduledPauses", R"([{"id":"nope","time":0,"durationMinutes":5}])", DecodeErrorKind::DataCorrupted,
       "scheduledPauses[0].id"},
      {"designs", R"({})", DecodeErrorKind::TypeMismatch, "designs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    QJsonObject json = defaultJson();
    // Replaces one valid value in an otherwise good configuration, so the expected path cannot be
    // hidden by another error.
    json[c.key] = parseJsonValue(c.value);
    const DecodeError error = decodeError(json);
    EXPECT_EQ(error.kind(), c.kind) << error.what();
    EXPECT_EQ(error.pathText(), QString::fromUtf8(c.path));
  }
}

TEST(EventConfigTest, UnknownTemplateFormatFailsInsideDesigns) {
  QJsonObject json = defaultJson();
  // Qt's JSON containers are values, so designs and second are copies. Each changed level must be
  // written back into its parent, or the decoder would see the unchanged object.
  QJsonArray designs = json["designs"].toArray();
  QJsonObject second = designs[1].toObject();
  second["format"] = QStringLiteral("A4");
  designs[1] = second;
  json["designs"] = designs;
  EXPECT_EQ(decodeError(json).pathText(), QStringLiteral("designs[1].format"));
}

TEST(EventConfigTest, FirstFailingKeyInDeclaredOrderIsReported) {
  QJsonObject json = defaultJson();
  // Two keys are broken. By alphabet "designs" would come first, so reporting "enableManualPrint"
  // shows that decoding follows the declared order and stops at the first failure. The unknown key
  // plays no part.
  json["designs"] = 3;
  json["enableManualPrint"] = QStringLiteral("oui");
  json["unknownFutureKey"] = true;
  EXPECT_EQ(decodeError(json).path(), QStringList{QStringLiteral("enableManualPrint")});
}

TEST(EventConfigTest, UnknownKeysAreIgnored) {
  QJsonObject json = defaultJson();
  json["someKeyFromANewerBooth"] = 42;
  // Equality with the default shows that the additional key is not merely tolerated but leaves no
  // trace in the value.
  EXPECT_EQ(decodeJson<EventConfig>(json), fixedDefault());
}

TEST(EventConfigTest, FormatSettingsIsAFlatArray) {
  EventConfig config = fixedDefault();
  // The default has no entry for this format, so the setter creates one. Keys and values alternate
  // in the array: one entry gives two elements, the format's raw value and then its settings
  // object.
  config.setScale(2.0, PrintFormat::portrait13x18);
  const QJsonArray array = encodeJson(config).toObject()["formatSettings"].toArray();
  ASSERT_EQ(array.size(), 2);
  EXPECT_EQ(array[0].toString(), QStringLiteral("13x18 cm Portrait"));
  EXPECT_EQ(array[1].toObject()["scale"].toDouble(), 2.0);
  EXPECT_EQ(decodeJson<EventConfig>(encodeJson(config)), config);
}

TEST(EventConfigTest, TwoNewConfigurationsDiffer) {
  const EventConfig a = EventConfig::makeDefault();
  const EventConfig b = EventConfig::makeDefault();
  // Without an injected clock and identifier source, each default gets new design identifiers, so
  // two of them are not interchangeable in comparisons.
  EXPECT_NE(a, b);
  EXPECT_NE(a.designs[0].id, b.designs[0].id);
}

TEST(EventConfigTest, DefaultDesigns) {
  const EventConfig config = fixedDefault();
  ASSERT_EQ(config.designs.size(), 2);
  EXPECT_EQ(config.designs[0].name, QStringLiteral("Classique 1 Pose"));
  EXPECT_EQ(config.designs[0].numberOfShots(), 1);
  EXPECT_EQ(config.designs[1].name, QStringLiteral("Bandelette 3 Poses"));
  EXPECT_EQ(config.designs[1].format, PrintFormat::strip5x15);
  EXPECT_EQ(config.designs[1].numberOfShots(), 3);
  // The shutdown time comes from the injected clock, which is why the default is reproducible only
  // with a fixed one.
  EXPECT_EQ(config.scheduledShutdownTime, Instant{800000000});
}

TEST(EventConfigTest, PrinterScaleAndMarginsAreRoutedByFormat) {
  // Formats take one of three routes. The 10x15 and 5x15 families use dedicated fields shared by
  // both orientations, custom formats are looked up by identifier, and the others use a map keyed
  // by format.
  EventConfig config = fixedDefault();
  config.printer10x15 = QStringLiteral("DNP 10x15");
  config.printer5x15 = QStringLiteral("DNP strip");
  config.customFormatSettings[QStringLiteral("CARD")] = {QStringLiteral("Canon"), 0.9, {1, 1, 1, 1}};

  struct Case {
    PrintFormat format;
    std::optional<QString> customID;
    QString printer;
  };
  // The first row passes an identifier with a format that is not custom, and it is ignored. An
  // unknown identifier, a missing one and a format without an entry all give "Aucune".
  const Case reads[] = {
      {PrintFormat::portrait10x15, QStringLiteral("CARD"), QStringLiteral("DNP 10x15")},
      {PrintFormat::landscape10x15, std::nullopt, QStringLiteral("DNP 10x15")},
      {PrintFormat::landscape5x15, std::nullopt, QStringLiteral("DNP strip")},
      {PrintFormat::custom, QStringLiteral("CARD"), QStringLiteral("Canon")},
      {PrintFormat::custom, QStringLiteral("UNKNOWN"), QStringLiteral("Aucune")},
      {PrintFormat::custom, std::nullopt, QStringLiteral("Aucune")},
      {PrintFormat::portrait20x30, std::nullopt, QStringLiteral("Aucune")},
  };
  for (const Case& c : reads)
    EXPECT_EQ(config.printerName(c.format, c.customID), c.printer) << rawValue(c.format).toStdString();
  // Looking up a missing key with a map's operator[] would insert it, and a mere read would then
  // change what is stored and compared.
  EXPECT_TRUE(config.formatSettings.empty()) << "reading must not create entries";
  EXPECT_EQ(config.customFormatSettings.size(), 1u);

  // Writing to a format without an entry first creates the default settings, then changes the one
  // value.
  config.setScale(2.0, PrintFormat::landscape13x18);
  EXPECT_EQ(config.formatSettings.at(PrintFormat::landscape13x18),
            (PrintFormatSettings{QStringLiteral("Aucune"), 2.0, {0, 0, 0, 0}}));
  config.setPrinterName(QStringLiteral("Mitsubishi"), PrintFormat::landscape13x18);
  EXPECT_EQ(config.scale(PrintFormat::landscape13x18), 2.0) << "an existing entry keeps its other values";

  // Set through the landscape format and read through the portrait strip, because both share one
  // field. The scale is kept separately and stays at 1.0.
  config.setPrinterName(QStringLiteral("DNP new"), PrintFormat::landscape5x15);
  EXPECT_EQ(config.printerName(PrintFormat::strip5x15), QStringLiteral("DNP new"));
  EXPECT_EQ(config.scale5x15, 1.0);

  // The three values are stored as given; the setter does not fill the list up to four.
  config.setMargins({5, 6, 7}, PrintFormat::custom, QStringLiteral("NEW"));
  EXPECT_EQ(config.customFormatSettings.at(QStringLiteral("NEW")),
            (PrintFormatSettings{QStringLiteral("Aucune"), 1.0, {5, 6, 7}}));
  config.setMargins({3, 3, 3, 3}, PrintFormat::portrait10x15);
  EXPECT_EQ(config.margins10x15, (QList<double>{3, 3, 3, 3}));
}

TEST(EventConfigTest, ZeroLimitsMeanUnlimited) {
  struct Case {
    qint64 stored;
    qint64 effective;
  };
  // Only an exact zero is replaced, by 1000000. Five stays five, and minus one passes through
  // unchanged instead of counting as unlimited.
  for (const Case c : {Case{0, 1000000}, Case{5, 5}, Case{-1, -1}}) {
    EventConfig config = fixedDefault();
    config.printLimit = c.stored;
    config.maxPrintsPerSession = c.stored;
    EXPECT_EQ(config.effectivePrintLimit(), c.effective);
    EXPECT_EQ(config.effectiveMaxPrintsPerSession(), c.effective);
  }
}

TEST(EventConfigTest, NonFiniteNumberIsNeverStoredAsNull) {
  EventConfig config = fixedDefault();
  // JSON has no notation for NaN or infinity, and Qt would write null, which a later load rejects
  // for a required number. Storage encoding therefore returns nothing at all.
  config.liveViewZoom = std::nan("");
  EXPECT_NE(config, config) << "a NaN equals nothing";
  // Created just before the call so that the one captured line belongs to it; the line must end
  // with the path of the offending field.
  LogCapture log;
  EXPECT_EQ(encodeJsonForStorage(config), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines()[0].endsWith(QStringLiteral(": liveViewZoom"))) << log.lines()[0].toStdString();

  // Repairs the first field, so the second refusal can only come from the infinite scale nested in
  // the map.
  config.liveViewZoom = 1.0;
  config.customFormatSettings[QStringLiteral("F")].scale = INFINITY;
  log.clear();
  EXPECT_EQ(encodeJsonForStorage(config), std::nullopt);
  // value(0) gives an empty string if nothing was logged, so the check fails normally instead of
  // reading past the end of the list.
  EXPECT_TRUE(log.lines().value(0).endsWith(QStringLiteral(": customFormatSettings.F.scale")));
}

}  // namespace
}  // namespace lumora
