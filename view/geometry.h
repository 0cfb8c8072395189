// The view's geometry: the client-area layout, the scroll position, the zoom
// and every conversion between window pixels and song coordinates.
#pragma once

#include <cstdint>

constexpr int32_t KEY_AREA_WIDTH = 64;
constexpr int32_t KEY_ROW_HEIGHT = 12;
constexpr int32_t TOP_KEY = 95;
constexpr int32_t OCTAVE_HEIGHT = 144;
constexpr int32_t BOTTOM_BANDS_HEIGHT = 160;
constexpr int32_t NOTE_WIDTH_MIN = 4;
constexpr int32_t NOTE_WIDTH_MAX = 16;
constexpr int32_t NOTE_WIDTH_DEFAULT = 16;
constexpr int32_t SCROLL_X_MAX_AT_START = 16384;
constexpr int32_t SCROLL_BAR_PAGE = 4;

// One scroll bar as the window should show it: positions min .. max with a
// thumb covering page positions, the way a classic scroll bar counts (so the
// thumb's largest position is max - page + 1).
struct ScrollBarState {
  int32_t min = 0;
  int32_t max = 0;
  int32_t page = SCROLL_BAR_PAGE;
  int32_t pos = 0;
};

struct ViewScroll {
  int32_t scroll_x = 0;  // step at the left edge of the note area
  int32_t scroll_y = 0;  // rows scrolled down: the top row shows key 95 - scroll_y
  ScrollBarState horizontal;
  ScrollBarState vertical;
  int32_t scroll_y_max = 0;
};

// NoteWidth as read from the settings file: below 4 gives 4, above 16 gives 16.
int32_t ClampNoteWidth(int32_t value);

// Conversions of TheView() (view/view_state.h); H is client_height.
int32_t StepAtX(int32_t x);
int32_t XOfStep(int32_t step);
int32_t KeyAtY(int32_t y);
int32_t YOfKey(int32_t key);
int32_t PanAtY(int32_t y);
int32_t VolumeAtY(int32_t y);
int32_t YOfPanMark(int32_t pan);
int32_t YOfVolumeMark(int32_t volume);

// Grid snapping with the song's grid at the moment of the call.
int32_t BeatStartOf(int32_t step);
int32_t BeatEndOf(int32_t step);
int32_t MeasureStartOf(int32_t step);
int32_t MeasureEndOf(int32_t step);

// beats_per_measure x steps_per_beat of the song.
int32_t StepsPerMeasure();

// Regions of the client area, for routing pointer input.
enum class ViewRegion { KeyColumn, NoteArea, PanBand, VolumeBand, SelectionBar, Outside };
ViewRegion RegionAt(int32_t x, int32_t y);
// The narrower rows of the bottom bands where pointer input counts.
bool InPanInput(int32_t y);
bool InVolumeInput(int32_t y);
bool InSelectionInput(int32_t y);
