// What the desktop program does when the song announces a change: the voices
// follow (SoundSongHost), then the view, the bars, the menus, the title and the
// recent-file list.
#pragma once

#include "sound/song_voices.h"

class ShellSongHost : public SoundSongHost {
 public:
  // While held, the voices are not built but noted as due: start-up builds
  // them once, after the window is up, also for a song the command line opened.
  void HoldVoices() { holding_voices_ = true; }
  // Builds the voices now if they came due while held.
  void ReleaseVoices();
  void VoicesChanged(const Song& song) override;
  void NotesChanged(const Song& song) override;
  void GridChanged(const Song& song) override;
  void WaitChanged(const Song& song) override;
  void PositionsReset(const Song& song) override;
  void TimeBaseChanged(const Song& song) override;
  void EditRecorded(const Song& song) override;
  void EditWithdrawn(const Song& song) override;
  void UndoStateChanged(const Song& song) override;
  void SongRestored(const Song& song) override;
  void FileLoaded(const Song& song, const char* path) override;
  void FileSaved(const Song& song, const char* path) override;

 private:
  bool modified_before_edit_ = false;  // what a withdrawn edit puts back
  bool holding_voices_ = false;
  bool voices_due_ = false;
};
