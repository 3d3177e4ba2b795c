/*
 * Holds one coverage value per pixel and computes a blurred copy of it. alphaOf fills a plane from
 * an image, covered finds the box in use, and blurred needs such a box to limit its work. Reads
 * through at() give 0 outside the plane, so sampling and blurring need no edge cases, while set()
 * does no bounds check.
 */
#include "home/CoveragePlane.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumora {

CoveragePlane::CoveragePlane(int width, int height)
    : width_(width), height_(height), values_(size_t(width) * size_t(height), 0.0f) {}

CoveragePlane CoveragePlane::alphaOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  CoveragePlane plane(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) plane.set(x, y, qAlpha(row[x]) / 255.0f);
  }
  return plane;
}

// Blends the four nearest pixels. After the half-pixel shift, x = 1.5 falls exactly on pixel 1 and
// x = 2 halfway between 1 and 2. floor rounds down below zero too, where a plain cast would not.
float CoveragePlane::sampled(float x, float y) const {
  x -= 0.5f;
  y -= 0.5f;
  const float left = std::floor(x);
  const float top = std::floor(y);
  const float fx = x - left;
  const float fy = y - top;
  const int l = int(left);
  const int t = int(top);
  const float upper = at(l, t) + fx * (at(l + 1, t) - at(l, t));
  const float lower = at(l, t + 1) + fx * (at(l + 1, t + 1) - at(l, t + 1));
  return upper + fy * (lower - upper);
}

QRect CoveragePlane::covered() const {
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (at(x, y) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  // Both corners are inclusive, so a single covered pixel gives a 1 by 1 box.
  return maxX < 0 ? QRect() : QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

// A tap at radius 4.5 is split between pixels 4 and 5; the reach of 6 holds both.
int CoveragePlane::reachOf(float radius) { return int(std::ceil(radius)) + 1; }

// Two passes, across then down. A tap between two pixels takes each in part,
// as the shader's linear sampling does: the same weights for every pixel, so
// each pass is one kernel over whole pixels.
CoveragePlane CoveragePlane::blurred(const QRect& box, float radius, int taps) const {
  const float spacing = taps > 0 ? radius / float(taps) : 0;
  const float deviation = (radius + 1) / 3.3333f;  // in taps
  std::vector<std::pair<int, float>> kernel;       // offset, weight
  // Taps closer than a pixel share offsets, so their weights are merged. With radius 4 and 8 taps
  // the spacing is 0.5, and tap 1 gives half its weight to offset 0 and half to offset 1.
  const auto add = [&kernel](int offset, float weight) {
    if (weight == 0) return;
    for (auto& [at, sum] : kernel)
      if (at == offset) {
        sum += weight;
        return;
      }
    kernel.emplace_back(offset, weight);
  };
  float total = 0;
  for (int i = -taps; i <= taps; ++i) {
    const float weight = std::exp(-float(i * i) / (2 * deviation * deviation));
    const float at = i * spacing;
    const float whole = std::floor(at);
    add(int(whole), weight * (1 - (at - whole)));
    add(int(whole) + 1, weight * (at - whole));
    total += weight;
  }
  // The weights now add up to 1, so the inside of a large, evenly covered area keeps its value.
  for (auto& entry : kernel) entry.second /= total;

  const int reach = reachOf(radius);
  // The first pass widens only sideways, since rows above and below the box hold nothing yet; the
  // second spreads its result up and down.
  const QRect wide = box.adjusted(-reach, 0, reach, 0).intersected(rect());
  const QRect round = box.adjusted(-reach, -reach, reach, reach).intersected(rect());
  CoveragePlane across(width_, height_);
  CoveragePlane target(width_, height_);
  const auto pass = [&kernel](const CoveragePlane& in, CoveragePlane& out, const QRect& area, int dx, int dy) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        float sum = 0;
        for (const auto& [offset, weight] : kernel) sum += weight * in.at(x + offset * dx, y + offset * dy);
        out.set(x, y, sum);
      }
  };
  pass(*this, across, wide, 1, 0);
  pass(across, target, round, 0, 1);
  return target;
}

}  // namespace lumora
