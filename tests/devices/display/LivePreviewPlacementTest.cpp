#include "devices/display/LivePreviewPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

QPointF centre(const QRectF& rect, const QTransform& transform) {
  return transform.map(rect.center());
}

TEST(LivePreviewPlacementTest, TurnsMirrorsAndZoomsAboutTheCentre) {
  const QSizeF bounds(800, 600);
  const QSizeF frame(960, 640);
  struct Case {
    const char* shows;
    LivePreviewSettings settings;
    double rotation;
    QPointF rightEdgeGoesTo;  // where the middle of the frame rect's right edge lands
  };
  const Case cases[] = {
      {"landscape ignores an inverted camera", {1.0, false, true, false, true}, 0, {850, 300}},
      {"portrait turns a quarter anticlockwise", {1.0, true, false, false, true}, 270, {400, -150}},
      {"portrait with an inverted camera turns the other way", {1.0, true, true, false, true}, 90, {400, 750}},
      {"portrait mirrored: the mirror applies before the turn", {1.0, true, false, true, true}, 270, {400, 750}},
      {"zoom 1.5 on a fitted frame scales about the centre", {1.5, false, false, false, false}, 0, {1000, 300}},
      // A remote command stores what it was sent; the picture stays whole and upright.
      {"zoom 15 is drawn at the slider's 1.5", {15, false, false, false, false}, 0, {1000, 300}},
      {"zoom 0 is drawn at 1", {0, false, false, false, false}, 0, {800, 300}},
      {"zoom -1 is drawn at 1, not upside down", {-1, false, false, false, false}, 0, {800, 300}},
      {"zoom not a number is drawn at 1", {std::nan(""), false, false, false, false}, 0, {800, 300}},
      {"zoom 0.5 is drawn at the slider's 1", {0.5, false, false, false, false}, 0, {800, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const LivePreviewPlacement placement = placePreviewFrame(bounds, frame, c.settings);
    EXPECT_DOUBLE_EQ(placement.rotationDegrees, c.rotation);
    EXPECT_EQ(centre(placement.frameRect, placement.transform), QPointF(400, 300));
    const QPointF rightEdge(placement.frameRect.right(), placement.frameRect.center().y());
    const QPointF landed = placement.transform.map(rightEdge);
    EXPECT_NEAR(landed.x(), c.rightEdgeGoesTo.x(), 1e-9);
    EXPECT_NEAR(landed.y(), c.rightEdgeGoesTo.y(), 1e-9);
  }
}

TEST(LivePreviewPlacementTest, FillsByCroppingOrFitsInside) {
  const LivePreviewPlacement fill = placePreviewFrame({800, 600}, {960, 640}, {});
  EXPECT_EQ(fill.frameRect, QRectF(-50, 0, 900, 600));
  LivePreviewSettings fit;
  fit.fillScreen = false;
  EXPECT_EQ(placePreviewFrame({800, 600}, {960, 640}, fit).frameRect, QRectF(0, 33 + 1.0 / 3, 800, 533 + 1.0 / 3));
}

}  // namespace
}  // namespace lumora
