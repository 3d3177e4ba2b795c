#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace lumora {

// How much of each pixel a shape covers, 0 to 1, over a rectangle of pixels:
// what the dock's kept shadows are worked out from on the CPU.
class CoveragePlane {
 public:
  CoveragePlane() = default;
  CoveragePlane(int width, int height);
  // The image's alpha.
  static CoveragePlane alphaOf(const QImage& image);

  int width() const { return width_; }
  int height() const { return height_; }
  QRect rect() const { return QRect(0, 0, width_, height_); }
  // Nothing outside the plane.
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0.0f : values_[size_t(y) * width_ + x];
  }
  void set(int x, int y, float value) { values_[size_t(y) * width_ + x] = value; }
  // Between pixels, at a point in pixels (pixel centres at halves).
  float sampled(float x, float y) const;
  // Where anything is covered; empty for nothing.
  QRect covered() const;

  // A Gaussian blur as the booth's blur shader draws it: 2 * taps + 1 taps on
  // each axis spread over `radius` pixels each side, weighted by the
  // deviation Qt's graphical effects give that radius. `box` holds all this
  // plane covers; the blur reaches ceil(radius) + 1 round it.
  CoveragePlane blurred(const QRect& box, float radius, int taps) const;
  static int reachOf(float radius);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> values_;
};

}  // namespace lumora
