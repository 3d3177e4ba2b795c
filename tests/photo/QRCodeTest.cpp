/*
 * Checks generated QR codes from outside, by decoding them with a separate reader and by probing
 * single pixels.
 */
#include "photo/PrintedPdf.h"
#include "photo/QRCode.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(QRCodeTest, DecodesBackToItsText) {
  for (const QString& text : {QStringLiteral("https://site.test/p/3F2504E0-4F89-11D3-9A0C-0305E82C3301"),
                              QStringLiteral("https://site.test/lead/abc?event=E-42&x=%C3%A9")}) {
    const auto code = generateQRCode(text);
    ASSERT_TRUE(code);
    EXPECT_EQ(test::decodedQRCode(*code), text);
  }
}

TEST(QRCodeTest, ModulesAreTenPixelsWithAQuietZone) {
  const auto code = generateQRCode(QStringLiteral("x"));
  ASSERT_TRUE(code);
  // Version 1: 21 modules, plus one blank module on each side.
  EXPECT_EQ(code->size(), QSize(230, 230));
  EXPECT_EQ(code->pixelColor(5, 5), QColor(Qt::white));
  // The first module covers pixels 10 to 19 both ways, so probing its two opposite corners pins
  // down margin and module size.
  EXPECT_EQ(code->pixelColor(10, 10), QColor(Qt::black));  // the finder pattern's corner
  EXPECT_EQ(code->pixelColor(19, 19), QColor(Qt::black));
}

TEST(QRCodeTest, TextTooLongForACodeGivesNone) {
  // Even the largest QR code holds at most 2953 bytes.
  EXPECT_FALSE(generateQRCode(QString(8000, u'x')));
}

}  // namespace
}  // namespace lumora
