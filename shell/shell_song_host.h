// Where the song's calls go in the desktop program: the view, the bars, the
// recent-file list, the menus and the title.
#pragma once

#include "model/song_host.h"

class ShellSongHost : public SongHost {
 public:
  void SetScrollXMax(int32_t steps) override;
  void SetScrollX(int32_t step) override;
  void RebuildGridStrips(int beats_per_measure, int steps_per_beat) override;
  void RenderView() override;
  void InvalidateNoteArea() override;
  void FocusMainWindow() override;
  void ShowWait(int wait) override;
  void ShowPlayPosition(int32_t step) override;
  void SeekPlayPosition(int32_t step) override;
  void AddRecentFile(const char* path) override;
  void SetUndoMenuState(bool can_undo, bool can_redo) override;
  void MarkModified() override;
  void SetModified(bool modified) override;
  void UpdateTitle() override;
};
