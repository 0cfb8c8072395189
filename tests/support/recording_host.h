// A SongHost that remembers what the song announced, in the terms of what the
// desktop program's host then does with it (scroll range, grid, menus, title).
// The voices follow the song, as in every program.
#pragma once

#include <cstdint>

#include "model/song.h"
#include "sound/song_voices.h"

// Turns what a song announces into plain fields a test can read: the values a host would show, and
// counters of how often it was told. Numbers that start at -1 have not been announced yet, which a
// test can tell from an announced 0. Some announcements pass through others, so one restore raises
// several counters.
struct RecordingHost : SoundSongHost {
  int32_t scroll_x_max = -1;
  int32_t scroll_x = -1;
  int grid_beats = -1;
  int grid_steps = -1;
  int grid_rebuilds = 0;
  int renders = 0;
  int note_area_repaints = 0;
  int focus_requests = 0;
  int wait_shown = -1;
  int32_t play_position_shown = -1;
  int32_t seek_position = -1;
  bool undo_enabled = false;
  bool redo_enabled = false;
  int menu_updates = 0;
  bool modified = false;
  bool modified_before_edit = false;
  int title_updates = 0;

  void NotesChanged(const Song&) override {
    ++renders;
    ++note_area_repaints;
  }
  void GridChanged(const Song& song) override {
    grid_beats = song.info.beats_per_measure;
    grid_steps = song.info.steps_per_beat;
    // A 4 by 4 grid gives 16384, that is 1024 measures of 16 steps.
    scroll_x_max = int32_t{song.info.beats_per_measure} * song.info.steps_per_beat * 1024;
    ++grid_rebuilds;
  }
  void WaitChanged(const Song& song) override { wait_shown = song.info.wait; }
  void PositionsReset(const Song&) override {
    seek_position = 0;
    scroll_x = 0;
    play_position_shown = 0;
  }
  // Unlike PositionsReset, this leaves play_position_shown as it was.
  void TimeBaseChanged(const Song& song) override {
    scroll_x = 0;
    seek_position = 0;
    ++focus_requests;
    NotesChanged(song);
    WaitChanged(song);
  }
  void EditRecorded(const Song&) override {
    // Has to be saved before SetModified overwrites it. One level is kept, so EditWithdrawn can
    // take back just the latest edit's mark.
    modified_before_edit = modified;
    SetModified(true);
  }
  void EditWithdrawn(const Song&) override { SetModified(modified_before_edit); }
  void UndoStateChanged(const Song& song) override {
    undo_enabled = song.can_undo;
    redo_enabled = song.can_redo;
    ++menu_updates;
  }
  void SongRestored(const Song& song) override {
    GridChanged(song);
    // Counts a render but no note area repaint, hence no call of NotesChanged.
    ++renders;
    UndoStateChanged(song);
    SetModified(!song.AtSavedState());
    WaitChanged(song);
  }

  void SetModified(bool is_modified) {
    modified = is_modified;
    ++title_updates;
  }
};
