/*
 * Writes the shape list as SVG text, one element per shape in list order, so later shapes cover
 * earlier ones as they do in the raster. Element picks the SVG element by kind, and coordinates
 * stay in canvas units because the viewBox has the canvas's size.
 */
#include "tools/icon/icon_svg.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "tools/icon/icon_shapes.h"

namespace {

constexpr double PI = 3.14159265358979323846;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // Text is cut at 511 characters, so an element must stay within that.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string Fill(const IconColor& c) { return Format("#%02x%02x%02x", c.r, c.g, c.b); }

std::string Element(const IconShape& s) {
  const double* v = s.v;
  switch (s.kind) {
    case IconShape::kRoundRect:
      return Format("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>",
                    v[0], v[1], v[2], v[3], v[4], Fill(s.color).c_str());
    case IconShape::kArc: {
      // SVG wants end points instead of angles. The large-arc flag is 1 past 180 degrees: the
      // loop's 200 - (-60) = 260 sets it, and without it the short way round would be drawn. The
      // sweep flag 1 means clockwise.
      const double a0 = v[4] * PI / 180.0, a1 = v[5] * PI / 180.0;
      return Format(
          "<path d=\"M %.3f %.3f A %g %g 0 %d 1 %.3f %.3f\" fill=\"none\" stroke=\"%s\" "
          "stroke-width=\"%g\"/>",
          v[0] + v[2] * std::cos(a0), v[1] + v[2] * std::sin(a0), v[2], v[2],
          v[5] - v[4] > 180 ? 1 : 0, v[0] + v[2] * std::cos(a1), v[1] + v[2] * std::sin(a1),
          Fill(s.color).c_str(), v[3]);
    }
    case IconShape::kTriangle:
      return Format("<polygon points=\"%.3f,%.3f %.3f,%.3f %.3f,%.3f\" fill=\"%s\"/>", v[0], v[1],
                    v[2], v[3], v[4], v[5], Fill(s.color).c_str());
  }
  return "";
}

}  // namespace

std::string IconSvg() {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 256 256\">\n";
  for (const IconShape& shape : IconShapes()) svg += "  " + Element(shape) + "\n";
  return svg + "</svg>\n";
}
