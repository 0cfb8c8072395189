// The Song Properties dialog without its window: what its fields show when it
// opens, what the tempo converter and the grid list do to them, and what OK
// checks and writes into the program's song. The window copies its controls
// into `fields` before each action and shows `fields` again after it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/dialog_memory.h"
#include "model/song.h"

constexpr int GRID_PRESET_COUNT = 11;
constexpr int GRID_CUSTOM_ENTRY = 0;

struct GridPair {
  int beats = 0;  // beats per measure
  int steps = 0;  // steps per beat
};

// The grid list's entries ("Custom Setting" first).
const std::vector<std::string>& GridPresetTexts();
// The pair of preset entry 1..10; {0, 0} for the custom entry and anything else.
GridPair GridPresetPair(int entry);

struct SongPropertiesFields {
  std::string wait;
  std::string bpm;
  bool precise = false;
  std::string loop_start;
  std::string loop_end;
  int grid_entry = GRID_CUSTOM_ENTRY;  // -1: nothing chosen
  std::string custom_beats;
  std::string custom_steps;
  bool custom_enabled = false;
  std::array<std::string, MELODY_TRACK_COUNT> freq;
  std::array<bool, MELODY_TRACK_COUNT> pipi{};
};

// The custom fields keep two characters; the song's grid allows up to 127.
constexpr size_t CUSTOM_GRID_CHARS = 2;

class SongPropertiesDialog {
 public:
  // The fields filled from the program's song.
  SongPropertiesDialog();

  // A choice in the grid list: only "Custom Setting" lets the custom fields
  // be typed in; their texts stay.
  void SelectGrid(int entry);
  // "<": the BPM field turned into a wait for the grid shown.
  void BpmToWait();
  // ">": the wait turned into BPM.
  void WaitToBpm();
  // "Precise" ticked or cleared: the loop fields show the song's loop again
  // in the new unit, whatever was typed there.
  void SetPrecise(bool precise);
  // OK: one undo step (recorded before the checks, so a refused OK leaves a
  // step that changes nothing), then the checks in order with their messages;
  // true when the song took the fields and the dialog closes.
  bool Ok();

  SongPropertiesFields fields;

 private:
  // The grid the dialog shows; false after the message of a bad custom field.
  bool ReadGrid(GridPair& grid) const;
  void ShowLoop(const SongInfo& info);
};
