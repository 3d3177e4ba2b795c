#pragma once

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumora::test {

// Whether `shown` pictures what `expected` pictures, as a guest sees them:
// the same shape, and both brought to a small common size (so that a JPEG's
// ringing, a GIF's palette or a video's colour sampling along an edge do not
// count) every pixel within `tolerance` per channel. A band of another colour
// along an edge, a lost element or a shifted slot shows. A transparent pixel
// counts as the black a screen or an encoder makes of it.
inline ::testing::AssertionResult showsSamePicture(const QImage& shown, const QImage& expected, int tolerance = 24) {
  if (shown.isNull() || expected.isNull()) return ::testing::AssertionFailure() << "no picture";
  const double shownRatio = double(shown.width()) / shown.height();
  const double expectedRatio = double(expected.width()) / expected.height();
  if (std::abs(shownRatio / expectedRatio - 1) > 0.02)
    return ::testing::AssertionFailure() << "shape " << shown.width() << "x" << shown.height() << " for "
                                         << expected.width() << "x" << expected.height();
  const QSize common(48, std::max(1, int(std::lround(48 / expectedRatio))));
  const auto reduced = [&](const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32).scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  const QImage a = reduced(shown);
  const QImage b = reduced(expected);
  for (int y = 0; y < common.height(); ++y)
    for (int x = 0; x < common.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      const int difference =
          std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
      if (difference > tolerance)
        return ::testing::AssertionFailure()
               << "at " << x << "," << y << " of " << common.width() << "x" << common.height() << ": "
               << p.name().toStdString() << " for " << q.name().toStdString();
    }
  return ::testing::AssertionSuccess();
}

}  // namespace lumora::test
