// The icon's shapes drawn at a pixel size, smoothed by sampling each pixel on
// a grid of points.
#pragma once

#include <cstdint>
#include <vector>

// size x size pixels of 8-bit RGBA (straight alpha), rows from the top.
std::vector<uint8_t> RasteriseIcon(int size);
