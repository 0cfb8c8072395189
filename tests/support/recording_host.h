// A SongHost that remembers what the song asked of the view and the shell.
#pragma once

#include <cstdint>

#include "model/song_host.h"

struct RecordingHost : SongHost {
  int32_t scroll_x_max = -1;
  int32_t scroll_x = -1;
  int grid_beats = -1;
  int grid_steps = -1;
  int grid_rebuilds = 0;
  int renders = 0;
  int wait_shown = -1;
  int32_t play_position_shown = -1;
  int32_t seek_position = -1;
  bool undo_enabled = false;
  bool redo_enabled = false;
  int menu_updates = 0;
  bool modified = false;
  int title_updates = 0;

  void SetScrollXMax(int32_t steps) override { scroll_x_max = steps; }
  void SetScrollX(int32_t step) override { scroll_x = step; }
  void RebuildGridStrips(int beats_per_measure, int steps_per_beat) override {
    grid_beats = beats_per_measure;
    grid_steps = steps_per_beat;
    ++grid_rebuilds;
  }
  void RenderView() override { ++renders; }
  void ShowWait(int wait) override { wait_shown = wait; }
  void ShowPlayPosition(int32_t step) override { play_position_shown = step; }
  void SeekPlayPosition(int32_t step) override { seek_position = step; }
  void SetUndoMenuState(bool can_undo, bool can_redo) override {
    undo_enabled = can_undo;
    redo_enabled = can_redo;
    ++menu_updates;
  }
  void MarkModified() override { SetModified(true); }
  void SetModified(bool is_modified) override {
    modified = is_modified;
    ++title_updates;
  }
};
