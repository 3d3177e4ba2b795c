#include "modes/video/GuestbookPrepLayout.h"

#include <algorithm>

namespace lumora {

namespace {

// The top bar and the margins around the card take this much of the height.
constexpr double reservedHeight = 130;

}  // namespace

GuestbookPrepLayout::Metrics GuestbookPrepLayout::forArea(QSizeF area) {
  const double w = std::max(area.width(), 0.0);
  const double h = std::max(area.height(), 0.0);
  Metrics m;
  // A window shorter than the reserved height leaves no room for the
  // microphone rather than a negative size.
  m.micZoneSize = std::clamp(0.58 * (h - reservedHeight), 0.0, 580.0);
  m.cardMaxHeight = std::max(h - reservedHeight - m.micZoneSize - 16, 160.0);
  m.textSize = std::min(0.031 * h, 34.0);
  m.cardSpacing = std::min(0.013 * h, 16.0);
  m.meterHeight = std::min(0.072 * h, 88.0);
  m.startButtonFontSize = std::min(0.024 * h, 26.0);
  m.cardHorizontalInset = std::min(0.04 * w, 45.0);
  m.cardVerticalInset = std::min(0.021 * h, 26.0);
  m.startButtonHorizontalInset = std::min(0.04 * w, 50.0);
  m.startButtonVerticalInset = std::min(0.015 * h, 18.0);
  return m;
}

QVariantMap GuestbookPrepLayout::metrics(double width, double height) const {
  const Metrics m = forArea(QSizeF(width, height));
  return {
      {QStringLiteral("micZoneSize"), m.micZoneSize},
      {QStringLiteral("cardMaxHeight"), m.cardMaxHeight},
      {QStringLiteral("textSize"), m.textSize},
      {QStringLiteral("cardSpacing"), m.cardSpacing},
      {QStringLiteral("meterHeight"), m.meterHeight},
      {QStringLiteral("startButtonFontSize"), m.startButtonFontSize},
      {QStringLiteral("cardHorizontalInset"), m.cardHorizontalInset},
      {QStringLiteral("cardVerticalInset"), m.cardVerticalInset},
      {QStringLiteral("startButtonHorizontalInset"), m.startButtonHorizontalInset},
      {QStringLiteral("startButtonVerticalInset"), m.startButtonVerticalInset},
  };
}

}  // namespace lumora

#include "moc_GuestbookPrepLayout.cpp"
