/*
 * Covers print templates: counting photo slots, drawing order, canvas size, the JSON form of
 * elements and their types, and the parsing of colour texts. Two small builders supply valid
 * elements and designs, so a test states only what it varies. Decoding tests check that a bad part
 * rejects the whole value and that the error names where it lies.
 */
#include "settings/Color.h"
#include "settings/JsonValueLiteral.h"
#include "settings/PrintDesign.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Each element gets a new random identifier, so two slots with the same type and size still
// compare unequal. The drawing order test depends on that.
CanvasElement slot(ElementType type, bool hidden = false) {
  CanvasElement element;
  element.id = QUuid::createUuid();
  element.type = std::move(type);
  element.width = 100;
  element.height = 100;
  element.isHidden = hidden;
  return element;
}

// The identifier, name and colour are fixed, so designs built here differ only in their elements
// and in what a test changes afterwards.
PrintDesign design(QList<CanvasElement> elements) {
  PrintDesign result;
  result.id = QStringLiteral("T1");
  result.name = QStringLiteral("Test");
  result.colorHex = QStringLiteral("3498db");
  result.elements = std::move(elements);
  return result;
}

TEST(PrintDesignTest, NumberOfShotsCountsEveryPhotoSlot) {
  struct Case {
    const char* what;
    QList<CanvasElement> elements;
    int shots;
  };
  // Slots are counted one by one. Neither the highest index nor the number of distinct indexes
  // matters: two slots on index 1 make two shots, and a single slot on index 2 makes one.
  const Case cases[] = {
      {"hidden slot counts, QR code does not",
       {slot(ElementType::photo(1)), slot(ElementType::photo(2), true), slot(ElementType::qrCode())},
       2},
      {"repeated index counts twice", {slot(ElementType::photo(1)), slot(ElementType::photo(1))}, 2},
      {"a lone slot on index 2 is one shot", {slot(ElementType::photo(2))}, 1},
      {"no photo slot", {slot(ElementType::background(QStringLiteral("ffffff")))}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(design(c.elements).numberOfShots(), c.shots) << c.what;
}

TEST(PrintDesignTest, DrawingOrderIsAscendingLayerWithTiesInListOrder) {
  struct Case {
    const char* what;
    QList<qint64> layers;  // the elements' zIndex, in list order
    QList<int> drawn;      // list positions, in drawing order
  };
  // For layers 1, 0, 1, 0, 1 the two elements on layer 0, at positions 1 and 3, are drawn first,
  // followed by positions 0, 2 and 4. This requires a stable sort, since an unstable one could
  // swap elements on the same layer.
  const Case cases[] = {
      {"empty", {}, {}},
      {"already in order", {0, 1, 2}, {0, 1, 2}},
      {"reversed", {2, 1, 0}, {2, 1, 0}},
      {"ties keep list order", {1, 0, 1, 0, 1}, {1, 3, 0, 2, 4}},
      {"negative layers first", {0, -3, 5, -3}, {1, 3, 0, 2}},
  };
  for (const Case& c : cases) {
    QList<CanvasElement> elements;
    for (const qint64 layer : c.layers) {
      elements.append(slot(ElementType::photo(1)));
      elements.back().zIndex = layer;
    }
    const PrintDesign sorted = design(elements);
    QList<int> drawn;
    // Each drawn element is turned back into its list position by equality, which is unambiguous
    // because the identifiers differ even where layers tie.
    for (const CanvasElement& element : sorted.elementsInDrawingOrder())
      drawn.append(static_cast<int>(elements.indexOf(element)));
    EXPECT_EQ(drawn, c.drawn) << c.what;
    EXPECT_EQ(sorted.elements, elements) << c.what << ": the design itself keeps its order";
  }
}

TEST(PrintDesignTest, CanvasOfCustomTemplatesComesFromTheirMillimetres) {
  PrintDesign custom = design({});
  custom.format = PrintFormat::custom;
  custom.customWidthMM = 100;
  custom.customHeightMM = 150;
  custom.resolution = PrintResolution::highQuality600;
  // Pixels are millimetres divided by 25.4 and multiplied by the resolution: 100 / 25.4 * 600 is
  // 2362.20, and 150 mm gives 3543.31.
  EXPECT_NEAR(custom.canvasSizeInPixels().width(), 2362.20, 0.01);
  EXPECT_NEAR(custom.canvasSizeInPixels().height(), 3543.31, 0.01);

  // One missing dimension is enough to drop the other: the canvas falls back to the fixed custom
  // size of 1240 by 1843 although the width is still set.
  custom.customHeightMM.reset();
  custom.resolution = PrintResolution::standard300;
  EXPECT_EQ(custom.canvasSizeInPixels(), QSizeF(1240, 1843));

  PrintDesign strip = design({});
  strip.format = PrintFormat::strip5x15;
  // A custom identifier has no effect while the format itself is not custom.
  strip.customFormatID = QStringLiteral("ignored");
  EXPECT_EQ(strip.canvasSizeInPixels(), QSizeF(620, 1843));
}

TEST(PrintDesignTest, AbsentOptionalsAreLeftOutAndReadBackAbsent) {
  const PrintDesign plain = design({slot(ElementType::photo(1))});
  const QJsonObject json = encodeJson(plain).toObject();
  for (const char* key : {"customWidthMM", "customHeightMM", "customFormatID"}) EXPECT_FALSE(json.contains(key)) << key;
  const QJsonObject element = json["elements"].toArray()[0].toObject();
  EXPECT_FALSE(element.contains("expectedOrientation"));
  // Identifiers are written in upper case, whereas QUuid's own text form is lower case, so the
  // encoder has to convert them.
  EXPECT_EQ(element["id"].toString(), element["id"].toString().toUpper());
  EXPECT_EQ(decodeJson<PrintDesign>(json), plain);

  PrintDesign custom = plain;
  custom.format = PrintFormat::custom;
  // Fills each optional that was absent above, to show that present values survive the round trip
  // too.
  custom.customWidthMM = 89;
  custom.customHeightMM = 127;
  custom.customFormatID = QStringLiteral("F00D");
  custom.elements[0].expectedOrientation = QStringLiteral("portrait_inverted");
  custom.elements[0].rotation = -12.5;
  EXPECT_EQ(decodeJson<PrintDesign>(encodeJson(custom)), custom);
}

TEST(PrintDesignTest, ElementTypeForms) {
  struct Case {
    const char* json;
    std::optional<ElementType> decoded;  // none: decoding fails
    // Applies only to rows that must fail. The default suits a wrong number of known keys; other
    // failures name their own kind.
    DecodeErrorKind kind = DecodeErrorKind::TypeMismatch;
  };
  // An element type is an object with exactly one known key. An unknown key such as "shadow" is
  // not counted, so that row decodes, while two known keys or none fail alike. The content of
  // "qrCode" is ignored but may not be null, and a null imagePath equals an absent one.
  const Case cases[] = {
      {R"({"photo":{"index":2}})", ElementType::photo(2)},
      {R"({"photo":{"index":1},"shadow":true})", ElementType::photo(1)},
      {R"({"image":{"path":"/tmp/logo.png"}})", ElementType::image(QStringLiteral("/tmp/logo.png"))},
      {R"({"background":{"colorHex":"ffffff"}})", ElementType::background(QStringLiteral("ffffff"))},
      {R"({"background":{"colorHex":"ffffff","imagePath":null}})", ElementType::background(QStringLiteral("ffffff"))},
      {R"({"background":{"colorHex":"000000","imagePath":"/a.jpg"}})",
       ElementType::background(QStringLiteral("000000"), QStringLiteral("/a.jpg"))},
      {R"({"qrCode":{"size":3}})", ElementType::qrCode()},
      {R"({"photo":{"index":1},"qrCode":{}})", std::nullopt},
      {R"({})", std::nullopt},
      {R"({"qrCode":null})", std::nullopt, DecodeErrorKind::ValueNotFound},
      {R"({"photo":{"index":1.5}})", std::nullopt, DecodeErrorKind::DataCorrupted},
      {R"({"background":{}})", std::nullopt, DecodeErrorKind::KeyNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      const ElementType type = decodeJson<ElementType>(parseJsonValue(c.json));
      // A fatal assertion leaves the whole test, so the rows after a wrongly accepted one are not
      // tried.
      ASSERT_TRUE(c.decoded) << "decoded although it should fail";
      EXPECT_EQ(type, *c.decoded);
    } catch (const DecodeError& error) {
      ASSERT_FALSE(c.decoded) << error.what();
      EXPECT_EQ(error.kind(), c.kind);
      // The message is checked only for rows of this kind, because in this table they all stem
      // from the key count.
      if (c.kind == DecodeErrorKind::TypeMismatch) {
        EXPECT_EQ(error.description(), QStringLiteral("Invalid number of keys found, expected one."));
      }
    }
  }
}

TEST(PrintDesignTest, ElementTypesEncodeToTheirOneKeyObjects) {
  // Qt sorts object keys and the compact form has no spaces, so the texts can be compared
  // literally. An absent image path is left out rather than written as null, and a QR code keeps
  // an empty object.
  const auto compact = [](const ElementType& type) {
    return QJsonDocument(encodeJson(type).toObject()).toJson(QJsonDocument::Compact);
  };
  EXPECT_EQ(compact(ElementType::photo(2)), R"({"photo":{"index":2}})");
  EXPECT_EQ(compact(ElementType::background(QStringLiteral("ffffff"))), R"({"background":{"colorHex":"ffffff"}})");
  EXPECT_EQ(compact(ElementType::qrCode()), R"({"qrCode":{}})");
  EXPECT_EQ(compact(ElementType::image(QStringLiteral("/x.png"))), R"({"image":{"path":"/x.png"}})");
}

TEST(PrintDesignTest, BrokenElementFailsTheWholeTemplateWithItsPath) {
  QJsonObject json = encodeJson(design({slot(ElementType::photo(1))})).toObject();
  // The array and its element are copies, so both are stored back after the change.
  QJsonArray elements = json["elements"].toArray();
  QJsonObject element = elements[0].toObject();
  element["id"] = QStringLiteral("not-a-uuid");
  elements[0] = element;
  json["elements"] = elements;
  try {
    decodeJson<PrintDesign>(json);
    // Ends the test if decoding succeeds; otherwise control has already passed to the handler
    // below.
    FAIL();
  } catch (const DecodeError& error) {
    EXPECT_EQ(error.kind(), DecodeErrorKind::DataCorrupted);
    EXPECT_EQ(error.pathText(), QStringLiteral("elements[0].id"));
  }
}

TEST(PrintDesignTest, ColorFromHex) {
  struct Case {
    const char* text;
    QColor color;
  };
  // Reading skips leading spaces and an optional 0x, then stops at the first character that is no
  // hexadecimal digit. "#ff0000" stops at once and gives black, "blue" yields just 0xb, and
  // "0000ffzz" yields 0x0000ff. Of longer numbers the low 24 bits count, so "12ff0000" is plain
  // red. "Clear" in either tested casing is fully transparent.
  const Case cases[] = {
      {"ffffff", QColor(255, 255, 255)},
      {"3498db", QColor(0x34, 0x98, 0xdb)},
      {"FFFFFF", QColor(255, 255, 255)},
      {"CLEAR", QColor(0, 0, 0, 0)},
      {"Clear", QColor(0, 0, 0, 0)},
      {"#ff0000", QColor(0, 0, 0)},
      {"0xff0000", QColor(255, 0, 0)},
      {"  00ff00", QColor(0, 255, 0)},
      {"12ff0000", QColor(255, 0, 0)},
      {"0000ffzz", QColor(0, 0, 255)},
      {"", QColor(0, 0, 0)},
      {"blue", QColor(0, 0, 0xb)},
  };
  for (const Case& c : cases) EXPECT_EQ(colorFromHex(QString::fromUtf8(c.text)), c.color) << c.text;
}

}  // namespace
}  // namespace lumora
