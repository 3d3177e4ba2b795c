#include "platform/scene/SimulatedScene.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace lumora {
namespace {

// Mean difference of the grey levels of two pictures of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
  double total = 0;
  for (int y = 0; y < a.height(); y += 4)
    for (int x = 0; x < a.width(); x += 4) total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
  return total / ((a.height() / 4) * (a.width() / 4));
}

TEST(SimulatedSceneTest, ALiveViewHandsOutALoopDrawnOnce) {
  const SimulatedScene scene(QSize(320, 180), 3);
  const QImage first = scene.frame(0);
  ASSERT_EQ(first.size(), QSize(320, 180));
  EXPECT_EQ(scene.frame(2).cacheKey(), first.cacheKey()) << "a frame holds for three ticks, not drawn again";
  EXPECT_NE(scene.frame(3).cacheKey(), first.cacheKey());
  EXPECT_EQ(scene.frame(3 * SimulatedScene::loopLength).cacheKey(), first.cacheKey()) << "the loop comes round";
  EXPECT_EQ(scene.jpegFrame(1), scene.jpegFrame(2)) << "encoded once";
  EXPECT_EQ(QImage::fromData(scene.jpegFrame(0), "JPEG").size(), QSize(320, 180));
}

// A scene rather than a test card: light and shade across the picture, and
// neighbouring frames of the loop close to each other, so the lights twinkle
// without flicker.
TEST(SimulatedSceneTest, CalmAndLifelike) {
  const QImage a = SimulatedScene::draw(QSize(320, 180), 0);
  const QImage b = SimulatedScene::draw(QSize(320, 180), 1.0 / SimulatedScene::loopLength);
  int darkest = 255;
  int lightest = 0;
  for (int y = 0; y < a.height(); y += 2) {
    for (int x = 0; x < a.width(); x += 2) {
      darkest = std::min(darkest, qGray(a.pixel(x, y)));
      lightest = std::max(lightest, qGray(a.pixel(x, y)));
    }
  }
  EXPECT_GT(lightest - darkest, 120) << "lights and shadows, not a flat field";
  const double change = meanDifference(a, b);
  EXPECT_GT(change, 0.05) << "the scene moves, so a frozen preview shows";
  EXPECT_LT(change, 6) << "but calmly";
}

// A shot carries the badge that tells a print from a real camera's; the live
// loop does not, as the screen labels it where its controls leave room.
TEST(SimulatedSceneTest, OnlyAShotCarriesTheBadge) {
  const SimulatedScene scene(QSize(960, 640), 1);
  const QImage live = scene.frame(0);
  EXPECT_EQ(live, SimulatedScene::draw(QSize(960, 640), 0, false));
}

}  // namespace
}  // namespace lumora
