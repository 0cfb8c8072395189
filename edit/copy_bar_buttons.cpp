#include "edit/copy_bar_buttons.h"

#include <iterator>

#include "edit/playing.h"
#include "model/undo.h"

namespace {

constexpr int MEASURE_COUNTS[] = {1, 2, 3, 4, 8, 16};
constexpr int CURRENT_TRACK_BUTTONS[] = {1053, 1056, 1057, 1058, 1059, 1060};
constexpr int ALL_TRACK_BUTTONS[] = {1061, 1062, 1063, 1064, 1065, 1066};
constexpr int DUPLICATE_FIRST = 1067;  // x1 .. x4: 1067 .. 1070
constexpr int DELETE_BUTTON = 1072;
constexpr int INSERT_BUTTON = 1075;
constexpr int DELETE_AND_CLOSE_BUTTON = 1076;

// Keypad 1..6 give the current-track buttons; with Ctrl, the numbers in
// between, the all-tracks ones. The odd numbers (with Shift) do nothing.
constexpr int KEYPAD_FIRST = 40148;
constexpr int KEYPAD_DUPLICATE_FIRST = 40173;  // keypad 7, 8, 9, +
constexpr int KEY_DELETE = 40177;
constexpr int KEY_BACKSPACE = 40179;
constexpr int KEY_INSERT = 40180;

struct MeasureButton {
  int measures;
  bool all_tracks;
};

bool FindMeasureButton(int id, MeasureButton& out) {
  for (int i = 0; i < static_cast<int>(std::size(MEASURE_COUNTS)); ++i) {
    if (id == CURRENT_TRACK_BUTTONS[i] || id == ALL_TRACK_BUTTONS[i]) {
      out = {MEASURE_COUNTS[i], id == ALL_TRACK_BUTTONS[i]};
      return true;
    }
  }
  return false;
}

bool IsDuplicateButton(int id) { return id >= DUPLICATE_FIRST && id < DUPLICATE_FIRST + 4; }

}  // namespace

int CopyBarButtonOfCommand(int command) {
  const int keypad = command - KEYPAD_FIRST;
  if (keypad >= 0 && keypad < 24 && keypad % 2 == 0) {
    const int digit = keypad / 4;
    return keypad % 4 == 0 ? CURRENT_TRACK_BUTTONS[digit] : ALL_TRACK_BUTTONS[digit];
  }
  if (command >= KEYPAD_DUPLICATE_FIRST && command < KEYPAD_DUPLICATE_FIRST + 4)
    return DUPLICATE_FIRST + command - KEYPAD_DUPLICATE_FIRST;
  switch (command) {
    case KEY_DELETE: return DELETE_BUTTON;
    case KEY_BACKSPACE: return DELETE_AND_CLOSE_BUTTON;
    case KEY_INSERT: return INSERT_BUTTON;
    default: return 0;
  }
}

CopyBarText PressCopyBarButton(int id, int32_t left_step, const std::string& status) {
  if (playing) return {status, status};
  Song& song = TheSong();
  MeasureButton measure{};
  if (FindMeasureButton(id, measure))
    return SelectMeasures(song, measure.measures, measure.all_tracks, left_step);
  const bool needs_selection = id == DELETE_BUTTON || IsDuplicateButton(id);
  if (needs_selection && !HasSelection()) return NoRangeRefusal();
  switch (id) {
    case DELETE_BUTTON: RecordEdit(); return DeleteSelection(song, status);
    case INSERT_BUTTON: RecordEdit(); return InsertSpace(song, left_step, status);
    case DELETE_AND_CLOSE_BUTTON: RecordEdit(); return DeleteAndClose(song, left_step, status);
    default: break;
  }
  if (IsDuplicateButton(id)) {
    RecordEdit();
    return DuplicateSelection(song, id - DUPLICATE_FIRST + 1, left_step, status);
  }
  return {status, status};
}
