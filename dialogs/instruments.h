// The Instruments dialog without its window: a working copy of the song's
// instruments that the voices follow while the user picks and listens,
// written into the song by Save and dropped by Cancel, which makes the voices
// agree with the song again. The window copies the frequency fields and the
// "Pi" boxes into the dialog before Save and shows the dialog's state after
// every action.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/dialog_memory.h"
#include "model/song.h"

constexpr int PREVIEW_KEY_LAST = 95;
constexpr int PREVIEW_MS = 240;
constexpr int LIST_LAYOUT_COUNT = 3;

// The heights of the melody and drum lists (px in the dialog's own layout) in
// each layout: both even, long melody lists, long drum lists.
struct ListLayout {
  int melody_height = 0;
  int drum_top = 0;
  int drum_height = 0;
};
ListLayout InstrumentListLayout(int mode);

// The drum lists show the drum names sorted by their bytes: the drum number
// of each list index, and the list index of a drum number (-1 past the bank).
int DrumOfListIndex(int index);
int ListIndexOfDrum(int drum);
// The preview key's name: the note of the key, no octave.
std::string PreviewKeyName(int key);

class InstrumentsDialog {
 public:
  // Filled from the program's song, track 0 chosen.
  InstrumentsDialog();

  // A list's choice changed (the arrow keys, a click): the voice follows at
  // once and the choice sounds.
  void SelectMelody(int track, int wave);
  void SelectDrum(int track, int list_index);
  // A list took the focus: its track becomes the chosen one.
  void FocusList(int track);
  void MovePreviewKey(int key);
  // A press on the chart: the chosen melody track takes the waveform and it
  // sounds while the button is held. False when a drum track is chosen.
  bool PressChart(int wave);
  void ReleaseButton();
  // A press on the melody labels' row (which 1) or the drum labels' row
  // (which 2) makes that kind's lists long, or even again.
  void ToggleLongLists(int which);
  void CycleListLayout();
  // "reset": the song's values, preview key and layout back to their start.
  void Reset();
  // "Save": one undo step; the song takes the choices, the frequencies and
  // the "Pi" boxes. The single frequency notice is shown when one is unusual.
  void Save();
  // "Cancel": the voices sound the song's instruments again.
  void Cancel();

  // The track's label, bracketed for the chosen track.
  std::string TrackLabel(int track) const;
  // The list's entries; a melody list marks the song's waveform with "*".
  const std::vector<std::string>& ListEntries(int track) const { return entries_[track]; }
  // The list index chosen in the track's list (-1: none), and the entry the
  // list shows at its top when it is filled or picked from the chart.
  int ListChoice(int track) const;
  int ListTop(int track) const;
  int ChosenTrack() const { return chosen_track_; }
  // The waveform the chart highlights; -1 while a drum track is chosen.
  int ChartChoice() const;
  const SongInfo& Work() const { return work_; }

  std::array<std::string, MELODY_TRACK_COUNT> freq;
  std::array<bool, MELODY_TRACK_COUNT> pipi{};
  std::string key_name = "Note";

 private:
  void Fill();
  void Choose(int track) { chosen_track_ = track; }

  SongInfo work_;  // the dialog's instruments
  int chosen_track_ = 0;
  std::array<std::vector<std::string>, TRACK_COUNT> entries_;
};
