// The four ways a 16-column "NOTE" cell is fitted to the zoom: at 16 px per
// step every cell is copied whole; narrower steps keep the cell's two edge
// columns on each side and as much of its middle as fits.
#pragma once

#include <cstdint>

#include "view/pixel_buffer.h"

// A tail cell for a step nw px wide.
void BlitTailCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t nw);
// A note head; length is the note's length (NoteEnlarge widens short-zoom heads).
void BlitHeadCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t nw, int32_t length, bool enlarge);
// Columns a head covers: 0 below 4 px per step.
int32_t HeadWidth(int32_t nw, int32_t length, bool enlarge);
// A pan or volume mark.
void BlitMarkCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note, PixelRect cell,
                  int32_t nw);
// A selection bar cell.
void BlitSelectionCell(PixelBuffer& dst, int32_t x, int32_t y, const PixelBuffer& note,
                       PixelRect cell, int32_t nw);
