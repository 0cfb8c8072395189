#include <algorithm>
#include <cstdint>

#include "base/preferences.h"
#include "model/song.h"
#include "view/cell_shapes.h"
#include "view/geometry.h"
#include "view/render_passes.h"
#include "view/renderer.h"
#include "view/track_order.h"
#include "view/view_state.h"

namespace {

struct NoteCells {
  PixelRect head;
  PixelRect tail;
};

// Where the last walk of each track began. Scrolling moves the view a little
// at a time, so the next walk looks for its start from there instead of from
// the head of the list. A remembered record is used only while it is a record
// of the track's pool in use, which makes it a member of the track's list.
const Note* walk_hint[TRACK_COUNT] = {};

bool InUseRecordOf(const TrackInfo& track, int notes_per_track, const Note* r) {
  if (!r || !track.pool) return false;
  const auto at = reinterpret_cast<uintptr_t>(r);
  const auto begin = reinterpret_cast<uintptr_t>(track.pool);
  const auto end = reinterpret_cast<uintptr_t>(track.pool + notes_per_track);
  return at >= begin && at < end && (at - begin) % sizeof(Note) == 0 && r->length != 0;
}

// The first record at or after scroll_x, or the last record if none is.
const Note* FirstAtOrAfter(const Song& song, int t, int32_t scroll_x) {
  const TrackInfo& track = song.info.tracks[t];
  const Note* r = walk_hint[t];
  if (!InUseRecordOf(track, song.info.notes_per_track, r)) r = track.first;
  if (!r) return nullptr;
  while (r->prev && r->prev->x >= scroll_x) r = r->prev;
  while (r->x < scroll_x && r->next) r = r->next;
  walk_hint[t] = r;
  return r;
}

// The record the walk of a track starts from: the last keyed record before the
// first record at or after scroll_x, so a note that began left of the view shows.
const Note* FirstWalked(const Song& song, int t) {
  const Note* r = FirstAtOrAfter(song, t, TheView().view_scroll.scroll_x);
  if (r && r->prev) {
    r = r->prev;
    while (r->key == NO_CHANGE && r->prev) r = r->prev;
  }
  return r;
}

int32_t SlideOf(int t) {
  if (t >= MELODY_TRACK_COUNT || !SlideOverlapNoteMode) return 0;
  return 2 - t / 2 - (t >= 4 ? 1 : 0);
}

bool RowVisible(const ViewState& view, int32_t y) { return y >= 0 && y < view.client_height - 162; }

void DrawNoteCells(const Note& n, int32_t x, int32_t y, const NoteCells& c) {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const PixelBuffer& note = renderer.skin[SKIN_NOTE];
  const int32_t nw = view.NoteWidth;
  const bool enlarge = NoteEnlarge != 0;
  // Tail cells wholly under the head (drawn after them, two rows taller) or
  // wholly left or right of the picture are skipped.
  int32_t i = 1;
  const bool head_complete = c.head.right <= note.width && c.head.bottom <= note.height;
  if (head_complete) i = std::max(i, HeadWidth(nw, n.length, enlarge) / nw);
  if (x < -nw) i = std::max<int32_t>(i, (-x) / nw - 1);
  for (; i < n.length; ++i) {
    const int32_t tx = x + i * nw;
    if (tx > view.client_width) break;
    BlitTailCell(renderer.back_buffer, tx, y + 1, note, c.tail, nw);
  }
  BlitHeadCell(renderer.back_buffer, x, y, note, c.head, nw, n.length, enlarge);
}

// Heads sit 2 rows into the key row, tails 3 rows.
void DrawTrack(const Song& song, int t, bool dimmed, int32_t slide) {
  const ViewState& view = TheView();
  for (const Note* n = FirstWalked(song, t); n; n = n->next) {
    const int32_t x = DrawnXOfStep(view, n->x);
    if (x > view.client_width) break;
    const int32_t y = (TOP_KEY - int32_t(n->key) - view.view_scroll.scroll_y) * KEY_ROW_HEIGHT;
    if (!RowVisible(view, y)) continue;
    NoteCells c{cells::HeadOther(t), cells::TailOther(t)};
    if (dimmed) {
      const bool black = IsBlackKey(n->key % 12);
      c = {black ? cells::DIMMED_HEAD_BLACK : cells::DIMMED_HEAD_WHITE,
           black ? cells::DIMMED_TAIL_BLACK : cells::DIMMED_TAIL_WHITE};
    }
    DrawNoteCells(*n, x, y + 2 + slide, c);
  }
}

void DrawCurrentTrack(const Song& song, int t) {
  Renderer& renderer = TheRenderer();
  const ViewState& view = TheView();
  const PixelBuffer& note = renderer.skin[SKIN_NOTE];
  const int32_t nw = view.NoteWidth;
  const NoteCells c{cells::HeadCurrent(t), cells::TailCurrent(t)};
  for (const Note* n = FirstWalked(song, t); n; n = n->next) {
    const int32_t x = DrawnXOfStep(view, n->x);
    if (x > view.client_width) break;
    const int32_t y = (TOP_KEY - int32_t(n->key) - view.view_scroll.scroll_y) * KEY_ROW_HEIGHT;
    if (RowVisible(view, y)) DrawNoteCells(*n, x, y + 2, c);
    if (n->pan != NO_CHANGE)
      BlitMarkCell(renderer.back_buffer, x, YOfPanMark(n->pan), note, cells::MARK, nw);
    if (n->volume != NO_CHANGE) {
      BlitMarkCell(renderer.back_buffer, x, YOfVolumeMark(n->volume), note, cells::MARK, nw);
    }
  }
}

void DrawGroup(const Song& song, bool drums, bool dimmed) {
  const int current = song.current_track;
  for (int depth = 0; depth < 8; ++depth) {
    const int t = TrackAtDepth(depth, drums);
    if (t == current) continue;
    DrawTrack(song, t, dimmed, SlideOf(t));
  }
  if (!dimmed) DrawCurrentTrack(song, current);
}

}  // namespace

void DrawNotes(const Song& song) {
  const bool current_is_drum = song.current_track >= MELODY_TRACK_COUNT;
  if (DrawDouble) DrawGroup(song, !current_is_drum, true);
  DrawGroup(song, current_is_drum, false);
}
