// The piano-roll picture: rendered off-screen into back_buffer from the skin
// images and two pre-rendered background strips; the window only shows it.
#pragma once

#include <cstdint>

#include "view/pixel_buffer.h"
#include "view/skin_layout.h"

extern PixelBuffer back_buffer;
extern PixelBuffer skin[SKIN_SLOT_COUNT];
extern PixelBuffer key_grid_strip;
extern PixelBuffer band_strip;
extern int32_t pressed_keys[256];  // set while the playable keyboard holds a key
extern int32_t show_pan_label;
extern int32_t show_volume_label;

// The back buffer starts at the window's size; once the window outgrows that,
// it grows to at least w x h (the screen's size) in one step, so that a resize
// by dragging does not make a new picture at every step.
void SetBackBufferRoom(int32_t width, int32_t height);

void RenderView();
// RenderView, then repaint rect of the window.
void RefreshView(const PixelRect& rect);
// Only the selection bar; the caller repaints the bottom 16 rows.
void RenderSelectionBar();
// False when the measure has no steps (the strips are then left empty).
bool RebuildGridStrips(int beats_per_measure, int steps_per_beat);
// Where column 0 of both strips lands for the current scroll_x. The strips
// hold the columns of a window of steps; one that the left edge has left is
// drawn anew around it first, so they stay a few megabytes on any grid.
int32_t PlaceGridStrips();
// Whether the strips cover `width` px from where PlaceGridStrips puts them.
bool GridStripsReach(int32_t width);
// Rows top .. bottom - 1 of a strip to (x, y) and on for `width` px.
void DrawGridStrip(PixelBuffer& dst, int32_t x, int32_t y, int32_t width, const PixelBuffer& strip,
                   int32_t top, int32_t bottom);
void ReleaseGridStrips();
// The most the strips reach beyond the window's width: with both 304 rows
// high, about 7 MB at a width of 1920 px, whatever the grid. A grid whose
// measure fits is held whole and never redrawn while scrolling.
constexpr int32_t GRID_STRIP_REACH_PX = 4096;
// Another reach from the next rebuild on; a small one sends every grid
// through the moving window (the pictures must not change).
void SetGridStripReach(int32_t px);

// The finished picture: client_width x client_height pixels of back_buffer,
// rows stride pixels apart.
struct ViewPicture {
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
};
ViewPicture PaintView();

void ReleaseRenderResources();
