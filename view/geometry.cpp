/*
 * Converts between window pixels and song coordinates, snaps steps to the song's grid and sorts
 * pointer positions into regions. The conversions read scroll, zoom and window height from
 * TheView() at each call, so results go stale when the view changes. Key rows count from the top,
 * pan and volume from the bottom.
 */
#include "view/geometry.h"

#include <algorithm>

#include "model/song.h"
#include "view/view_state.h"

int32_t ClampNoteWidth(int32_t value) { return std::clamp(value, NOTE_WIDTH_MIN, NOTE_WIDTH_MAX); }

int32_t StepAtX(int32_t x) {
  const ViewState& view = TheView();
  return (x - KEY_AREA_WIDTH) / view.NoteWidth + view.view_scroll.scroll_x;
}
int32_t XOfStep(int32_t step) {
  const ViewState& view = TheView();
  return (step - view.view_scroll.scroll_x) * view.NoteWidth + KEY_AREA_WIDTH;
}
int32_t KeyAtY(int32_t y) { return TOP_KEY - y / KEY_ROW_HEIGHT - TheView().view_scroll.scroll_y; }
int32_t YOfKey(int32_t key) {
  return (TOP_KEY - key - TheView().view_scroll.scroll_y) * KEY_ROW_HEIGHT;
}
// The five rows under a mark's top row read back as its value: pan 10 is drawn at H - 147, and H -
// 146 to H - 142 give 10.
int32_t PanAtY(int32_t y) { return (TheView().client_height - y - 92) / 5; }
int32_t VolumeAtY(int32_t y) { return (TheView().client_height - y) * 4 - 80; }
int32_t YOfPanMark(int32_t pan) { return TheView().client_height - 5 * pan - 97; }
int32_t YOfVolumeMark(int32_t volume) { return TheView().client_height - volume / 4 - 22; }

int32_t StepsPerMeasure() {
  const SongInfo& info = TheSong().info;
  return int32_t(info.beats_per_measure) * int32_t(info.steps_per_beat);
}

namespace {

int32_t BeatLength() { return TheSong().info.steps_per_beat; }
// The measure length the snapping works with is kept to 8 bits.
int32_t SnapMeasureLength() { return StepsPerMeasure() % 256; }

// A zero grid length (a measure of 256 steps becomes 0 in 8 bits) leaves the
// step where it is instead of dividing by zero.
int32_t UnitStartOf(int32_t s, int32_t m) { return m ? s - s % m : s; }
// The last step of the unit, inclusive: step 5 in beats of 4 gives 5 + 4 - 1 - 1 = 7.
int32_t UnitEndOf(int32_t s, int32_t m) { return m ? s + m - s % m - 1 : s; }

}  // namespace

int32_t BeatStartOf(int32_t s) { return UnitStartOf(s, BeatLength()); }
int32_t BeatEndOf(int32_t s) { return UnitEndOf(s, BeatLength()); }
int32_t MeasureStartOf(int32_t s) { return UnitStartOf(s, SnapMeasureLength()); }
int32_t MeasureEndOf(int32_t s) { return UnitEndOf(s, SnapMeasureLength()); }

ViewRegion RegionAt(int32_t x, int32_t y) {
  const ViewState& view = TheView();
  const int32_t h = view.client_height;
  if (x < 0 || y < 0 || x >= view.client_width || y >= h) return ViewRegion::Outside;
  if (x < KEY_AREA_WIDTH) return ViewRegion::KeyColumn;
  if (y < h - 160) return ViewRegion::NoteArea;
  if (y < h - 88) return ViewRegion::PanBand;
  if (y < h - 16) return ViewRegion::VolumeBand;
  return ViewRegion::SelectionBar;
}

bool InPanInput(int32_t y) {
  const int32_t h = TheView().client_height;
  // PanAtY gives 12 at H - 156 and 0 at H - 91, where -1 / 5 truncates to 0.
  return y >= h - 156 && y < h - 90;
}
bool InVolumeInput(int32_t y) {
  const int32_t h = TheView().client_height;
  // VolumeAtY runs from 252 at H - 83 down to 4 at H - 21.
  return y >= h - 83 && y < h - 20;
}
bool InSelectionInput(int32_t y) {
  const int32_t h = TheView().client_height;
  return y >= h - 13 && y <= h - 2;
}
