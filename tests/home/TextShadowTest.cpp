#include "home/TextShadow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora {
namespace {

struct Drawn {
  QRect words;  // where the shadow is at least half its strength, in the item
  int edge = 0;  // the greatest alpha on the picture's outer pixels
  QRgb darkest = 0;
};

Drawn drawnBy(const TextShadow& shadow) {
  const auto [picture, at] = shadow.shadow(1);
  Drawn drawn;
  int strongest = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1)
        drawn.edge = std::max(drawn.edge, qAlpha(pixel));
      if (qAlpha(pixel) > strongest) {
        strongest = qAlpha(pixel);
        drawn.darkest = pixel;
      }
    }
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (2 * qAlpha(picture.pixel(x, y)) >= strongest) drawn.words |= QRect(at + QPoint(x, y), QSize(1, 1));
  return drawn;
}

// The caption's shadow: its words blurred in the shadow's colour, moved down
// by the offset, wrapped to the item's width as the caption is, and faded out
// inside its picture.
TEST(TextShadowTest, TheWordsBlurredUnderTheCaption) {
  struct Case {
    const char* what;
    qreal width, height;
    bool twoLines;
  };
  const Case cases[] = {{"on one line", 220, 24, false}, {"wrapped at the space", 110, 48, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextShadow shadow;
    QFont font;
    font.setPixelSize(18);
    font.setBold(true);
    shadow.setFont(font);
    shadow.setText(QStringLiteral("LIVRE D'OR"));
    shadow.setColor(QColor(0, 0, 0, 128));
    shadow.setRadius(4);
    shadow.setVerticalOffset(2);
    shadow.setSize(QSizeF(c.width, c.height));

    const Drawn drawn = drawnBy(shadow);
    ASSERT_FALSE(drawn.words.isEmpty());
    EXPECT_LE(drawn.edge, 4) << "faded out before the picture's edge";
    EXPECT_EQ(qRed(drawn.darkest), 0);
    EXPECT_LE(qAlpha(drawn.darkest), 128) << "at most the shadow's own strength";
    EXPECT_GT(qAlpha(drawn.darkest), 64);
    EXPECT_GT(drawn.words.top(), 1) << "moved down";
    EXPECT_LE(drawn.words.right(), c.width + 2);
    EXPECT_EQ(drawn.words.height() > 30, c.twoLines);
  }
}

TEST(TextShadowTest, NothingWithoutWords) {
  TextShadow shadow;
  shadow.setSize(QSizeF(100, 20));
  EXPECT_TRUE(shadow.shadow(1).image.isNull());
}

}  // namespace
}  // namespace lumora
