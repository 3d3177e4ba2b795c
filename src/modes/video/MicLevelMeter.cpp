/*
 * Maps a decibel reading to a factor from 0 to 1, then scales one common height by a bar's
 * distance from the centre.
 */
#include "modes/video/MicLevelMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumora {

namespace {

constexpr double minimumShape = 0.1;
constexpr double minimumHeight = 10;
constexpr double restingHeight = 20;
constexpr double levelHeight = 100;

}  // namespace

double MicLevelMeter::normalizedMicLevel(float decibels) {
  // For example, -25 dB gives 25 / 50 = 0.5. NaN passes through std::min as its first argument and
  // is caught below.
  const double level = std::min((double(decibels) - silenceDecibels) / -silenceDecibels, 1.0);
  if (std::isnan(level) || level < 0) return 0;
  return level;
}

QList<double> MicLevelMeter::barHeights(double level, int barCount) {
  // At least two bars keep centre above zero, since the shape divides by it.
  const int count = std::max(barCount, 2);
  const int centre = count / 2;
  QList<double> heights;
  heights.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Five bars at level 1 give 12, 60, 120, 60, 12.
    const double shape = std::max(1.0 - double(std::abs(i - centre)) / centre, minimumShape);
    heights.append(std::max((levelHeight * level + restingHeight) * shape, minimumHeight));
  }
  return heights;
}

QVariantList MicLevelMeter::bars(double level, int barCount) const {
  QVariantList heights;
  for (double height : barHeights(level, barCount)) heights.append(height);
  return heights;
}

}  // namespace lumora

#include "moc_MicLevelMeter.cpp"
