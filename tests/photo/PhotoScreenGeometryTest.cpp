/*
 * Pins the layout numbers that PhotoScreenGeometry works out for the photo screens: card, picture,
 * dock and button sizes, picker moves and which shot a slot shows. Designs pass through
 * presentDesign first, and most answers come back as a QVariantMap that number() reads by key.
 * Each test makes its own geometry object, so the tests share no state and can run in any order.
 */
#include "photo/DesignPresentation.h"
#include "photo/PhotoScreenGeometry.h"
#include "support/DesignElements.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

QVariantMap presented(PrintFormat format) {
  PrintDesign design;
  design.id = QStringLiteral("D");
  design.format = format;
  return presentDesign(design, false);
}

// A missing key reads as 0, so a misspelt key fails wherever a non-zero number is expected.
double number(const QVariantMap& map, const char* key) { return map.value(QString::fromLatin1(key)).toDouble(); }

TEST(PhotoScreenGeometryTest, DesignCardsFitTheirSpace) {
  const PhotoScreenGeometry geometry;
  struct Case {
    const char* shows;
    PrintFormat format;
    double width, height;
    bool selected;
    double faceWidth, faceHeight, sidePadding;
  };
  // The faces keep the page's proportions: a portrait page 780 high is 780 × 1240 / 1843 = 524.8
  // wide, and at 70 % both sides shrink together to 367.3 by 546. The landscape strip is bound by
  // the width instead, at 500 of 1000.
  const Case cases[] = {
      {"a selected 10x15 portrait is capped by the height", PrintFormat::portrait10x15, 1000, 900, true, 524.8, 780, 0},
      {"an unselected card shows at 70 %", PrintFormat::portrait10x15, 1000, 900, false, 367.3, 546, 0},
      {"a landscape strip takes half the width and side padding", PrintFormat::landscape5x15, 1000, 900, true, 500,
       168.2, 40},
      {"a very short space keeps a 10 pt card", PrintFormat::portrait10x15, 1000, 130, true, 6.7, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const QVariantMap card = geometry.designCard(presented(c.format), c.width, c.height, c.selected);
    EXPECT_NEAR(number(card, "shownWidth"), c.faceWidth, 0.5);
    EXPECT_NEAR(number(card, "shownHeight"), c.faceHeight, 0.5);
    EXPECT_EQ(number(card, "sidePadding"), c.sidePadding);
  }
}

// A strip takes its dock beside it only where that draws it larger; any
// other design keeps the dock along the bottom.
TEST(PhotoScreenGeometryTest, TheResultPutsTheDockWhereTheDesignShowsLargest) {
  const PhotoScreenGeometry geometry;
  struct Case {
    const char* shows;
    PrintFormat format;
    double width, height, belowDock, besideDock;
    bool beside;
    QRectF picture;
  };
  // Beside the dock the picture gets the width less the dock and three gaps of 30, 1280 - 420 - 90
  // = 770, and the height less 65. Above the dock it gets the width less 120 and the height less
  // the dock and 75, as in 1920 - 385 - 75 = 1460. A dock 700 wide would leave only 290 beside it,
  // so a strip of about one to three would stand some 870 high there against 1460 above the dock.
  const Case cases[] = {
      {"a strip on a small landscape screen", PrintFormat::strip5x15, 1280, 800, 270, 420, true,
       QRectF(30, 35, 770, 735)},
      {"a strip on a portrait screen with a narrow column", PrintFormat::strip5x15, 1080, 1920, 385, 420, true,
       QRectF(30, 35, 570, 1855)},
      {"a strip beside a column too wide for it", PrintFormat::strip5x15, 1080, 1920, 385, 700, false,
       QRectF(60, 45, 960, 1460)},
      {"a portrait 10x15 keeps the dock below", PrintFormat::portrait10x15, 1920, 1080, 270, 420, false,
       QRectF(60, 45, 1800, 735)},
      {"a landscape strip keeps the dock below", PrintFormat::landscape5x15, 1280, 800, 270, 420, false,
       QRectF(60, 45, 1160, 455)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const QVariantMap layout = geometry.resultLayout(presented(c.format), c.width, c.height, c.belowDock, c.besideDock);
    EXPECT_EQ(layout.value(QStringLiteral("dockBeside")).toBool(), c.beside);
    EXPECT_EQ(QRectF(number(layout, "pictureX"), number(layout, "pictureY"), number(layout, "pictureWidth"),
                     number(layout, "pictureHeight")),
              c.picture);
    if (c.beside) EXPECT_EQ(number(layout, "besideDockX"), c.width - 30 - c.besideDock);
  }
  EXPECT_EQ(geometry.resultSideDockRoom(800), 735);
}

TEST(PhotoScreenGeometryTest, VerticalAndGridCardsAreBoundByWidthOrHeight) {
  const PhotoScreenGeometry geometry;
  // 510 is 85 % of 600. The same share of 200 and 1000 would be 170 and 850, where 180 and 800 are
  // expected below, so the card height also has a floor and a ceiling.
  const QVariantMap vertical = geometry.verticalCard(presented(PrintFormat::portrait10x15), 1000, 600);
  EXPECT_NEAR(number(vertical, "width"), 343.1, 0.5);
  EXPECT_NEAR(number(vertical, "height"), 510, 0.5);
  const QVariantMap grid = geometry.gridCard(presented(PrintFormat::landscape10x15), 200, 400);
  EXPECT_NEAR(number(grid, "width"), 200, 0.01);
  EXPECT_NEAR(number(grid, "height"), 200 * 1240.0 / 1843.0, 0.5);
  const QVariantMap narrow = geometry.gridLayout(100, 100);
  EXPECT_EQ(number(narrow, "sidePadding"), 30);
  EXPECT_EQ(number(narrow, "cardWidth"), 100);
  EXPECT_EQ(number(narrow, "maxCardHeight"), 80);
  EXPECT_EQ(geometry.verticalCardHeight(200), 180);
  EXPECT_EQ(geometry.verticalCardHeight(1000), 800);
}

TEST(PhotoScreenGeometryTest, StartButtonAndRoundActionFollowTheirSize) {
  const PhotoScreenGeometry geometry;
  const QVariantMap at800 = geometry.startButton(800);
  EXPECT_NEAR(number(at800, "fontSize"), 33.6, 0.01);
  EXPECT_NEAR(number(at800, "horizontalPadding"), 59.2, 0.01);
  EXPECT_NEAR(number(at800, "verticalPadding"), 26.4, 0.01);
  EXPECT_NEAR(number(at800, "cornerRadius"), 32.8, 0.01);
  // The sizes at 800 would scale to 46.2 and 81.4 at 1100; 45 and 81 are expected, so growth stops
  // at a cap.
  const QVariantMap wide = geometry.startButton(1100);
  EXPECT_EQ(number(wide, "fontSize"), 45);
  EXPECT_EQ(number(wide, "horizontalPadding"), 81);
  const QVariantMap standard = geometry.actionButton(117);
  EXPECT_NEAR(number(standard, "gap"), 16.0, 0.1);
  EXPECT_NEAR(number(standard, "symbolSize"), 51.9, 0.1);
  EXPECT_NEAR(number(standard, "logoSize"), 64.9, 0.1);
  EXPECT_NEAR(number(standard, "titleSize"), 21.1, 0.1);
  // Here a floor applies: scaled down from 117, the title would be about 9 and the gap about 7.
  const QVariantMap small = geometry.actionButton(50);
  EXPECT_EQ(number(small, "gap"), 10);
  EXPECT_EQ(number(small, "titleSize"), 13);
}

TEST(PhotoScreenGeometryTest, PickerMoves) {
  const PhotoScreenGeometry geometry;
  const QStringList ids{"A", "B", "C"};
  struct Swipe {
    QString selected;
    double translation;
    QString target;
  };
  // Exactly 60 either way is still no swipe, and a negative translation goes to the next design.
  // The ends do not wrap round, and with nothing selected there is no target.
  const Swipe swipes[] = {{"B", -61, "C"}, {"B", 61, "A"}, {"B", -60, ""}, {"B", 60, ""},
                          {"C", -200, ""}, {"A", 200, ""}, {"", -200, ""}};
  for (const Swipe& s : swipes)
    EXPECT_EQ(geometry.swipeTarget(ids, s.selected, s.translation), s.target)
        << s.selected.toStdString() << " " << s.translation;
  EXPECT_EQ(geometry.verticalTap(ids, "B", 1), QString()) << "the selected card is deselected";
  EXPECT_EQ(geometry.verticalTap(ids, "B", 2), QStringLiteral("C"));
  // The flag picks the direction: false goes up, true goes down. Up from the first card stays on
  // index 0.
  EXPECT_EQ(geometry.verticalArrow(ids, 2, false).value("id"), QStringLiteral("B"));
  EXPECT_EQ(geometry.verticalArrow(ids, 2, true).value("id"), QString()) << "nothing below the last card";
  EXPECT_EQ(geometry.verticalArrow(ids, 0, false).value("index"), 0);
}

TEST(PhotoScreenGeometryTest, LiveTemplateFitsAndZoomsOnTheSlot) {
  const PhotoScreenGeometry geometry;
  PrintDesign design;
  design.format = PrintFormat::portrait10x15;
  design.elements << element(ElementType::photo(1), QRectF(100, 100, 600, 400));
  const QVariantMap layout = geometry.liveTemplateLayout(presentDesign(design, false), 1000, 1000, 1);
  EXPECT_NEAR(number(layout, "scale"), 0.95 * 1000 / 1843, 1e-4);
  EXPECT_NEAR(number(layout, "renderedHeight"), 950, 0.01);
  // Slots count from 1 and the answer from 0. At four shots for three slots, the fourth falls on
  // slot 1 again and takes the place of shot 0, hence 3; at two shots slot 3 has nothing yet,
  // hence -1.
  EXPECT_EQ(geometry.slotShot(2, 4, 3), 1) << "the second slot shows the second shot";
  EXPECT_EQ(geometry.slotShot(1, 4, 3), 3) << "a shot past the template's slots goes round";
  EXPECT_EQ(geometry.slotShot(3, 2, 3), -1);
  EXPECT_EQ(number(geometry.liveTemplateLayout(QVariantMap(), 1000, 1000, 1), "renderedWidth"), 100)
      << "anything but a presented design is drawn as a small empty backdrop";
}

}  // namespace
}  // namespace lumora::test
