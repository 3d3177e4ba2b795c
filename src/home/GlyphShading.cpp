#include "home/GlyphShading.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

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

GlyphShading::Drawn GlyphShading::draw(const QString& text, const QFont& font, qreal iconSide, qreal scale) {
  const Frame frame(iconSide, scale);
  QFont scaled(font);
  scaled.setPixelSize(int(std::lround(font.pixelSize() * scale)));
  QImage image(frame.side, frame.side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(scaled);
  painter.setPen(Qt::black);
  // Centred as a text item is in the icon: its line box on whole pixels.
  const QFontMetricsF metrics(scaled);
  const qreal left = frame.margin + std::round((frame.iconSide - std::ceil(metrics.horizontalAdvance(text))) / 2);
  const qreal top = frame.margin + std::round((frame.iconSide - std::ceil(metrics.height())) / 2);
  painter.drawText(QPointF(left, top + metrics.ascent()), text);
  return {image, iconSide, scale};
}

GlyphShading::Frame::Frame(qreal side, qreal scale)
    : iconSide(int(std::lround(side * scale))),
      highlightOffset(float(std::round(scale))),
      nearOffset(float(std::round(scale))),
      shadowOffset(float(std::round(kShadowOffset * side) * scale)),
      shadowRadius(float(kShadowRadius * side * scale)),
      margin(int(std::ceil(shadowRadius + shadowOffset)) + 1),
      side(iconSide + 2 * margin) {}

GlyphShading::GlyphShading(const QString& text, const QFont& font, qreal iconSide, qreal scale)
    : GlyphShading(draw(text, font, iconSide, scale)) {}

GlyphShading::GlyphShading(const Drawn& drawn)
    : scale_(drawn.scale), frame_(drawn.iconSide, drawn.scale), shape_(CoveragePlane::alphaOf(drawn.image)) {
  const QRect inked = shape_.covered();
  ink_ = inked.translated(-frame_.margin, -frame_.margin);

  // The shadows are cast by the glyph over its white copy.
  const int lift = int(frame_.highlightOffset);
  const QRect casting = inked.adjusted(0, 0, 0, lift).intersected(shape_.rect());
  CoveragePlane caster(frame_.side, frame_.side);
  for (int y = casting.top(); y <= casting.bottom(); ++y)
    for (int x = casting.left(); x <= casting.right(); ++x) {
      const float glyph = shape_.at(x, y);
      const float highlight = kHighlightOpacity * shape_.at(x, y - lift);
      caster.set(x, y, glyph + (1 - glyph) * highlight);
    }
  near_ = caster.blurred(casting, float(kNearRadius * scale_), kNearTaps);
  shadow_ = caster.blurred(casting, frame_.shadowRadius, kShadowTaps);
  const int reach = CoveragePlane::reachOf(frame_.shadowRadius);
  cast_ = casting.adjusted(-reach, -reach, reach, reach + int(frame_.shadowOffset)).intersected(shape_.rect());
  still_ = shaded(0);
}

// A shading made once, by whichever thread asks for it first. Its glyph is
// drawn by the thread that asks for it (text is drawn with that thread's
// fonts, which a pool thread would first have to load, under the lock of
// the font list the screen's texts are waiting for); the planes and blurs
// are the work left for the pool.
class GlyphShading::Making {
 public:
  explicit Making(Drawn drawn) : drawn_(std::move(drawn)) {}

  std::shared_ptr<const GlyphShading> get() {
    std::call_once(once_, [this] {
      made_ = std::shared_ptr<const GlyphShading>(new GlyphShading(drawn_));
      drawn_.image = QImage();
    });
    return made_;
  }

 private:
  Drawn drawn_;
  std::once_flag once_;
  std::shared_ptr<const GlyphShading> made_;
};

// The process's shadings, made or being made: a few sizes of a handful of
// glyphs at most. A window that keeps changing size starts the set again.
// Only the thread that draws text asks for them: the pool's threads hold
// their own shading alone.
std::shared_ptr<GlyphShading::Making> GlyphShading::making(const QString& text, const QFont& font, qreal iconSide,
                                                           qreal scale, bool& added) {
  static QHash<QString, std::shared_ptr<Making>> made;
  const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(text, font.family())
                          .arg(font.bold())
                          .arg(font.pixelSize())
                          .arg(iconSide)
                          .arg(scale);
  added = false;
  if (auto found = made.constFind(key); found != made.cend()) return *found;
  if (made.size() >= 64) made.clear();
  added = true;
  return *made.insert(key, std::make_shared<Making>(draw(text, font, iconSide, scale)));
}

std::shared_ptr<const GlyphShading> GlyphShading::shared(const QString& text, const QFont& font, qreal iconSide,
                                                         qreal scale) {
  bool added = false;
  return making(text, font, iconSide, scale, added)->get();
}

void GlyphShading::prepare(const QString& text, const QFont& font, qreal iconSide, qreal scale) {
  bool added = false;
  std::shared_ptr<Making> entry = making(text, font, iconSide, scale, added);
  if (added) QThreadPool::globalInstance()->start([entry] { entry->get(); });
}

PlacedPicture GlyphShading::shaded(qreal degrees) const {
  const float angle = float(qDegreesToRadians(degrees));
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float centre = frame_.side / 2.0f;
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
    area = QRect(int(centre) - r, int(centre) - r, 2 * r, 2 * r).intersected(QRect(0, 0, frame_.side, frame_.side));
  }
  if (area.isEmpty()) return {};

  QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
  int minX = frame_.side, minY = frame_.side, maxX = -1, maxY = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y - area.top())) - area.left();
    const float py = y + 0.5f;
    const float level = kFillTop + (kFillBottom - kFillTop) * std::clamp((py - frame_.margin) / frame_.iconSide, 0.0f, 1.0f);
    for (int x = area.left(); x <= area.right(); ++x) {
      const float px = x + 0.5f;
      const float glyph = coverage(shape_, px, py);
      const float highlight = kHighlightOpacity * coverage(shape_, px, py - frame_.highlightOffset);
      const float close = kNearOpacity * coverage(near_, px, py - frame_.nearOffset);
      const float dark = kShadowOpacity * coverage(shadow_, px, py - frame_.shadowOffset);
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
  return {picture.copy(drawn.translated(-area.topLeft())), drawn.topLeft() - QPoint(frame_.margin, frame_.margin)};
}

}  // namespace lumora
