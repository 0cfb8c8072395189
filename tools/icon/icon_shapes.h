// The program's icon as a list of flat shapes on a 256 x 256 canvas, painted in
// order. The SVG and every PNG size are drawn from this one list, so they
// cannot drift apart.
#pragma once

#include <cstdint>
#include <vector>

constexpr double ICON_CANVAS = 256.0;

struct IconColor {
  uint8_t r, g, b;
};

struct IconShape {
  enum Kind { kRoundRect, kArc, kTriangle } kind;
  IconColor color;
  // kRoundRect: x, y, width, height, corner radius.
  // kArc: centre x, centre y, radius of the stroke's middle, stroke width,
  //       start and end angle in degrees, clockwise from three o'clock.
  // kTriangle: three corners x0, y0, x1, y1, x2, y2.
  double v[6];
};

// The mark: a loop arrow around four piano-roll notes on a dark tile.
const std::vector<IconShape>& IconShapes();

// Whether the canvas point (x, y) lies inside the shape.
bool ShapeContains(const IconShape& shape, double x, double y);
