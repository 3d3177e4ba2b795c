#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>

namespace lumora {

// The live meter of the guestbook's microphone test: the microphone's level in
// decibels brought to a factor from 0 to 1, and the heights of the meter's
// bars for that factor, tallest just right of the middle and tapering to a
// floor at both ends.
class MicLevelMeter : public QObject {
  Q_OBJECT

 public:
  // At or below this the meter rests; at 0 dB and above it is full.
  static constexpr double silenceDecibels = -50;

  using QObject::QObject;

  // 0 for silence, anything quieter or a level that is not a number.
  static double normalizedMicLevel(float decibels);
  // One height per bar, left to right. Fewer than two bars count as two.
  static QList<double> barHeights(double level, int barCount);

  Q_INVOKABLE double normalizedLevel(double decibels) const { return normalizedMicLevel(static_cast<float>(decibels)); }
  Q_INVOKABLE QVariantList bars(double level, int barCount) const;
};

}  // namespace lumora
