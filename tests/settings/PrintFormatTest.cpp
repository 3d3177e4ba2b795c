/*
 * Fixes the pixel sizes, copies per sheet, stored texts and JSON form of the paper formats and
 * their settings. Tests over the enumeration compare against its full list of cases, so a new
 * format cannot slip by without an expectation. Stored texts must match exactly, while display
 * names pass through the installed translator. Custom paper formats are checked for identifiers of
 * their own.
 */
#include "settings/CustomPaperFormat.h"
#include "settings/LocalizedRawValue.h"
#include "settings/PrintFormat.h"
#include "settings/PrintFormatSettings.h"
#include "settings/PrinterBrand.h"
#include "support/CatalogueTranslator.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(PrintFormatTest, PixelSizesOfEveryFormatAtBothResolutions) {
  struct Case {
    PrintFormat format;
    double width;
    double height;
  };
  // Computed at 300 dots per inch: 130 / 25.4 * 300 is 1535.43. The 10x15 and 5x15 rows hold fixed
  // whole numbers instead; 100 mm would compute to 1181.10, not 1240.
  const double mm130 = 1535.4330708661419, mm150 = 1771.6535433070867, mm180 = 2125.9842519685039;
  const double mm200 = 2362.2047244094488, mm250 = 2952.7559055118111, mm300 = 3543.3070866141734;
  const Case cases[] = {
      {PrintFormat::landscape10x15, 1843, 1240}, {PrintFormat::portrait10x15, 1240, 1843},
      {PrintFormat::strip5x15, 620, 1843},       {PrintFormat::landscape5x15, 1843, 620},
      {PrintFormat::portrait13x18, mm130, mm180}, {PrintFormat::landscape13x18, mm180, mm130},
      {PrintFormat::portrait15x20, mm150, mm200}, {PrintFormat::landscape15x20, mm200, mm150},
      {PrintFormat::portrait20x25, mm200, mm250}, {PrintFormat::landscape20x25, mm250, mm200},
      {PrintFormat::portrait20x30, mm200, mm300}, {PrintFormat::landscape20x30, mm300, mm200},
      {PrintFormat::custom, 1240, 1843},
  };
  // Fails as soon as a format is added without a row, and stops there because the table would be
  // incomplete.
  ASSERT_EQ(std::size(cases), allCases<PrintFormat>().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.format).toStdString());
    const QSizeF standard = sizeInPixels(c.format, PrintResolution::standard300);
    EXPECT_DOUBLE_EQ(standard.width(), c.width);
    EXPECT_DOUBLE_EQ(standard.height(), c.height);
    // The higher resolution doubles both sides, including the fixed sizes: 1240 by 1843 becomes
    // 2480 by 3686.
    const QSizeF doubled = sizeInPixels(c.format, PrintResolution::highQuality600);
    EXPECT_DOUBLE_EQ(doubled.width(), 2 * c.width);
    EXPECT_DOUBLE_EQ(doubled.height(), 2 * c.height);
  }
}

TEST(PrintFormatTest, OnlyStripsPrintTwicePerSheet) {
  for (PrintFormat format : allCases<PrintFormat>()) {
    // Both orientations of the strip count; each other format, custom included, must give one
    // copy.
    const bool strip = format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15;
    EXPECT_EQ(copiesPerSheet(format), strip ? 2 : 1) << rawValue(format).toStdString();
  }
}

TEST(PrintFormatTest, RawValuesMatchExactly) {
  EXPECT_EQ(enumFromRawValue<PrintFormat>(QStringLiteral("10x15 cm Paysage")), PrintFormat::landscape10x15);
  EXPECT_EQ(enumFromRawValue<PrintFormat>(QStringLiteral("10x15 cm paysage")), std::nullopt);
  // A trailing space is enough to miss, so texts are neither trimmed nor adjusted in case.
  EXPECT_EQ(enumFromRawValue<PrintFormat>(QStringLiteral("10x15 cm Paysage ")), std::nullopt);
  EXPECT_EQ(enumFromRawValue<PrintResolution>(QStringLiteral("Haute Qualité (300x600 DPI)")),
            PrintResolution::highQuality600);
  EXPECT_EQ(enumFromRawValue<PrinterBrand>(QStringLiteral("Autre marque")), PrinterBrand::other);
  try {
    // The lookup above answers an unknown text with nullopt; decoding the same text has to throw.
    decodeJson<PrintFormat>(QStringLiteral("10x15 cm paysage"));
    FAIL() << "a raw value in the wrong case decoded";
  } catch (const DecodeError& error) {
    EXPECT_EQ(error.kind(), DecodeErrorKind::DataCorrupted);
  }
}

TEST(PrintFormatTest, DisplayNameIsTheRawValueInTheInterfaceLanguage) {
  EXPECT_EQ(displayName(PrintFormat::strip5x15), QStringLiteral("5x15 cm Bandelette Portrait"));
  // Installed only after the first check and active until the test ends, so the same call gives
  // French before and English after.
  const test::CatalogueTranslator english({{QStringLiteral("5x15 cm Bandelette Portrait"), QStringLiteral("5x15 cm Strip")}});
  EXPECT_EQ(displayName(PrintFormat::strip5x15), QStringLiteral("5x15 cm Strip"));
  EXPECT_EQ(displayName(PrinterBrand::dnp), QStringLiteral("DNP"));  // no entry: the raw value stands
}

TEST(PrintFormatTest, PrintFormatSettingsCoding) {
  // The compact text has its keys in alphabetical order, and a scale of 1.0 appears as a plain 1.
  const QJsonDocument defaults(encodeJson(PrintFormatSettings{}).toObject());
  EXPECT_EQ(defaults.toJson(QJsonDocument::Compact), R"({"margins":[0,0,0,0],"printerName":"Aucune","scale":1})");

  // Although margins have a default in code, decoding does not fill it in: a missing key is an
  // error.
  const QJsonObject withoutMargins{{"printerName", "DNP DS620"}, {"scale", 1.5}};
  try {
    decodeJson<PrintFormatSettings>(withoutMargins);
    FAIL() << "settings without margins decoded";
  } catch (const DecodeError& error) {
    EXPECT_EQ(error.kind(), DecodeErrorKind::KeyNotFound);
    EXPECT_EQ(error.pathText(), QStringLiteral("margins"));
  }

  const PrintFormatSettings custom{QStringLiteral("DNP DS620"), 0.97, {1, 2, 3.5, 4}};
  EXPECT_EQ(decodeJson<PrintFormatSettings>(encodeJson(custom)), custom);
}

TEST(PrintFormatTest, CustomPaperFormatsGetTheirOwnUpperCaseIdentifiers) {
  // Equal names and sizes must still yield different identifiers. The length of 36 is 32
  // hexadecimal digits plus four hyphens, which rules out the braces that QUuid adds by default.
  const CustomPaperFormat a = CustomPaperFormat::create(QStringLiteral("Carte"), 100, 150);
  const CustomPaperFormat b = CustomPaperFormat::create(QStringLiteral("Carte"), 100, 150);
  EXPECT_NE(a.id, b.id);
  EXPECT_EQ(a.id, a.id.toUpper());
  EXPECT_EQ(a.id.size(), 36);
  EXPECT_EQ(decodeJson<CustomPaperFormat>(encodeJson(a)), a);
}

}  // namespace
}  // namespace lumora
