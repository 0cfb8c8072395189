#include "shell/shell_song_host.h"

#include <string>

#include "base/preferences.h"
#include "model/song.h"
#include "shell/auto_pan_volume.h"
#include "shell/bars_ui.h"
#include "shell/command_ids.h"
#include "shell/document.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"
#include "shell/recent_files.h"
#include "shell/recovery.h"
#include "sound/sequencer.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"

namespace {

// The view scrolls over this many measures of the grid.
constexpr int32_t VIEW_MEASURES = 1024;

void ShowPlayPosition(int32_t step) {
  const int32_t measure_steps = StepsPerMeasure();
  if (measure_steps <= 0) return;
  TheBars().SetPlayerPosition(std::to_string(step / measure_steps),
                              std::to_string(step % measure_steps));
}

}  // namespace

void ShellSongHost::ReleaseVoices() {
  holding_voices_ = false;
  if (!voices_due_) return;
  voices_due_ = false;
  SoundSongHost::VoicesChanged(TheSong());
}

void ShellSongHost::VoicesChanged(const Song& song) {
  if (holding_voices_)
    voices_due_ = true;
  else
    SoundSongHost::VoicesChanged(song);
}

void ShellSongHost::NotesChanged(const Song&) {
  RenderView();
  TheMainWindow().RepaintNoteArea();
}

void ShellSongHost::GridChanged(const Song& song) {
  const SongInfo& info = song.info;
  SetScrollXMax(int32_t{info.beats_per_measure} * info.steps_per_beat * VIEW_MEASURES);
  RebuildGridStrips(info.beats_per_measure, info.steps_per_beat);
}

void ShellSongHost::WaitChanged(const Song& song) {
  TheBars().SetTrackBarWait(std::to_string(static_cast<int>(song.info.wait)));
}

void ShellSongHost::PositionsReset(const Song&) {
  SeekPlayPosition(0);
  SetScrollX(0);
  ShowPlayPosition(0);
}

void ShellSongHost::TimeBaseChanged(const Song& song) {
  SetScrollX(0);
  SeekPlayPosition(0);
  TheMainWindow().FocusMainWindow();
  NotesChanged(song);
  WaitChanged(song);
}

void ShellSongHost::EditRecorded(const Song&) {
  modified_before_edit_ = TheDocument().modified;
  UpdateTitle(true);
  RecoverySongChanged();
}

void ShellSongHost::EditWithdrawn(const Song&) { UpdateTitle(modified_before_edit_); }

void ShellSongHost::UndoStateChanged(const Song& song) {
  TheMenus().EnableMenuItem(CMD_UNDO, song.can_undo);
  TheMenus().EnableMenuItem(CMD_REDO, song.can_redo);
}

// The view follows the restored grid, as after a grid change; the menu follows
// the song's own flags, so a command with nothing to do enables nothing.
void ShellSongHost::SongRestored(const Song& song) {
  GridChanged(song);
  RenderView();
  UndoStateChanged(song);
  UpdateTitle(!song.AtSavedState());
  WaitChanged(song);
  RecoverySongChanged();
}

// The song is the program's one song, which the host may change: the loaded
// file's defaults come from the ".pvi" beside it.
void ShellSongHost::FileLoaded(const Song&, const char* path) {
  AddRecentFile(path);
  if (autosave) AutoLoadPanVolume(TheSong(), path);
}

void ShellSongHost::FileSaved(const Song& song, const char* path) {
  AddRecentFile(path);
  if (autosave) AutoSavePanVolume(song, path);
}
