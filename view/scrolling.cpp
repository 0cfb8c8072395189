/*
 * Moves the visible part of the piano roll by changing scroll_x (steps) and scroll_y (rows) in the
 * shared ViewState. A scroll handler changes the position first, then copies it into the scroll
 * bar's record for the host, renders the picture and invalidates the window; the bar and the
 * picture both read the stored value, so the change has to come first. Resizing and zooming also
 * rebuild the grid strips before rendering, because the strips are drawn for one client width and
 * one NoteWidth.
 */
#include "view/scrolling.h"

#include <algorithm>

#include "model/song.h"
#include "sound/sequencer.h"
#include "sound/transport.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace {

void PushHorizontalBar() {
  ViewState& view = TheView();
  view.view_scroll.horizontal.pos = view.view_scroll.scroll_x;
  TheViewHost().UpdateScrollBar(ScrollBarKind::Horizontal, view.view_scroll.horizontal);
}

void PushVerticalBar() {
  ViewState& view = TheView();
  view.view_scroll.vertical.pos = view.view_scroll.scroll_y;
  TheViewHost().UpdateScrollBar(ScrollBarKind::Vertical, view.view_scroll.vertical);
}

void RenderAndInvalidateAll() {
  RenderView();
  TheViewHost().Invalidate(ClientArea());
}

// Drops everything above bit 15, so 65541 (0x10005) becomes 5.
int32_t ThumbPosition(int32_t thumb) { return thumb & 0xffff; }

// With m = 16, step 37 goes to 32, the start of its own measure; 32 already is a start and goes to
// 16; 0 would go to -16 and is held at 0. Without steps in a measure x stays put, which also
// avoids a modulo by zero.
int32_t PageLeftOf(int32_t x, int32_t m) {
  if (m <= 0) return x;
  int32_t target = x - x % m;
  if (target == x) target -= m;
  return std::max(target, 0);
}

}  // namespace

void SetScrollX(int32_t step) {
  ViewState& view = TheView();
  view.view_scroll.scroll_x = std::min(step, view.scroll_x_max);
  PushHorizontalBar();
  RenderAndInvalidateAll();
}

// scroll_x is pulled back before the push, so the bar does not get a position beyond its new
// maximum.
void SetScrollXMax(int32_t max) {
  ViewState& view = TheView();
  view.scroll_x_max = max;
  if (view.view_scroll.scroll_x > max) view.view_scroll.scroll_x = max;
  view.view_scroll.horizontal.min = 0;
  view.view_scroll.horizontal.max = max;
  view.view_scroll.horizontal.page = SCROLL_BAR_PAGE;
  PushHorizontalBar();
}

// With 16 steps per measure, step 37 is shown as measure 2, step 5, both counted from 0. Without a
// measure length the raw step is passed on, as the division would be by zero.
void ShowViewPosition() {
  const int32_t m = StepsPerMeasure();
  const int32_t x = TheView().view_scroll.scroll_x;
  if (m <= 0) {
    TheViewHost().ShowViewPosition(0, x);
    return;
  }
  TheViewHost().ShowViewPosition(x / m, x % m);
}

// x refers to scroll_x itself, so the switch already moves the view and the calls below it see the
// new value. A code without a case, such as SCROLL_END, leaves x alone but still runs the seek and
// the redraw.
void ScrollHorizontal(int code, int32_t thumb) {
  int32_t& x = TheView().view_scroll.scroll_x;
  const int32_t m = StepsPerMeasure();
  switch (code) {
    case SCROLL_LINE_BACK: x = std::max(x - 1, 0); break;
    case SCROLL_LINE_FORWARD: x = std::min(x + 1, TheView().scroll_x_max); break;
    case SCROLL_PAGE_BACK: x = PageLeftOf(x, m); break;
    case SCROLL_PAGE_FORWARD:
      // The start of the next measure: with m = 16, both 32 and 37 go to 48, unless scroll_x_max
      // is lower.
      if (m > 0) x = std::min((x / m + 1) * m, TheView().scroll_x_max);
      break;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: x = ThumbPosition(thumb); break;
    default: break;
  }
  ShowViewPosition();
  if (!TheTransport().playing)
    SeekPlayPosition(x);  // the player follows the view only while stopped
  PushHorizontalBar();
  RenderAndInvalidateAll();
}

// scroll_y counts key rows, so a page uses KEY_ROW_HEIGHT as a number of rows here, not as pixels.
void ScrollVertical(int code, int32_t thumb) {
  ViewState& view = TheView();
  int32_t& y = view.view_scroll.scroll_y;
  const int32_t max = view.view_scroll.scroll_y_max;
  switch (code) {
    case SCROLL_LINE_BACK: y = std::max(y - 1, 0); break;
    case SCROLL_LINE_FORWARD: y = std::min(y + 1, max); break;
    case SCROLL_PAGE_BACK: y = std::max(y - KEY_ROW_HEIGHT, 0); break;
    case SCROLL_PAGE_FORWARD: y = std::min(y + KEY_ROW_HEIGHT, max); break;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: y = ThumbPosition(thumb); break;
    default: break;
  }
  ShowViewPosition();
  PushVerticalBar();
  RenderAndInvalidateAll();
}

