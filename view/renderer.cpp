#include "view/renderer.h"

#include <algorithm>

#include "base/preferences.h"
#include "model/song.h"
#include "view/back_buffer_ahead.h"
#include "view/geometry.h"
#include "view/render_passes.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace {

// Built at compile time, so the many reads of a render cost no check of
// whether it exists yet.
constinit Renderer renderer_state;

}  // namespace

Renderer& TheRenderer() { return renderer_state; }

void Renderer::Reset() {
  TakeBackBufferAhead(0, 0);
  *this = Renderer{};
}

namespace {

constexpr uint32_t BLACK = 0xff000000u;

// The black background, leaving out what the copies of the strips, the piano
// keys and the band labels will cover anyway: the picture is the same as after
// a full fill. Each of them covers the rows from y0 down through eight octaves
// and the bottom 160 rows, provided its image is complete. y0 lies below the
// top when scroll_y is negative, which a window taller than eight octaves and
// the bands allows.
void FillBackground(int32_t x0, int32_t y0) {
  Renderer& renderer = TheRenderer();
  const int32_t w = TheView().client_width, h = TheView().client_height;
  const PixelBuffer& music = renderer.skin[SKIN_MUSIC];
  const PixelBuffer& pan = renderer.skin[SKIN_PAN];
  const bool keys_cover = music.width >= KEY_AREA_WIDTH && music.height >= OCTAVE_HEIGHT &&
                          pan.width >= KEY_AREA_WIDTH && pan.height >= BOTTOM_BANDS_HEIGHT;
  const bool strips_cover = renderer.key_grid_strip.height == OCTAVE_HEIGHT &&
                            renderer.band_strip.height == BOTTOM_BANDS_HEIGHT &&
                            GridStripsReach(w - x0);
  const int32_t gap_top = std::max(y0 + 8 * OCTAVE_HEIGHT, 0);
  const int32_t gap_bottom = std::max(h - BOTTOM_BANDS_HEIGHT, gap_top);
  const int32_t above = std::min(std::max(y0, 0), h);
  auto fill_columns = [&](int32_t left, int32_t right, bool covered) {
    if (!covered) {
      FillRect(renderer.back_buffer, {left, 0, right, h}, BLACK);
      return;
    }
    if (above > 0) FillRect(renderer.back_buffer, {left, 0, right, above}, BLACK);
    if (gap_top < gap_bottom)
      FillRect(renderer.back_buffer, {left, gap_top, right, gap_bottom}, BLACK);
  };
  // Left of a view that starts before step 0 (scroll_x below 0, which a loop
  // start below 0 gives) the strips begin right of the key column.
  fill_columns(0, std::min(x0, KEY_AREA_WIDTH), keys_cover);
  if (x0 > KEY_AREA_WIDTH) FillRect(renderer.back_buffer, {KEY_AREA_WIDTH, 0, x0, h}, BLACK);
  fill_columns(x0, w, strips_cover);
}

// The octave copies stop where the picture ends, or where the band strip will
// cover them: a back buffer taller than the window, or rows drawn twice, would
// cost a large part of the render.
void DrawGrid(int32_t x0, int32_t y0) {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const int32_t w = view.client_width - x0;
  const int32_t band_top = view.client_height - BOTTOM_BANDS_HEIGHT;
  const PixelBuffer& band_strip = renderer.band_strip;
  const bool band_covers = band_strip.height == BOTTOM_BANDS_HEIGHT && GridStripsReach(w);
  const int32_t grid_bottom = band_covers ? band_top : view.client_height;
  for (int k = 0; k < 8; ++k) {
    const int32_t y = y0 + OCTAVE_HEIGHT * k;
    const int32_t rows = std::min(renderer.key_grid_strip.height, grid_bottom - y);
    if (rows <= 0) break;
    DrawGridStrip(renderer.back_buffer, x0, y, w, renderer.key_grid_strip, 0, rows);
  }
  DrawGridStrip(renderer.back_buffer, x0, band_top, w, band_strip, 0, band_strip.height);
}

void DrawPressedKeyGlows() {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const PixelBuffer& music = renderer.skin[SKIN_MUSIC];
  for (int i = 0; i < 96; ++i) {
    if (!view.pressed_keys[i]) continue;
    Blit(renderer.back_buffer, 0, (TOP_KEY - view.view_scroll.scroll_y - i) * KEY_ROW_HEIGHT, music,
         cells::PressedKeyGlow(i % 12));
  }
}

void DrawPianoKeys(int32_t y0) {
  Renderer& renderer = TheRenderer();
  for (int k = 0; k < 8; ++k) {
    Blit(renderer.back_buffer, 0, y0 + OCTAVE_HEIGHT * k, renderer.skin[SKIN_MUSIC],
         cells::PIANO_KEYS);
  }
}

void DrawPressedKeys() {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const PixelBuffer& music = renderer.skin[SKIN_MUSIC];
  const int32_t sy = view.view_scroll.scroll_y;
  for (int i = 0; i < 96; ++i) {
    if (!view.pressed_keys[i]) continue;
    const int n = i % 12;
    for (int k = 0; k < 8; ++k) {
      Blit(renderer.back_buffer, 0, (TOP_KEY - sy - n) * KEY_ROW_HEIGHT - OCTAVE_HEIGHT * k, music,
           cells::OctaveMateKey(n));
    }
    Blit(renderer.back_buffer, 0, (TOP_KEY - sy - i) * KEY_ROW_HEIGHT, music, cells::PressedKey(n));
  }
}

void DrawLoopMarker(int32_t step, PixelRect cell) {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const int32_t x = DrawnXOfStep(step);
  if (x < KEY_AREA_WIDTH) return;
  const int32_t y = view.client_height > 550 ? view.client_height - 184 : view.client_height - 172;
  Blit(renderer.back_buffer, x, y, renderer.skin[SKIN_NOTE], cell);
}

void DrawLabels() {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const int32_t h = view.client_height;
  const PixelBuffer& note = renderer.skin[SKIN_NOTE];
  Blit(renderer.back_buffer, 0, h - BOTTOM_BANDS_HEIGHT, renderer.skin[SKIN_PAN],
       cells::BAND_LABELS);
  if (AlwaysCurrent) Blit(renderer.back_buffer, 0, h - 16, note, cells::LABEL_CURRENT);
  if (view.show_pan_label) Blit(renderer.back_buffer, 0, h - 160, note, cells::LABEL_PAN_OVERLAY);
  if (view.show_volume_label)
    Blit(renderer.back_buffer, 0, h - 88, note, cells::LABEL_VOLUME_OVERLAY);
}

}  // namespace

