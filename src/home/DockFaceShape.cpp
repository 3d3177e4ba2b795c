#include "home/DockFaceShape.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumora {
namespace {

// Points on each quarter circle of a corner, and steps along each side. The
// sides' middle points lie halfway down, where the face's gradient has its
// middle stop.
constexpr int kArcSteps = 8;
constexpr int kSideSteps = 4;
constexpr int kOutlinePoints = 4 * (kArcSteps + 1) + 4 * (kSideSteps - 1);

// Vertex colours, premultiplied as the scene graph blends them.
struct Colour {
  float r = 0, g = 0, b = 0, a = 0;
};

Colour mix(const Colour& from, const Colour& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Colour grey(float level, float alpha = 1) { return {level * alpha, level * alpha, level * alpha, alpha}; }

// A three-stop vertical gradient: top, middle, bottom.
Colour threeStops(const Colour& top, const Colour& middle, const Colour& bottom, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t < 0.5f ? mix(top, middle, 2 * t) : mix(middle, bottom, 2 * t - 1);
}

// The face's fill, from white through grey 0.965 to grey 0.86.
Colour fillAt(float t) { return threeStops(grey(1), grey(0.965f), grey(0.86f), t); }

// The face's rim over its fill: a stroke from white through white at 35 %
// to black at 10 %, laid on the opaque fill, which leaves it opaque.
Colour rimAt(float t) {
  const Colour stroke = threeStops(grey(1), grey(1, 0.35f), grey(0, 0.1f), t);
  const Colour under = fillAt(t);
  const float rest = 1 - stroke.a;
  return {stroke.r + rest * under.r, stroke.g + rest * under.g, stroke.b + rest * under.b, 1};
}

// The outline of the face's rounded square pushed out by `by` (in when
// negative): the same number of points in the same order whatever the
// distance, so that two outlines pair up into a ring.
std::vector<QPointF> outline(QSizeF size, qreal radius, qreal by) {
  const qreal round = std::max<qreal>(radius + by, 0);
  const qreal left = -by + round;
  const qreal right = size.width() + by - round;
  const qreal top = -by + round;
  const qreal bottom = size.height() + by - round;
  const QPointF centres[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  std::vector<QPointF> points;
  points.reserve(kOutlinePoints);
  for (int corner = 0; corner < 4; ++corner) {
    // Clockwise on screen from the top-left corner, each corner a quarter turn further.
    const qreal start = M_PI * (1 + 0.5 * corner);
    for (int i = 0; i <= kArcSteps; ++i) {
      const qreal angle = start + 0.5 * M_PI * i / kArcSteps;
      points.push_back(centres[corner] + round * QPointF(std::cos(angle), std::sin(angle)));
    }
    const QPointF from = points.back();
    const qreal next = M_PI * (1 + 0.5 * (corner + 1));
    const QPointF to = centres[(corner + 1) % 4] + round * QPointF(std::cos(next), std::sin(next));
    for (int i = 1; i < kSideSteps; ++i) points.push_back(from + (to - from) * i / kSideSteps);
  }
  return points;
}

// How far a point lies outside a rounded rectangle (negative inside).
qreal distanceOutside(QPointF p, const QRectF& box, qreal radius) {
  const qreal qx = std::abs(p.x() - box.center().x()) - box.width() / 2 + radius;
  const qreal qy = std::abs(p.y() - box.center().y()) - box.height() / 2 + radius;
  return std::hypot(std::max<qreal>(qx, 0), std::max<qreal>(qy, 0)) + std::min<qreal>(std::max(qx, qy), 0) - radius;
}

// Builds triangles into one geometry: rings between outlines, and a fan.
class Mesh {
 public:
  void ring(const std::vector<QPointF>& outer, const std::vector<Colour>& outerColours,
            const std::vector<QPointF>& inner, const std::vector<Colour>& innerColours) {
    const int first = vertexCount();
    for (int i = 0; i < kOutlinePoints; ++i) add(outer[i], outerColours[i]);
    for (int i = 0; i < kOutlinePoints; ++i) add(inner[i], innerColours[i]);
    for (int i = 0; i < kOutlinePoints; ++i) {
      const int j = (i + 1) % kOutlinePoints;
      triangle(first + i, first + j, first + kOutlinePoints + j);
      triangle(first + i, first + kOutlinePoints + j, first + kOutlinePoints + i);
    }
  }
  // Triangles from the centre to each side of the outline: each one lies in
  // one half of the gradient, so its colours follow the gradient exactly.
  void fan(QPointF centre, Colour centreColour, const std::vector<QPointF>& around, const std::vector<Colour>& colours) {
    const int middle = vertexCount();
    add(centre, centreColour);
    for (int i = 0; i < kOutlinePoints; ++i) add(around[i], colours[i]);
    for (int i = 0; i < kOutlinePoints; ++i) triangle(middle, middle + 1 + i, middle + 1 + (i + 1) % kOutlinePoints);
  }

  void fill(QSGGeometry* geometry) const {
    geometry->allocate(vertexCount(), int(indices_.size()));
    std::copy(vertices_.begin(), vertices_.end(), geometry->vertexDataAsColoredPoint2D());
    std::copy(indices_.begin(), indices_.end(), geometry->indexDataAsUShort());
  }

 private:
  int vertexCount() const { return int(vertices_.size()); }
  void add(QPointF p, const Colour& c) {
    const auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    QSGGeometry::ColoredPoint2D vertex;
    vertex.set(float(p.x()), float(p.y()), byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    vertices_.push_back(vertex);
  }
  void triangle(int a, int b, int c) {
    indices_.push_back(quint16(a));
    indices_.push_back(quint16(b));
    indices_.push_back(quint16(c));
  }

  std::vector<QSGGeometry::ColoredPoint2D> vertices_;
  std::vector<quint16> indices_;
};

template <typename Colouring>
std::vector<Colour> coloured(const std::vector<QPointF>& points, Colouring colourAt) {
  std::vector<Colour> colours;
  colours.reserve(points.size());
  for (const QPointF& p : points) colours.push_back(colourAt(p));
  return colours;
}

// Vertex colours drawn with no blending: the scene graph draws them in its
// opaque pass, front to back, so nothing under them is drawn either.
class OpaqueVertexColorMaterial : public QSGVertexColorMaterial {
 public:
  OpaqueVertexColorMaterial() { setFlag(Blending, false); }
  QSGMaterialType* type() const override {
    static QSGMaterialType type;
    return &type;
  }
};

QSGGeometryNode* meshNode(QSGMaterial* material) {
  auto* node = new QSGGeometryNode;
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  node->setGeometry(geometry);
  node->setMaterial(material);
  node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
  return node;
}

}  // namespace

DockFaceShape::DockFaceShape(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void DockFaceShape::setCornerRadius(qreal radius) {
  if (qFuzzyCompare(cornerRadius_, radius)) return;
  cornerRadius_ = radius;
  reshape();
  emit cornerRadiusChanged();
}

void DockFaceShape::setShadowColor(const QColor& colour) {
  if (shadowColor_ == colour) return;
  shadowColor_ = colour;
  reshape();
  emit shadowColorChanged();
}

void DockFaceShape::setShadowRadius(qreal radius) {
  if (qFuzzyCompare(shadowRadius_, radius)) return;
  shadowRadius_ = radius;
  reshape();
  emit shadowRadiusChanged();
}

void DockFaceShape::setShadowOffset(qreal offset) {
  if (qFuzzyCompare(shadowOffset_, offset)) return;
  shadowOffset_ = offset;
  reshape();
  emit shadowOffsetChanged();
}

void DockFaceShape::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) reshape();
}

void DockFaceShape::reshape() {
  shapeChanged_ = true;
  update();
}

QSGNode* DockFaceShape::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QSizeF size = this->size();
  if (size.isEmpty()) {
    delete old;
    return nullptr;
  }
  QSGNode* root = old;
  if (root == nullptr) {
    root = new QSGNode;
    root->appendChildNode(meshNode(new QSGVertexColorMaterial));  // the shadow
    root->appendChildNode(meshNode(new OpaqueVertexColorMaterial));  // the face inside its edge
    root->appendChildNode(meshNode(new QSGVertexColorMaterial));  // the face's smoothed edge
    shapeChanged_ = true;
  }
  if (!shapeChanged_) return root;
  shapeChanged_ = false;

  const qreal radius = std::clamp<qreal>(cornerRadius_, 0, std::min(size.width(), size.height()) / 2);
  const auto outlineAt = [&](qreal by) { return outline(size, radius, by); };
  const auto byHeight = [&](Colour (*colourAt)(float)) {
    return [&size, colourAt](QPointF p) { return colourAt(float(p.y() / size.height())); };
  };

  // The shadow: the face's square moved down and blurred, a Gaussian falloff
  // across its edge whose spread is half the blur radius. Its rings run from
  // just under the face's edge, where the face's smoothing shows it, out to
  // where it has faded; the opaque face hides the rest of it.
  Mesh shadow;
  {
    const QRectF cast(QPointF(0, shadowOffset_), size);
    const qreal spread = std::max<qreal>(shadowRadius_ / 2, 0.25);
    const float strength = float(shadowColor_.alphaF());
    const QColor tint = shadowColor_.toRgb();
    const auto shade = [&](QPointF p) {
      const float a = strength * float(0.5 * std::erfc(distanceOutside(p, cast, radius) / (spread * M_SQRT2)));
      return Colour{float(tint.redF()) * a, float(tint.greenF()) * a, float(tint.blueF()) * a, a};
    };
    const qreal from = -1;
    // Past two and a half spreads it is under half a percent of its colour.
    const qreal to = std::abs(shadowOffset_) + 2.5 * spread;
    const int rings = std::clamp(int(std::ceil((to - from) / std::max<qreal>(spread / 3, 1))), 1, 24);
    std::vector<QPointF> inner = outlineAt(from);
    for (int k = 1; k <= rings; ++k) {
      std::vector<QPointF> outer = outlineAt(from + (to - from) * k / rings);
      shadow.ring(outer, coloured(outer, shade), inner, coloured(inner, shade));
      inner = std::move(outer);
    }
  }

  // The face inside its edge, opaque: the rim 1.5 points wide, softened
  // inwards over a point, and the fill.
  Mesh face;
  {
    const std::vector<QPointF> edge = outlineAt(-0.5);
    const std::vector<QPointF> rim = outlineAt(-1);
    const std::vector<QPointF> inside = outlineAt(-2);
    face.ring(edge, coloured(edge, byHeight(rimAt)), rim, coloured(rim, byHeight(rimAt)));
    face.ring(rim, coloured(rim, byHeight(rimAt)), inside, coloured(inside, byHeight(fillAt)));
    face.fan(QPointF(size.width() / 2, size.height() / 2), fillAt(0.5f), inside, coloured(inside, byHeight(fillAt)));
  }

  // The one blended pixel of the face: its edge fading out over the shadow.
  Mesh edge;
  {
    const std::vector<QPointF> outside = outlineAt(0.5);
    const std::vector<QPointF> inside = outlineAt(-0.5);
    edge.ring(outside, coloured(outside, [](QPointF) { return Colour{}; }), inside, coloured(inside, byHeight(rimAt)));
  }

  int part = 0;
  for (const Mesh* mesh : {&shadow, &face, &edge}) {
    auto* node = static_cast<QSGGeometryNode*>(root->childAtIndex(part++));
    mesh->fill(node->geometry());
    node->markDirty(QSGNode::DirtyGeometry);
  }
  return root;
}

}  // namespace lumora

#include "moc_DockFaceShape.cpp"
