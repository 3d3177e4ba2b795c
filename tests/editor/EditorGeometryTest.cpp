/*
 * Pins the arithmetic that turns pointer gestures, given in screen points, into print pixels,
 * along with the guide, grid, cutter and label values shown with the canvas. The cases call free
 * functions with literal numbers and need no editor or settings. canvasFitScale gives screen
 * points per print pixel, and committedElement divides a drag by such a scale to get back to
 * pixels.
 */
#include "editor/EditorGeometry.h"
#include "support/DesignElements.h"

#include <gtest/gtest.h>

namespace lumora::editor {
namespace {

TEST(EditorGeometryTest, FitScaleLeavesFortyPointsAndFollowsTheZoom) {
  const QSizeF paper = sizeInPixels(PrintFormat::landscape10x15, PrintResolution::standard300);
  // 920 is 1000 less 40 points on either side. The width decides here: 920 / 1843 is about 0.4992,
  // while the height would allow (700 - 80) / 1240 = 0.5.
  const double s = canvasFitScale({1000, 700}, paper, 1);
  EXPECT_NEAR(s, 920.0 / 1843.0, 1e-12);
  EXPECT_NEAR(paper.width() * s, 920, 1e-9);
  EXPECT_NEAR(paper.height() * canvasFitScale({1000, 700}, paper, 2), 2 * 1240 * 920.0 / 1843.0, 1e-9);
  // 50 less 80 is negative, so the scale needs a positive floor; gestures are later divided by it.
  EXPECT_GT(canvasFitScale({50, 50}, paper, 1), 0) << "a tiny area keeps a positive scale";
}

TEST(EditorGeometryTest, GuidesOfStripsAndOtherFormats) {
  EXPECT_EQ(guidesFor(PrintFormat::strip5x15).marginBand, 12);
  EXPECT_EQ(guidesFor(PrintFormat::landscape5x15).safeInset, 35);
  EXPECT_EQ(guidesFor(PrintFormat::custom).marginBand, 24);
  EXPECT_EQ(guidesFor(PrintFormat::portrait20x30).safeInset, 55);
}

TEST(EditorGeometryTest, GridLinesIncludeTheFarEdgeAndVanishWhenCrowded) {
  EXPECT_EQ(gridLines(1000 * 0.5, 100 * 0.5), (QList<double>{0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500}));
  EXPECT_TRUE(gridLines(1000, 10).isEmpty());
  // Lines fall at 0, 11 and 22. The edge at 25 gets none because it is no multiple of the spacing.
  // A spacing of 10 counts as crowded above, 11 does not.
  EXPECT_EQ(gridLines(25, 11).size(), 3);
}

TEST(EditorGeometryTest, RotationFromThePointer) {
  const QPointF centre(100, 100);
  struct Case {
    QPointF pointer;
    double stored;
    double committed;
  };
  // Straight up from the centre is 0 and angles grow clockwise. The delta is relative to the
  // stored angle: in the last case it is 60, give or take whole turns, since 30 + 60 = 90.
  const Case cases[] = {
      {{200, 100}, 0, 90},  {{0, 100}, 0, 270}, {{100, 0}, 0, 0},
      {{100, 200}, 0, 180}, {{0, 0}, 0, 315},   {{200, 100}, 30, 90},
  };
  for (const Case& c : cases) {
    const double delta = rotationDelta(centre, c.pointer, c.stored);
    EXPECT_NEAR(normalisedRotation(c.stored + delta), c.committed, 1e-9) << c.pointer.x() << "," << c.pointer.y();
  }
  EXPECT_EQ(normalisedRotation(-30), 330);
  EXPECT_EQ(normalisedRotation(720), 0);
}

TEST(EditorGeometryTest, GesturesAtHalfScaleWithTheMinimumSide) {
  const CanvasElement e = test::element(ElementType::photo(1), {100, 100, 600, 400}, 1, -30);
  // At scale 0.5 a drag of 100 points is 200 print pixels, so x goes from 100 to 300. The stored
  // -30 is wrapped to 330 although the gesture turned nothing.
  const CanvasElement moved = committedElement(e, {{100, 0}, {}, 0}, 0.5);
  EXPECT_EQ(QRectF(moved.x, moved.y, moved.width, moved.height), QRectF(300, 100, 600, 400));
  EXPECT_EQ(moved.rotation, 330);

  const CanvasElement shrunk = committedElement(e, {{}, {-5000, -5000}, 0}, 0.5);
  EXPECT_EQ(QSizeF(shrunk.width, shrunk.height), QSizeF(50, 50));
  EXPECT_EQ(QPointF(shrunk.x, shrunk.y), QPointF(100, 100)) << "a resize grows from the top-left corner";

  // 30 is below the 50 that a resize enforces, and a gesture that does not resize must not widen
  // the element to it.
  CanvasElement narrow = e;
  narrow.width = 30;
  EXPECT_EQ(committedElement(narrow, {{20, 0}, {}, 0}, 1).width, 30) << "a move changes no size";
  EXPECT_EQ(liveElement(narrow, {}, 1).width, 30) << "shown as narrow as it prints";

  CanvasElement locked = e;
  locked.isLocked = true;
  const CanvasElement kept = liveElement(locked, {{100, 100}, {100, 100}, 0}, 1);
  EXPECT_EQ(QRectF(kept.x, kept.y, kept.width, kept.height), QRectF(100, 100, 600, 400));
}

TEST(EditorGeometryTest, AGestureStoresWholePixels) {
  const CanvasElement e = test::element(ElementType::photo(1), {100.25, 80.5, 600, 400.75}, 1);
  // 600 + 55.3 / 0.3712 is 748.98 and 400.75 + 21.7 / 0.3712 is 459.21, hence 749 x 459. Values
  // the gesture leaves alone are not rounded: the move below keeps the height of 400.75.
  const CanvasElement resized = committedElement(e, {{}, {55.3, 21.7}, 0}, 0.3712);
  EXPECT_EQ(QSizeF(resized.width, resized.height), QSizeF(749, 459));
  EXPECT_EQ(QPointF(resized.x, resized.y), QPointF(100.25, 80.5)) << "the corner a resize leaves stays put";
  const CanvasElement moved = committedElement(e, {{10.1, -3.3}, {}, 0}, 0.3712);
  EXPECT_EQ(QRectF(moved.x, moved.y, moved.width, moved.height), QRectF(127, 72, 600, 400.75));
}

TEST(EditorGeometryTest, ResizeRunsAlongTheElementsOwnAxes) {
  const QPointF along = elementAxisDelta({0, 40}, 90);
  EXPECT_NEAR(along.x(), 40, 1e-9) << "on an element turned a quarter, moving down widens it";
  EXPECT_NEAR(along.y(), 0, 1e-9);
  // The straight-line distance is compared: 6 and 7 make about 9.2, while 6 and 8 make exactly 10,
  // which already counts as a drag.
  EXPECT_FALSE(passesDragThreshold({0, 0}, {6, 7}));
  EXPECT_TRUE(passesDragThreshold({0, 0}, {6, 8}));
}

TEST(EditorGeometryTest, SlotColoursIconsAndLabels) {
  // The colours come round again after eight slots, and a slot number of 0 falls back to the first
  // colour.
  EXPECT_EQ(photoColor(1), photoColor(9));
  EXPECT_EQ(photoColor(0), photoColor(1));
  EXPECT_EQ(colorToHex(photoColor(8)), QStringLiteral("00C7BD"));
  EXPECT_EQ(cameraIconRotation(QStringLiteral("landscape")), -90);
  EXPECT_EQ(cameraIconRotation(QStringLiteral("portrait_inverted")), 180);
  EXPECT_EQ(cameraIconRotation(QStringLiteral("portrait")), 0);
  EXPECT_EQ(orientationShortLabel(QString()), QStringLiteral("Auto"));
  EXPECT_EQ(orientationShortLabel(std::nullopt), QStringLiteral("Auto"));
  EXPECT_EQ(orientationShortLabel(QStringLiteral("landscape")), QStringLiteral("Paysage"));
  EXPECT_EQ(colorToHex(Qt::red), QStringLiteral("FF0000"));
  // 0.5 * 255 rounds to 128, which is 80 in hex; the alpha of 0.3 does not appear in the string.
  EXPECT_EQ(colorToHex(QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.3f)), QStringLiteral("808080"));
}

TEST(EditorGeometryTest, CutterMarksFollowTheSheetsResolution) {
  struct Case {
    PrintResolution resolution;
    double sheetWidth;
    double offsetMm;
    double lineX;
    double band;
  };
  // One millimetre is 11.81 pixels at 300 dpi and 23.62 at 600, so 2 mm give 23.62 or 47.24. The
  // tolerance of 1e-9 would reject 2 * 300 / 25.4 = 23.622. A positive offset moves the line right
  // of the sheet's middle.
  const Case cases[] = {
      {PrintResolution::standard300, 1240, 0, 620, 24},
      {PrintResolution::standard300, 1240, 2, 620 + 23.62, 24},
      {PrintResolution::standard300, 1240, -2, 620 - 23.62, 24},
      {PrintResolution::highQuality600, 2480, 2, 1240 + 47.24, 48},
  };
  for (const Case& c : cases) {
    const CutterMarks marks = cutterMarks(c.sheetWidth, c.offsetMm, c.resolution);
    EXPECT_NEAR(marks.lineX, c.lineX, 1e-9) << c.sheetWidth << " " << c.offsetMm;
    EXPECT_EQ(marks.bandWidth, c.band);
  }
}

}  // namespace
}  // namespace lumora::editor
