// The piano-roll picture: rendered off-screen into back_buffer from the skin
// images and two pre-rendered background strips; the window only shows it.
#pragma once

#include <cstdint>

#include "view/pixel_buffer.h"
#include "view/skin_layout.h"

// What the grid strips were built for, and the first step they hold.
struct GridStripWindow {
  int32_t m = 0;            // steps per measure
  int32_t s = 1;            // steps per beat
  int32_t nw = 0;           // NoteWidth
  int32_t width = 0;        // client_width
  int32_t extra_steps = 0;  // steps held beyond the window's width
  int32_t first = 0;
  int32_t tile = 0;  // px of whole measures the strips hold; 0 for a moving window
};

// The most the strips reach beyond the window's width: with both 304 rows
// high, about 7 MB at a width of 1920 px, whatever the grid. A grid whose
// measure fits is held whole and never redrawn while scrolling.
constexpr int32_t GRID_STRIP_REACH_PX = 4096;

// Everything the renderer keeps between renders. Only the UI thread touches it.
struct Renderer {
  PixelBuffer back_buffer;
  PixelBuffer skin[SKIN_SLOT_COUNT];
  PixelBuffer key_grid_strip;
  PixelBuffer band_strip;
  GridStripWindow strip_window;
  int32_t strip_reach_px = GRID_STRIP_REACH_PX;
  // The size the back buffer grows to once the window outgrows its first one.
  int32_t room_width = 0;
  int32_t room_height = 0;
  bool busy = false;  // set for the duration of a full render

  // Also drops a back buffer still being made ahead (view/back_buffer_ahead.h).
  void Reset();
};

Renderer& TheRenderer();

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
