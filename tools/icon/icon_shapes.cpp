/*
 * Holds the icon's geometry and answers whether a canvas point lies in one of its shapes.
 * IconShapes builds the list on its first call, deriving the arrow head from the loop's own arc so
 * that the two stay joined, and ShapeContains picks the test that fits a shape's kind. The tests
 * read the same v array, whose meaning changes with the kind, and count points on a border as
 * inside.
 */
#include "tools/icon/icon_shapes.h"

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

bool InRoundRect(const double* v, double x, double y) {
  const double left = v[0], top = v[1], right = v[0] + v[2], bottom = v[1] + v[3], r = v[4];
  if (x < left || x > right || y < top || y > bottom) return false;
  // Distance past the inner rectangle whose corners are the arcs' centres.
  const double dx = std::fmax(std::fmax(left + r - x, x - (right - r)), 0.0);
  const double dy = std::fmax(std::fmax(top + r - y, y - (bottom - r)), 0.0);
  // Away from the corners dx or dy is 0 and the point passes. At the tile's corner (16, 16) with
  // radius 44 both are 44, and 3872 > 1936 puts it outside.
  return dx * dx + dy * dy <= r * r;
}

bool InArc(const double* v, double x, double y) {
  const double dx = x - v[0], dy = y - v[1];
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (std::fabs(distance - v[2]) > v[3] / 2) return false;
  // atan2 gives -180 to 180, and the loop below only raises it, so the start angle must lie above
  // -180. For the arc -60 to 200, a point at -170 becomes 190 and is inside.
  double angle = std::atan2(dy, dx) * 180.0 / PI;  // y grows downwards: clockwise
  while (angle < v[4]) angle += 360.0;
  return angle - v[4] <= v[5] - v[4];
}

double Cross(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Each cross product's sign tells the side of one edge; accepting either sign throughout makes the
// order of the corners irrelevant.
bool InTriangle(const double* v, double x, double y) {
  const double a = Cross(v[0], v[1], v[2], v[3], x, y);
  const double b = Cross(v[2], v[3], v[4], v[5], x, y);
  const double c = Cross(v[4], v[5], v[0], v[1], x, y);
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

// The head of an arrow at the clockwise end of an arc, pointing along it.
IconShape ArrowHead(const IconShape& arc, double length, double half_width) {
  const double a = arc.v[5] * PI / 180.0;
  const double nx = std::cos(a), ny = std::sin(a);  // outwards
  const double tx = -ny, ty = nx;                   // clockwise along the arc
  const double px = arc.v[0] + arc.v[2] * nx, py = arc.v[1] + arc.v[2] * ny;
  return {IconShape::kTriangle,
          arc.color,
          {px + half_width * nx, py + half_width * ny, px - half_width * nx, py - half_width * ny,
           px + length * tx, py + length * ty}};
}

}  // namespace

const std::vector<IconShape>& IconShapes() {
  static const IconColor paper = {0xf2, 0xf0, 0xe6};
  static const IconShape loop = {IconShape::kArc, paper, {128, 128, 84, 18, -60, 200}};
  static const std::vector<IconShape> shapes = {
      {IconShape::kRoundRect, {0x1c, 0x22, 0x3f}, {16, 16, 224, 224, 44, 0}},
      loop,
      ArrowHead(loop, 34, 24),
      {IconShape::kRoundRect, {0x5a, 0xb4, 0xff}, {78, 84, 56, 16, 6, 0}},
      {IconShape::kRoundRect, {0xff, 0x5e, 0x5e}, {118, 112, 62, 16, 6, 0}},
      {IconShape::kRoundRect, {0x62, 0xde, 0x7c}, {86, 140, 44, 16, 6, 0}},
      {IconShape::kRoundRect, {0xff, 0xd2, 0x4a}, {132, 166, 40, 16, 6, 0}},
  };
  return shapes;
}

bool ShapeContains(const IconShape& shape, double x, double y) {
  switch (shape.kind) {
    case IconShape::kRoundRect: return InRoundRect(shape.v, x, y);
    case IconShape::kArc: return InArc(shape.v, x, y);
    case IconShape::kTriangle: return InTriangle(shape.v, x, y);
  }
  return false;
}
