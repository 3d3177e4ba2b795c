/*
 * Builds one colour matrix per look, then runs it over the pixels. A look made of several steps is
 * folded into a single matrix beforehand, so intermediate results are not clamped or rounded; that
 * happens once, when a channel goes back to 8 bits.
 */
#include "photo/PhotoFilters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora {

namespace {

// out = M * (r, g, b) + offset, each channel in 0..1, clamped once at the end.
struct ColourMatrix {
  std::array<std::array<double, 3>, 3> m;
  std::array<double, 3> offset{0, 0, 0};

  // Applies this matrix first and next second: the product is next.m * m, and this offset also
  // passes through next.m before next's own is added. Swapping the two generally changes the look.
  ColourMatrix then(const ColourMatrix& next) const {
    ColourMatrix result{};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        double sum = 0;
        for (int k = 0; k < 3; ++k) sum += next.m[row][k] * m[k][column];
        result.m[row][column] = sum;
      }
      double shifted = next.offset[row];
      for (int k = 0; k < 3; ++k) shifted += next.m[row][k] * offset[k];
      result.offset[row] = shifted;
    }
    return result;
  }
};

// Rec. 709 luminance weights; they sum to 1, so greys keep their level in saturation().
constexpr std::array<double, 3> luma{0.2126, 0.7152, 0.0722};

ColourMatrix identity() {
  return {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}};
}

// At 0 the three rows are equal and give grey, at 1 the picture is unchanged, and above 1 channels
// move away from their luminance.
ColourMatrix saturation(double amount) {
  ColourMatrix result{};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      result.m[row][column] = (1 - amount) * luma[column] + (row == column ? amount : 0);
  return result;
}

// Stretches (above 1) or flattens (below 1) the tones about `pivot`.
ColourMatrix contrast(double amount, double pivot = 0.5) {
  ColourMatrix result{};
  for (int i = 0; i < 3; ++i) {
    result.m[i][i] = amount;
    result.offset[i] = pivot * (1 - amount);
  }
  return result;
}

// Blending the matrices equals blending the pictures before clamping. The plain picture has no
// offset, so the look's offset is just scaled.
ColourMatrix mix(const ColourMatrix& look, double intensity) {
  ColourMatrix result{};
  const ColourMatrix plain = identity();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      result.m[row][column] = intensity * look.m[row][column] + (1 - intensity) * plain.m[row][column];
    result.offset[row] = intensity * look.offset[row];
  }
  return result;
}

ColourMatrix sepiaTone() {
  return {{{{0.393, 0.769, 0.189}, {0.349, 0.686, 0.168}, {0.272, 0.534, 0.131}}}};
}

ColourMatrix matrixFor(PhotoFilterType filter) {
  switch (filter) {
    case PhotoFilterType::normal:
      return identity();
    case PhotoFilterType::bw:
      return saturation(0).then(contrast(1.35));
    case PhotoFilterType::sepia:
      return mix(sepiaTone(), 0.9);
    case PhotoFilterType::chrome:
      return saturation(1.35).then(contrast(1.1));
    case PhotoFilterType::fade:
      // With the pivot at 0 contrast only scales, so the added offset puts black at 0.08 and white
      // at 0.84 + 0.08 = 0.92, or 20 and 235 in 8 bits.
      return saturation(0.7).then(contrast(0.84, 0.0)).then(ColourMatrix{identity().m, {0.08, 0.08, 0.08}});
  }
  return identity();
}

int channel(double value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

QImage applied(const ColourMatrix& look, const QImage& image) {
  const bool alpha = image.hasAlphaChannel();
  // Both formats hold 32-bit pixels with colours not multiplied by alpha, as the QRgb access and
  // the maths need. scanLine detaches shared data, so the caller's image is not altered.
  QImage result = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < result.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const double in[3]{qRed(line[x]) / 255.0, qGreen(line[x]) / 255.0, qBlue(line[x]) / 255.0};
      int out[3];
      for (int row = 0; row < 3; ++row)
        out[row] = channel(look.m[row][0] * in[0] + look.m[row][1] * in[1] + look.m[row][2] * in[2] + look.offset[row]);
      line[x] = qRgba(out[0], out[1], out[2], qAlpha(line[x]));
    }
  }
  return result;
}

}  // namespace

QImage applyPhotoFilter(PhotoFilterType filter, const QImage& image) {
  if (filter == PhotoFilterType::normal || image.isNull()) return image;
  return applied(matrixFor(filter), image);
}

QImage applyBlackAndWhiteFilter(const QImage& image) {
  return applyPhotoFilter(PhotoFilterType::bw, image);
}

}  // namespace lumora