// Moves first and clamps both axes afterwards; an unknown direction returns before anything is
// redrawn.
void ScrollByArrowKey(int direction) {
  ViewState& view = TheView();
  switch (direction) {
    case ARROW_UP: view.view_scroll.scroll_y -= 1; break;
    case ARROW_DOWN: view.view_scroll.scroll_y += 1; break;
    case ARROW_LEFT: view.view_scroll.scroll_x -= 1; break;
    case ARROW_RIGHT: view.view_scroll.scroll_x += 1; break;
    default: return;
  }
  ViewScroll& scroll = view.view_scroll;
  // std::clamp needs a lower bound no greater than the upper one, hence the inner max:
  // scroll_y_max drops below 0 in a very tall window.
  scroll.scroll_x = std::clamp(scroll.scroll_x, 0, std::max(view.scroll_x_max, 0));
  scroll.scroll_y = std::clamp(scroll.scroll_y, 0, std::max(scroll.scroll_y_max, 0));
  ShowViewPosition();
  PushHorizontalBar();
  PushVerticalBar();
  RenderAndInvalidateAll();
}

// Only the sign of rotation counts: a notch of any size moves 4 steps or 4 rows, and 0 goes the
// same way as a positive value.
void ScrollByWheel(int rotation, bool modified) {
  ViewState& view = TheView();
  constexpr int32_t WHEEL_STEP = 4;
  int32_t& x = view.view_scroll.scroll_x;
  int32_t& y = view.view_scroll.scroll_y;
  if (rotation < 0) {
    if (modified)
      x = std::min(x + WHEEL_STEP, view.scroll_x_max);
    else
      y = std::min(y + WHEEL_STEP, view.view_scroll.scroll_y_max);
  } else {
    if (modified)
      x = std::max(x - WHEEL_STEP, 0);
    else
      y = std::max(y - WHEEL_STEP, 0);
  }
  ShowViewPosition();
  PushHorizontalBar();
  PushVerticalBar();
  RenderAndInvalidateAll();
}

void OnViewResize(int32_t height) {
  ViewState& view = TheView();
  view.view_scroll.vertical.min = 0;
  if (height <= 0) {
    view.view_scroll.vertical.max = 60;
  } else {
    // With rows 12 px high, a height of 638 gives 100 - 480 / 12 = 60. The division drops a partly
    // visible row, which leaves the range one row longer.
    view.view_scroll.scroll_y_max = 100 - (height - 158) / KEY_ROW_HEIGHT;
    view.view_scroll.vertical.max = view.view_scroll.scroll_y_max;
  }
  TheViewHost().UpdateScrollBar(ScrollBarKind::Vertical, view.view_scroll.vertical);
}

// The new size is stored first because the strips and the picture depend on it. On failure that
// size stays stored, while the picture and the vertical range remain as they were.
bool OnClientResize(int32_t width, int32_t height) {
  ViewState& view = TheView();
  view.client_width = width;
  view.client_height = height;
  const SongInfo& info = TheSong().info;
  if (!RebuildGridStrips(info.beats_per_measure, info.steps_per_beat)) return false;
  RenderView();
  OnViewResize(height);
  TheViewHost().Invalidate(ClientArea());
  return true;
}

// Both scroll positions must be set before the pushes, which copy them into the bars. Nothing is
// rendered here, and the vertical range of 60 lasts until OnViewResize works out one from the real
// height.
void LoadViewSettings(int32_t vpos) {
  ViewState& view = TheView();
  view.view_scroll.horizontal = {0, view.scroll_x_max, SCROLL_BAR_PAGE, 0};
  view.view_scroll.vertical = {0, 60, SCROLL_BAR_PAGE, 0};
  view.view_scroll.scroll_x = 0;
  view.view_scroll.scroll_y = vpos;
  PushHorizontalBar();
  PushVerticalBar();
}

int32_t SaveViewSettings() { return TheView().view_scroll.scroll_y; }

// Comparing for equality is enough because ZoomIn and ZoomOut hold the width at these limits.
bool CanZoomIn() { return TheView().NoteWidth != NOTE_WIDTH_MAX; }
bool CanZoomOut() { return TheView().NoteWidth != NOTE_WIDTH_MIN; }

// The percentage is the width relative to 16 px: 10 / 16 gives 62.5%.
const char* ZoomLabel(int32_t note_width, bool after_zoom_out) {
  switch (note_width) {
    case 4: return after_zoom_out ? "[25.%]" : "[25%]";
    case 6: return "[37.5%]";
    case 8: return "[50%]";
    case 10: return "[62.5%]";
    case 12: return "[75%]";
    case 14: return "[87.5%]";
    case 16: return "[100%]";
    default: return nullptr;
  }
}

void UpdateZoomMenuState() { TheViewHost().SetZoomMenuState(CanZoomIn(), CanZoomOut()); }

namespace {

// NoteWidth has to be stored before the rebuild, since the strips are drawn for it. A width
// without a label leaves the copy bar's hint unchanged. The scroll range needs no update, as it is
// counted in steps and not in pixels.
void ApplyZoom(int32_t new_width, bool zoomed_out) {
  ViewState& view = TheView();
  view.NoteWidth = new_width;
  const SongInfo& info = TheSong().info;
  RebuildGridStrips(info.beats_per_measure, info.steps_per_beat);
  RefreshView(ClientArea());
  if (const char* label = ZoomLabel(view.NoteWidth, zoomed_out))
    TheViewHost().SetCopyBarHint(label);
  UpdateZoomMenuState();
}

}  // namespace

void ZoomIn() { ApplyZoom(std::min(TheView().NoteWidth + 2, NOTE_WIDTH_MAX), false); }
void ZoomOut() { ApplyZoom(std::max(TheView().NoteWidth - 2, NOTE_WIDTH_MIN), true); }
