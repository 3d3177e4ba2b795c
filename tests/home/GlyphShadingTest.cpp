#include "home/GlyphShading.h"

#include "home/SymbolGlyphs.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora {
namespace {

constexpr qreal kIconSide = 150;

GlyphShading shadingOf(const char* symbol) {
  QFont font(symbolFontFamily());
  font.setPixelSize(69);
  return GlyphShading(symbolGlyph(QString::fromLatin1(symbol)), font, kIconSide);
}

// What a picture holds, in the icon's pixels: the glyph's dark fill, the soft
// shadow round it, the white copy's edge, and the greatest coverage left on
// the picture's outer rows and columns.
struct Parts {
  QPointF fillCentre, shadowCentre, whiteCentre;
  int fill = 0, shadow = 0, white = 0;
  double topFill = 0, bottomFill = 0;  // mean grey of the fill's highest and lowest rows
  int edge = 0;
};

Parts partsOf(const PlacedPicture& picture) {
  Parts parts;
  const QImage& image = picture.image;
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int alpha = qAlpha(pixel);
      if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1) parts.edge = std::max(parts.edge, alpha);
      const QPointF at = QPointF(picture.at) + QPointF(x + 0.5, y + 0.5);
      if (alpha == 255 && qGray(pixel) < 128) {
        parts.fillCentre += at;
        ++parts.fill;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      } else if (alpha > 100 && qGray(pixel) > 0.6 * alpha) {
        parts.whiteCentre += at;
        ++parts.white;
      } else if (alpha > 5 && alpha < 120 && qGray(pixel) < 0.2 * alpha) {
        parts.shadowCentre += at;
        ++parts.shadow;
      }
    }
  if (parts.fill > 0) parts.fillCentre /= parts.fill;
  if (parts.shadow > 0) parts.shadowCentre /= parts.shadow;
  if (parts.white > 0) parts.whiteCentre /= parts.white;
  const auto rowGrey = [&image](int y) {
    double sum = 0;
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 128) {
        sum += qGray(image.pixel(x, y));
        ++count;
      }
    return count > 0 ? sum / count : 0;
  };
  parts.topFill = rowGrey(top + 1);
  parts.bottomFill = rowGrey(bottom - 1);
  return parts;
}

// Whatever the turn, the light comes from above: the grey darkens down the
// icon, the white copy and the shadows lie under the glyph, and the shading
// fades out inside the picture, never cut at its edge.
TEST(GlyphShadingTest, LitFromAboveWhateverTheTurn) {
  const GlyphShading shading = shadingOf("video.fill");
  for (const qreal degrees : {0.0, 90.0, 135.0, 180.0}) {
    SCOPED_TRACE(degrees);
    const Parts parts = partsOf(degrees == 0 ? shading.still() : shading.shaded(degrees));
    ASSERT_GT(parts.fill, 500);
    ASSERT_GT(parts.shadow, 100);
    EXPECT_GT(parts.white, 30);
    EXPECT_GT(parts.whiteCentre.y(), parts.fillCentre.y() + 2) << "the white copy shows under the glyph";
    EXPECT_GT(parts.topFill, parts.bottomFill + 5) << "the grey darkens down the icon";
    EXPECT_GT(parts.shadowCentre.y(), parts.fillCentre.y() + 2) << "the shadow lies under the glyph";
    EXPECT_NEAR(parts.shadowCentre.x(), parts.fillCentre.x(), 3);
    EXPECT_LT(parts.edge, 8) << "faded out before the picture's edge";
  }
}

// The glyph turns clockwise about the icon's centre: the video camera's body, left
// of the centre, goes up with a quarter turn and right with a half turn.
TEST(GlyphShadingTest, TurnsClockwiseAboutTheIconsCentre) {
  const GlyphShading shading = shadingOf("video.fill");
  const QPointF centre(kIconSide / 2, kIconSide / 2);
  const QPointF unturned = partsOf(shading.still()).fillCentre - centre;
  ASSERT_LT(unturned.x(), -1) << "the body is heavier than the lens";
  const QPointF quarter = partsOf(shading.shaded(90)).fillCentre - centre;
  EXPECT_NEAR(quarter.x(), -unturned.y(), 0.5);
  EXPECT_NEAR(quarter.y(), unturned.x(), 0.5);
  const QPointF half = partsOf(shading.shaded(180)).fillCentre - centre;
  EXPECT_NEAR(half.x(), -unturned.x(), 0.5);
  EXPECT_NEAR(half.y(), -unturned.y(), 0.5);
  const PlacedPicture full = shading.shaded(360);
  EXPECT_EQ(full.image, shading.still().image);
  EXPECT_EQ(full.at, shading.still().at);
}

TEST(GlyphShadingTest, InkCentredInTheIcon) {
  for (const char* symbol : {"camera.fill", "film.fill", "arrow.2.squarepath", "envelope.open.fill"}) {
    SCOPED_TRACE(symbol);
    const QRect ink = shadingOf(symbol).ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), kIconSide / 2, 0.1 * kIconSide);
    EXPECT_NEAR(ink.center().y(), kIconSide / 2, 0.1 * kIconSide);
    EXPECT_GT(ink.width(), 0.3 * kIconSide) << "drawn at the font's size";
  }
}

// A shading made ahead on the pool is the one made where it is asked for, and
// is made once.
TEST(GlyphShadingTest, MadeAheadOnThePoolAsWhereAskedFor) {
  QFont font(symbolFontFamily());
  font.setPixelSize(69);
  const QString glyph = symbolGlyph(QStringLiteral("film.fill"));
  GlyphShading::prepare(glyph, font, kIconSide, 1);
  QThreadPool::globalInstance()->waitForDone();
  const std::shared_ptr<const GlyphShading> ahead = GlyphShading::shared(glyph, font, kIconSide, 1);
  EXPECT_EQ(GlyphShading::shared(glyph, font, kIconSide, 1), ahead);
  const GlyphShading here(glyph, font, kIconSide);
  EXPECT_EQ(ahead->still().image, here.still().image);
  EXPECT_EQ(ahead->still().at, here.still().at);
  EXPECT_EQ(ahead->ink(), here.ink());
}

}  // namespace
}  // namespace lumora
