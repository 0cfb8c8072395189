/*
 * Turns the shape list into pixels by testing a grid of sample points in each pixel and averaging
 * the colours that were hit. A sample takes the topmost shape only, so shapes hide one another
 * without blending. The share of samples hit becomes the alpha.
 */
#include "tools/icon/icon_raster.h"

#include <algorithm>

#include "tools/icon/icon_shapes.h"

namespace {

// The shape on top at a canvas point; nullptr where the tile is transparent.
const IconShape* TopShapeAt(double x, double y) {
  const std::vector<IconShape>& shapes = IconShapes();
  // The list is in painting order, so the search runs backwards and the first hit is the top one.
  for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
    if (ShapeContains(*it, x, y)) return &*it;
  }
  return nullptr;
}

}  // namespace

std::vector<uint8_t> RasteriseIcon(int size) {
  // Small sizes get more samples per pixel: one stray sample shows there.
  const int grid = std::clamp(2048 / size, 4, 8);
  // Canvas units between samples: size 16 has grid 8, so 256 / 16 / 8 = 2.
  const double step = ICON_CANVAS / size / grid;
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < grid; ++sy) {
        for (int sx = 0; sx < grid; ++sx) {
          const double x = (px * grid + sx + 0.5) * step, y = (py * grid + sy + 0.5) * step;
          const IconShape* shape = TopShapeAt(x, y);
          if (!shape) continue;
          r += shape->color.r;
          g += shape->color.g;
          b += shape->color.b;
          covered += 1;
        }
      }
      uint8_t* out = &rgba[(static_cast<size_t>(py) * size + px) * 4];
      if (covered == 0) continue;
      // Dividing by covered, not by the full sample count, keeps edge colours undarkened, as
      // straight alpha needs.
      out[0] = static_cast<uint8_t>(r / covered + 0.5);
      out[1] = static_cast<uint8_t>(g / covered + 0.5);
      out[2] = static_cast<uint8_t>(b / covered + 0.5);
      out[3] = static_cast<uint8_t>(255.0 * covered / (grid * grid) + 0.5);
    }
  }
  return rgba;
}