namespace {

void FitBackBuffer() {
  Renderer& renderer = TheRenderer();
  PixelBuffer& back_buffer = renderer.back_buffer;
  const int32_t w = TheView().client_width, h = TheView().client_height;
  if (back_buffer.width >= w && back_buffer.height >= h) return;
  if (back_buffer.Empty()) {
    back_buffer = TakeBackBufferAhead(w, h);
    back_buffer.EnsureSize(w, h);
  } else {
    back_buffer.EnsureSize(std::max(w, renderer.room_width), std::max(h, renderer.room_height));
  }
}

}  // namespace

void SetBackBufferRoom(int32_t width, int32_t height) {
  Renderer& renderer = TheRenderer();
  renderer.room_width = width;
  renderer.room_height = height;
}

void RenderView() {
  Renderer& renderer = TheRenderer();
  if (renderer.busy) return;
  renderer.busy = true;
  FitBackBuffer();
  const Song& song = TheSong();
  const int32_t x0 = PlaceGridStrips();
  const int32_t y0 = -(TheView().view_scroll.scroll_y % 12) * KEY_ROW_HEIGHT;
  FillBackground(x0, y0);
  DrawGrid(x0, y0);
  DrawPressedKeyGlows();
  DrawNotes(song);
  DrawPianoKeys(y0);
  DrawPressedKeys();
  DrawSelectionCells(song);
  DrawMeasureNumbers();
  DrawOctaveNumbers();
  DrawLoopMarker(song.info.loop_start, cells::LOOP_START);
  DrawLoopMarker(song.info.loop_end, cells::LOOP_END);
  DrawLabels();
  renderer.busy = false;
}

void RefreshView(const PixelRect& rect) {
  RenderView();
  TheViewHost().Invalidate(rect);
}

void RenderSelectionBar() {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  FitBackBuffer();
  const int32_t x0 = PlaceGridStrips();
  DrawGridStrip(renderer.back_buffer, x0, view.client_height - 16, view.client_width - x0,
                renderer.band_strip, cells::SELECTION_BAR_STRIP_TOP,
                cells::SELECTION_BAR_STRIP_TOP + 16);
  DrawSelectionCells(TheSong());
}

ViewPicture PaintView() {
  const PixelBuffer& back_buffer = TheRenderer().back_buffer;
  const int32_t w = TheView().client_width, h = TheView().client_height;
  if (back_buffer.width < w || back_buffer.height < h) return {};
  return {back_buffer.pixels.data(), w, h, back_buffer.width};
}

void ReleaseRenderResources() {
  TakeBackBufferAhead(0, 0);
  Renderer& renderer = TheRenderer();
  renderer.back_buffer = PixelBuffer();
  ReleaseGridStrips();
  for (auto& image : renderer.skin) image = PixelBuffer();
}
