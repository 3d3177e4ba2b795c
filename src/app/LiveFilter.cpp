/*
 * Maps a capture filter to the values of a fixed chain of colour stages, and runs that same chain
 * on a single pixel. Stages a filter leaves at their defaults change nothing, so filters differ
 * only in numbers, not in the path taken.
 */
#include "app/LiveFilter.h"

#include <algorithm>
#include <array>

namespace lumora {

namespace {

using Rgb = std::array<double, 3>;

// Rec. 709 luma, the weights of a standard grayscale effect.
double luma(const Rgb& c) {
  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

Rgb clamped(Rgb c) {
  for (double& v : c) v = std::clamp(v, 0.0, 1.0);
  return c;
}

Rgb saturate(const Rgb& c, double amount) {
  const double y = luma(c);
  return clamped({y + (c[0] - y) * amount, y + (c[1] - y) * amount, y + (c[2] - y) * amount});
}

}  // namespace

LiveFilterEffects liveFilterEffects(PhotoFilterType filter, bool forceBW) {
  LiveFilterEffects effects;
  // Forced black and white wins over the chosen filter, whose other effects are dropped.
  if (forceBW) {
    effects.grayscale = 1;
    return effects;
  }
  switch (filter) {
    case PhotoFilterType::normal: break;
    case PhotoFilterType::bw: effects.grayscale = 1; break;
    case PhotoFilterType::sepia:
      // White becomes (1, 0.95, 0.75) after the clamp, then about (0.97, 0.95, 0.87) once
      // saturation pulls it towards its luma.
      effects.multiply = QVector3D(1.15f, 0.95f, 0.75f);
      effects.saturation = 0.4;
      break;
    case PhotoFilterType::chrome:
      effects.saturation = 1.6;
      effects.contrast = 1.3;
      break;
    case PhotoFilterType::fade:
      effects.contrast = 0.75;
      effects.saturationAfterContrast = 0.6;
      effects.brightness = 0.05;
      break;
  }
  return effects;
}

QColor applyLiveFilter(const QColor& pixel, const LiveFilterEffects& e) {
  Rgb c{pixel.redF(), pixel.greenF(), pixel.blueF()};
  // Taken before the loop, so all three channels blend towards the same grey.
  const double y = luma(c);
  for (double& v : c) v = v + (y - v) * e.grayscale;
  c = clamped({c[0] * e.multiply.x(), c[1] * e.multiply.y(), c[2] * e.multiply.z()});
  c = saturate(c, e.saturation);
  // Contrast pivots on 0.5: at 1.3, 0.9 gives 1.02, clamped to 1; at 0.75 it gives 0.8.
  c = clamped({(c[0] - 0.5) * e.contrast + 0.5, (c[1] - 0.5) * e.contrast + 0.5, (c[2] - 0.5) * e.contrast + 0.5});
  c = saturate(c, e.saturationAfterContrast);
  c = clamped({c[0] + e.brightness, c[1] + e.brightness, c[2] + e.brightness});
  return QColor::fromRgbF(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), pixel.alphaF());
}

}  // namespace lumora

#include "moc_LiveFilter.cpp"
