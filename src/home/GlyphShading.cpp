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

// The blur shader's deviation for a radius: in taps, as Qt's graphical
// effects name it.
float deviationFor(float radius) { return (radius + 1) / 3.3333f; }

// Bilinear coverage at a point given in pixels of a square plane (pixel
// centres at halves); nothing outside it.
float sampleAt(const std::vector<float>& plane, int side, float x, float y) {
  x -= 0.5f;
  y -= 0.5f;
  const float left = std::floor(x);
  const float top = std::floor(y);
  const float fx = x - left;
  const float fy = y - top;
  const auto at = [&](int px, int py) {
    return px < 0 || py < 0 || px >= side || py >= side ? 0.0f : plane[size_t(py) * side + px];
  };
  const int l = int(left);
  const int t = int(top);
  const float upper = at(l, t) + fx * (at(l + 1, t) - at(l, t));
  const float lower = at(l, t + 1) + fx * (at(l + 1, t + 1) - at(l, t + 1));
  return upper + fy * (lower - upper);
}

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

  shape_.resize(size_t(side_) * side_);
  int minX = side_, minY = side_, maxX = -1, maxY = -1;
  for (int y = 0; y < side_; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < side_; ++x) {
      const int alpha = qAlpha(row[x]);
      shape_[size_t(y) * side_ + x] = alpha / 255.0f;
      if (alpha == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX >= 0) ink_ = QRect(QPoint(minX - margin_, minY - margin_), QPoint(maxX - margin_, maxY - margin_));

  // The shadows are cast by the glyph over its white copy.
  std::vector<float> caster(shape_.size(), 0.0f);
  const int casterBottom = std::min(side_ - 1, ink_.bottom() + margin_ + int(highlightOffset_));
  for (int y = std::max(0, ink_.top() + margin_); y <= casterBottom; ++y)
    for (int x = std::max(0, ink_.left() + margin_); x <= std::min(side_ - 1, ink_.right() + margin_); ++x) {
      const float glyph = shapeAt(x, y);
      const float highlight = kHighlightOpacity * shapeAt(x, y - int(highlightOffset_));
      caster[size_t(y) * side_ + x] = glyph + (1 - glyph) * highlight;
    }
  const QRect casting = ink_.translated(margin_, margin_).adjusted(0, 0, 0, int(highlightOffset_));
  const float nearRadius = float(kNearRadius * scale);
  const int nearReach = int(std::ceil(nearRadius)) + 1;
  const int shadowReach = int(std::ceil(shadowRadius)) + 1;
  blur(caster, near_, casting, nearReach, nearRadius, kNearTaps, deviationFor(nearRadius));
  blur(caster, shadow_, casting, shadowReach, shadowRadius, kShadowTaps, deviationFor(shadowRadius));
  cast_ = casting.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach + int(shadowOffset_))
              .intersected(QRect(0, 0, side_, side_));
  still_ = shaded(0);
}

std::shared_ptr<const GlyphShading> GlyphShading::shared(const QString& text, const QFont& font, qreal iconSide,
                                                         qreal scale) {
  // Built and read on the GUI thread only. A few sizes of a handful of glyphs
  // at most; a window that keeps changing size starts the set again.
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

float GlyphShading::shapeAt(int x, int y) const {
  return x < 0 || y < 0 || x >= side_ || y >= side_ ? 0.0f : shape_[size_t(y) * side_ + x];
}

// Two passes, across then down, of 2 * taps + 1 taps spread over the radius
// on each side and weighted by a Gaussian of `deviation` taps. A tap between
// two pixels takes each in part, as the shader's linear sampling does: the
// same weights for every pixel, so each pass is one kernel over whole pixels.
// `box` holds all the source covers; the blur reaches `reach` round it.
void GlyphShading::blur(const std::vector<float>& source, std::vector<float>& target, const QRect& box, int reach,
                        float radius, int taps, float deviation) const {
  const float spacing = taps > 0 ? radius / float(taps) : 0;
  std::vector<std::pair<int, float>> kernel;  // offset, weight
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

  const QRect plane(0, 0, side_, side_);
  const QRect wide = box.adjusted(-reach, 0, reach, 0).intersected(plane);
  const QRect round = box.adjusted(-reach, -reach, reach, reach).intersected(plane);
  std::vector<float> across(source.size(), 0.0f);
  target.assign(source.size(), 0.0f);
  const auto pass = [&](const std::vector<float>& in, std::vector<float>& out, const QRect& area, bool down) {
    const int step = down ? side_ : 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const int along = down ? y : x;
        float sum = 0;
        for (const auto& [offset, weight] : kernel)
          if (along + offset >= 0 && along + offset < side_) sum += weight * in[size_t(y) * side_ + x + offset * step];
        out[size_t(y) * side_ + x] = sum / total;
      }
  };
  pass(source, across, wide, false);
  pass(across, target, round, true);
}

GlyphShading::Picture GlyphShading::shaded(qreal degrees) const {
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
  const auto coverage = [&](const std::vector<float>& plane, float x, float y) {
    if (still) {
      const int px = int(std::floor(x));
      const int py = int(std::floor(y));
      return px < 0 || py < 0 || px >= side_ || py >= side_ ? 0.0f : plane[size_t(py) * side_ + px];
    }
    const auto [ux, uy] = unturned(x, y);
    return sampleAt(plane, side_, ux, uy);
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
