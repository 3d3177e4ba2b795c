/*
 * Checks where the live preview draws a frame inside its screen area. Each test hands
 * placePreviewFrame an area, a frame size and settings, and gets back a rectangle plus a
 * transform. The rectangle alone carries the fill or fit; the transform then turns, mirrors and
 * zooms about the centre, so the tests judge the two together by mapping points of the rectangle.
 */
#include "devices/display/LivePreviewPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

QPointF centre(const QRectF& rect, const QTransform& transform) {
  return transform.map(rect.center());
}

// A fixed centre and one landed corner are enough: on a frame that isn't square, each mix of
// quarter turns and mirroring sends the top right corner somewhere else.
TEST(LivePreviewPlacementTest, TurnsMirrorsAndZoomsAboutTheCentre) {
  const QSizeF bounds(800, 600);
  const QSizeF frame(960, 640);
  struct Case {
    const char* shows;
    LivePreviewSettings settings;
    double rotation;
    QPointF topRightGoesTo;  // where the frame's top right corner lands
  };
  // Filling scales by max(800/960, 600/640) = 0.9375, giving 900 x 600 from x = -50, hence the
  // corner at (850, 0). For portrait the turned frame must fill, so the scale is 800/640 = 1.25
  // and the rectangle 1200 x 800; its corner offset (600, -400) turns to (400, 600) and lands at
  // (800, 900). Mirroring before the turn would give (800, -300) instead of (0, 900).
  const Case cases[] = {
      {"landscape stands as it is", {1.0, false, false, false, true}, 0, {850, 0}},
      {"landscape with an inverted webcam turns half-way", {1.0, false, true, false, true}, 180, {-50, 600}},
      {"landscape with an inverted camera body stands as it is", {1.0, false, true, false, true, true}, 0, {850, 0}},
      {"portrait turns a quarter clockwise", {1.0, true, false, false, true}, 90, {800, 900}},
      {"portrait with an inverted camera turns anticlockwise", {1.0, true, true, false, true}, 270, {0, -300}},
      {"portrait mirrored: the turned picture is mirrored", {1.0, true, false, true, true}, 90, {0, 900}},
      {"zoom 1.5 on a fitted frame scales about the centre", {1.5, false, false, false, false}, 0, {1000, -100}},
      // A remote command stores what it was sent; the picture stays whole and upright.
      {"zoom 15 is drawn at the slider's 1.5", {15, false, false, false, false}, 0, {1000, -100}},
      {"zoom 0 is drawn at 1", {0, false, false, false, false}, 0, {800, 100.0 / 3}},
      {"zoom -1 is drawn at 1, not upside down", {-1, false, false, false, false}, 0, {800, 100.0 / 3}},
      {"zoom not a number is drawn at 1", {std::nan(""), false, false, false, false}, 0, {800, 100.0 / 3}},
      {"zoom 0.5 is drawn at the slider's 1", {0.5, false, false, false, false}, 0, {800, 100.0 / 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const LivePreviewPlacement placement = placePreviewFrame(bounds, frame, c.settings);
    EXPECT_DOUBLE_EQ(placement.rotationDegrees, c.rotation);
    EXPECT_EQ(centre(placement.frameRect, placement.transform), QPointF(400, 300));
    const QPointF landed = placement.transform.map(placement.frameRect.topRight());
    EXPECT_NEAR(landed.x(), c.topRightGoesTo.x(), 1e-9);
    EXPECT_NEAR(landed.y(), c.topRightGoesTo.y(), 1e-9);
  }
}

TEST(LivePreviewPlacementTest, FillsByCroppingOrFitsInside) {
  const LivePreviewPlacement fill = placePreviewFrame({800, 600}, {960, 640}, {});
  EXPECT_EQ(fill.frameRect, QRectF(-50, 0, 900, 600));
  // The empty settings above fill the screen, so only this flag has to change. Fitting scales by
  // 800/960, which leaves a height of 533 1/3 and a band of 33 1/3 above and below.
  LivePreviewSettings fit;
  fit.fillScreen = false;
  EXPECT_EQ(placePreviewFrame({800, 600}, {960, 640}, fit).frameRect, QRectF(0, 33 + 1.0 / 3, 800, 533 + 1.0 / 3));

  // A landscape frame turned for a portrait booth fills a portrait screen once
  // turned, cropping only its long side.
  LivePreviewSettings portrait;
  portrait.isPortrait = true;
  const LivePreviewPlacement turned = placePreviewFrame({600, 800}, {960, 640}, portrait);
  EXPECT_EQ(turned.transform.mapRect(turned.frameRect), QRectF(0, -50, 600, 900));
}

}  // namespace
}  // namespace lumora
