#include "home/GlyphShading.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

// The shading, in units of an icon's side where it scales with it.
constexpr float kHighlightOpacity = 0.95f;
constexpr float kNearOpacity = 0.14f;
constexpr float kShadowOpacity = 0.3f;
constexpr float kFillTop = 0.32f;
constexpr float kFillBottom = 0.11f;
constexpr qreal kNearRadius = 3;
constexpr int kNearTaps = 3;
constexpr qreal kShadowRadius = 0.083;  // of the side
constexpr int kShadowTaps = 4;
constexpr qreal kShadowOffset = 0.044;  // of the side

uchar byte(float v) { return uchar(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

GlyphShading::GlyphShading(const QString& text, const QFont& font, qreal iconSide, qreal scale)
    : scale_(scale), iconSide_(int(std::lround(iconSide * scale))) {
  highlightOffset_ = float(std::round(scale));
  nearOffset_ = float(std::round(scale));
  shadowOffset_ = float(std::round(kShadowOffset * iconSide) * scale);
  const float shadowRadius = float(kShadowRadius * iconSide * scale);
  margin_ = int(std::ceil(shadowRadius + shadowOffset_)) + 1;
  side_ = iconSide_ + 2 * margin_;

  QFont scaled(font);
  scaled.setPixelSize(int(std::lround(font.pixelSize() * scale)));
  QImage drawn(side_, side_, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(scaled);
    painter.setPen(Qt::black);
    // Centred as a text item is in the icon: its line box on whole pixels.
    const QFontMetricsF metrics(scaled);
    const qreal left = margin_ + std::round((iconSide_ - std::ceil(metrics.horizontalAdvance(text))) / 2);
    const qreal top = margin_ + std::round((iconSide_ - std::ceil(metrics.height())) / 2);
    painter.drawText(QPointF(left, top + metrics.ascent()), text);
  }

  shape_ = CoveragePlane::alphaOf(drawn);
  const QRect inked = shape_.covered();
  ink_ = inked.translated(-margin_, -margin_);

  // The shadows are cast by the glyph over its white copy.
  const QRect casting = inked.adjusted(0, 0, 0, int(highlightOffset_)).intersected(shape_.rect());
  CoveragePlane caster(side_, side_);
  for (int y = casting.top(); y <= casting.bottom(); ++y)
    for (int x = casting.left(); x <= casting.right(); ++x) {
      const float glyph = shape_.at(x, y);
      const float highlight = kHighlightOpacity * shape_.at(x, y - int(highlightOffset_));
      caster.set(x, y, glyph + (1 - glyph) * highlight);
    }
  near_ = caster.blurred(casting, float(kNearRadius * scale), kNearTaps);
  shadow_ = caster.blurred(casting, shadowRadius, kShadowTaps);
  const int reach = CoveragePlane::reachOf(shadowRadius);
  cast_ = casting.adjusted(-reach, -reach, reach, reach + int(shadowOffset_)).intersected(shape_.rect());
  still_ = shaded(0);
}

std::shared_ptr<const GlyphShading> GlyphShading::shared(const QString& text, const QFont& font, qreal iconSide,
                                                         qreal scale) {
  // Used by the items while they are made and while the scene graph takes
  // their pictures, when the GUI thread waits for it: never by two threads at
  // once. A few sizes of a handful of glyphs at most; a window that keeps
  // changing size starts the set again.
  static QHash<QString, std::shared_ptr<const GlyphShading>> made;
  const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(text, font.family())
                          .arg(font.bold())
                          .arg(font.pixelSize())
                          .arg(iconSide)
                          .arg(scale);
  if (auto found = made.constFind(key); found != made.cend()) return *found;
  if (made.size() >= 64) made.clear();
  auto shading = std::make_shared<const GlyphShading>(text, font, iconSide, scale);
  made.insert(key, shading);
  return shading;
}

PlacedPicture GlyphShading::shaded(qreal degrees) const {
  const float angle = float(qDegreesToRadians(degrees));
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float centre = side_ / 2.0f;
  // The plane's point that lands at (x, y) once turned.
  const auto unturned = [&](float x, float y) {
    const float dx = x - centre;
    const float dy = y - centre;
    return std::pair{c * dx + s * dy + centre, -s * dx + c * dy + centre};
  };
  // Unturned, every offset is whole pixels: no sampling between them.
  const bool still = std::fmod(degrees, 360) == 0;
  const auto coverage = [&](const CoveragePlane& plane, float x, float y) {
    if (still) return plane.at(int(std::floor(x)), int(std::floor(y)));
    const auto [ux, uy] = unturned(x, y);
    return plane.sampled(ux, uy);
  };

  // What the shading covers, and where a turn takes it.
  QRect area = cast_;
  if (!still) {
    float turned = 0;
    for (const QPoint corner : {cast_.topLeft(), cast_.topRight(), cast_.bottomLeft(), cast_.bottomRight()})
      turned = std::max(turned, std::hypot(corner.x() - centre, corner.y() - centre));
    const int r = int(std::ceil(turned)) + 1;
    area = QRect(int(centre) - r, int(centre) - r, 2 * r, 2 * r).intersected(QRect(0, 0, side_, side_));
  }
  if (area.isEmpty()) return {};

  QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
  int minX = side_, minY = side_, maxX = -1, maxY = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y - area.top())) - area.left();
    const float py = y + 0.5f;
    const float level = kFillTop + (kFillBottom - kFillTop) * std::clamp((py - margin_) / iconSide_, 0.0f, 1.0f);
    for (int x = area.left(); x <= area.right(); ++x) {
      const float px = x + 0.5f;
      const float glyph = coverage(shape_, px, py);
      const float highlight = kHighlightOpacity * coverage(shape_, px, py - highlightOffset_);
      const float close = kNearOpacity * coverage(near_, px, py - nearOffset_);
      const float dark = kShadowOpacity * coverage(shadow_, px, py - shadowOffset_);
      const float shadows = close + (1 - close) * dark;
      const float under = highlight + (1 - highlight) * shadows;
      const uchar grey = byte(level * glyph + (1 - glyph) * highlight);
      const uchar alpha = byte(glyph + (1 - glyph) * under);
      row[x] = qRgba(grey, grey, grey, alpha);
      if (alpha == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  const QRect drawn(QPoint(minX, minY), QPoint(maxX, maxY));
  return {picture.copy(drawn.translated(-area.topLeft())), drawn.topLeft() - QPoint(margin_, margin_)};
}

}  // namespace lumora
