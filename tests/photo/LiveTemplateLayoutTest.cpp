/*
 * Checks the geometry of the capture view without drawing anything: how a design is scaled into
 * the space offered, how far it moves and zooms to bring one slot to the middle, and which shot
 * each slot shows. The numbers are worked out by hand from a 1240×1843 page, and degenerate input
 * must fall back to a plain layout.
 */
#include "photo/LiveTemplateLayout.h"
#include "support/DesignElements.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

PrintDesign portraitWith(QList<CanvasElement> elements) {
  PrintDesign design;
  design.format = PrintFormat::portrait10x15;  // 1240 x 1843
  design.elements = std::move(elements);
  return design;
}

TEST(LiveTemplateLayoutTest, FitsTheTemplateAndZoomsOnTheCurrentSlot) {
  // The first slot's centre is (400, 300) and the page's (620, 921.5); their difference, scaled,
  // is the expected offset. The second slot has no width, for the case below.
  const PrintDesign design = portraitWith({element(ElementType::photo(1), {100, 100, 600, 400}),
                                           element(ElementType::photo(2), {100, 600, 0, 400})});
  const LiveTemplateLayout layout = LiveTemplateLayout::compute(design, {1000, 1000}, 1);
  // The height limits a 1240×1843 page in a square.
  const double s = 0.95 * 1000 / 1843;
  EXPECT_NEAR(layout.scale, 0.5155, 1e-4);
  EXPECT_NEAR(layout.renderedSize.width(), 639, 1);
  EXPECT_NEAR(layout.renderedSize.height(), 950, 1e-9);
  EXPECT_NEAR(layout.zoomOffset.x(), (620 - 400) * s, 1e-9);
  EXPECT_NEAR(layout.zoomOffset.y(), (921.5 - 300) * s, 1e-9);
  EXPECT_NEAR(layout.zoom, 800 / (600 * s), 1e-9) << "the slot fills 80 % of the limiting side";
  EXPECT_EQ(layout.frameOf(design.elements[0]), QRectF(100 * s, 100 * s, 600 * s, 400 * s));

  struct Case {
    const char* shows;
    PrintDesign design;
    QSizeF offered;
    qint64 index;
    QSizeF rendered;
    double zoom;
  };
  PrintDesign flat = design;
  flat.format = PrintFormat::custom;
  flat.customWidthMM = 0;
  flat.customHeightMM = 0;
  // A slot that cannot be zoomed on keeps the fitted page; without space or canvas the size falls
  // back to 100×100.
  const Case cases[] = {
      {"no such slot: no zoom", design, {1000, 1000}, 3, QSizeF(1240, 1843) * s, 1},
      {"a slot without area: no zoom", design, {1000, 1000}, 2, QSizeF(1240, 1843) * s, 1},
      {"no space offered", design, {0, 1000}, 1, {100, 100}, 1},
      {"a canvas without area", flat, {1000, 1000}, 1, {100, 100}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const LiveTemplateLayout l = LiveTemplateLayout::compute(c.design, c.offered, c.index);
    EXPECT_NEAR(l.renderedSize.width(), c.rendered.width(), 1e-9);
    EXPECT_NEAR(l.renderedSize.height(), c.rendered.height(), 1e-9);
    EXPECT_EQ(l.zoom, c.zoom);
    EXPECT_EQ(l.zoomOffset, QPointF());
  }
}

TEST(LiveTemplateLayoutTest, EachSlotShowsTheLastShotThatLandsOnIt) {
  // Slots count from 1, shots from 0. With five shots on two slots, shots 0, 2 and 4 land on slot
  // 1, and the last one wins.
  EXPECT_EQ(shotIndexForSlot(2, 3, 3), 1);
  EXPECT_EQ(shotIndexForSlot(3, 2, 3), std::nullopt) << "not taken yet: the placeholder";
  EXPECT_EQ(shotIndexForSlot(1, 5, 2), 4) << "shots beyond the template go round it";
  EXPECT_EQ(shotIndexForSlot(1, 1, 0), 0) << "a template without slots still has its one shot";
}

}  // namespace
}  // namespace lumora::test
