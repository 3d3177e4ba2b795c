/*
 * Builds a dock face's scene graph nodes without a window, flattens them into triangles and
 * measures these against the face's geometry. DrawnFace yields the nodes, trianglesOf splits them
 * into opaque and blended parts, and area and outside turn points into covered surface and
 * distance from the rounded edge. The one test takes three faces along that path.
 */
#include "home/DockFaceShape.h"

#include <QSGGeometryNode>
#include <QSGMaterial>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lumora {
namespace {

// The face's nodes as the scene graph would take them.
struct DrawnFace : DockFaceShape {
  // updatePaintNode is protected in QQuickItem, hence the derived type. With no old node to reuse
  // the item builds a new tree, which the caller owns.
  std::unique_ptr<QSGNode> nodes() { return std::unique_ptr<QSGNode>(updatePaintNode(nullptr, nullptr)); }
};

struct Triangles {
  bool blended = false;
  std::vector<QSGGeometry::ColoredPoint2D> points;  // three a triangle
};

std::vector<Triangles> trianglesOf(const QSGNode& root) {
  std::vector<Triangles> parts;
  for (QSGNode* child = root.firstChild(); child != nullptr; child = child->nextSibling()) {
    // The cast is unchecked: it holds only while every direct child of the root is a geometry node
    // with coloured vertices and 16-bit indices.
    const auto* node = static_cast<const QSGGeometryNode*>(child);
    const QSGGeometry* geometry = node->geometry();
    Triangles part;
    part.blended = node->material()->flags().testFlag(QSGMaterial::Blending);
    for (int i = 0; i < geometry->indexCount(); ++i)
      part.points.push_back(geometry->vertexDataAsColoredPoint2D()[geometry->indexDataAsUShort()[i]]);
    parts.push_back(part);
  }
  return parts;
}

double area(const QSGGeometry::ColoredPoint2D* t) {
  return std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
}

// How far a point lies outside the face's rounded square (negative inside).
double outside(const QSGGeometry::ColoredPoint2D& p, double w, double h, double r) {
  // With w = h = 180 and r = 40, the point (90, 0) gives qx = -50 and qy = 40, so 40 + 0 - 40 = 0,
  // on the edge; the centre gives 0 - 50 - 40 = -90.
  const double qx = std::abs(p.x - w / 2) - w / 2 + r;
  const double qy = std::abs(p.y - h / 2) - h / 2 + r;
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// Over the live picture every blended pixel costs at every frame: the face's
// inside is opaque and covers the whole face but its outer half pixel, and
// what is blended (the shadow, the smoothed edge) lies round it.
TEST(DockFaceShapeTest, OpaqueInsideAndBlendedOnlyRoundIt) {
  struct Case {
    const char* what;
    double size, radius;
    QColor shadow;
    double blur, offset;
  };
  const Case cases[] = {
      {"released", 180, 0.2237 * 180, QColor(0, 0, 0, 77), 15, 8},
      {"pressed", 180, 0.2237 * 180, QColor(0, 0, 0, 26), 5, 2},
      {"a small face", 96, 0.2237 * 96, QColor(0, 0, 0, 77), 15, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawnFace face;
    face.setSize({c.size, c.size});
    face.setCornerRadius(c.radius);
    face.setShadowColor(c.shadow);
    face.setShadowRadius(c.blur);
    face.setShadowOffset(c.offset);
    const auto nodes = face.nodes();
    ASSERT_NE(nodes, nullptr);

    double opaqueArea = 0;
    double lowestShade = 0;
    double highestShade = 0;
    int strongest = 0;
    for (const Triangles& part : trianglesOf(*nodes)) {
      for (std::size_t i = 0; i < part.points.size(); i += 3) {
        if (!part.blended) opaqueArea += area(&part.points[i]);
      }
      for (const auto& p : part.points) {
        const double out = outside(p, c.size, c.size, c.radius);
        if (!part.blended) {
          EXPECT_EQ(p.a, 255);
          EXPECT_LE(out, -0.5 + 1e-3);
          continue;
        }
        EXPECT_GE(out, -1 - 1e-3) << "nothing blended inside the face";
        // Black vertices above alpha 2 count as shadow, so the nearly clear end of the falloff
        // does not stretch the measured reach.
        if (p.r == 0 && p.g == 0 && p.b == 0 && p.a > 2) {
          lowestShade = std::max(lowestShade, double(p.y) - c.size);
          highestShade = std::max(highestShade, -double(p.y));
          strongest = std::max(strongest, int(p.a));
        }
      }
    }
    const double inset = c.size - 1;
    // For a size of 180 the inset square is 179 wide with corner radius 39.77; its corners take
    // away (4 - π) × 39.77², about 1357, which leaves about 30684 to be covered within one
    // percent.
    const double rounded = inset * inset - (4 - M_PI) * (c.radius - 0.5) * (c.radius - 0.5);
    EXPECT_NEAR(opaqueArea, rounded, 0.01 * rounded) << "the opaque inside fills the face";
    EXPECT_LE(strongest, c.shadow.alpha());
    EXPECT_GT(strongest, c.shadow.alpha() / 2) << "near full strength below the face";
    EXPECT_GT(lowestShade, c.offset + 0.3 * c.blur) << "the falloff reaches below by the offset and the blur";
    EXPECT_LT(highestShade, lowestShade - c.offset) << "and less far above";
  }
}

}  // namespace
}  // namespace lumora
