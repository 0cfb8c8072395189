#include "shell/lifecycle.h"

#include <algorithm>

#include "base/catalogue.h"
#include "base/paths.h"
#include "base/preferences.h"
#include "edit/selection.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/copy_bar_text.h"
#include "shell/document.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"
#include "shell/mute_boxes.h"
#include "shell/preference_setters.h"
#include "shell/recent_files.h"
#include "shell/recovery.h"
#include "sound/sequencer.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/themes.h"
#include "view/track_order.h"
#include "view/view_state.h"

SettingsFile& TheSettingsFile() {
  static SettingsFile file;
  return file;
}

namespace {

// Said once, where the user looks, instead of a box at every start; the
// program plays on silently.
constexpr const char* NO_SOUND_DEVICE_HINT =
    "No sound device could be opened; running without sound.";

// The preference flags come from the settings and go back into them; the
// other rows of the table (NoteWidth) have owners of their own.
void ApplyPreferences(const Settings& s) {
  // Row i of the table belongs to s.preferences[i], so both must keep the same order;
  // CollectPreferences relies on this too.
  for (size_t i = 0; i < PreferenceTable().size(); ++i) {
    const Preference& p = PreferenceTable()[i];
    if (p.flag != nullptr) SetPreference(*p.flag, s.preferences[i]);
  }
}

void CollectPreferences(Settings& s) {
  for (size_t i = 0; i < PreferenceTable().size(); ++i) {
    const Preference& p = PreferenceTable()[i];
    if (p.flag != nullptr) s.preferences[i] = *p.flag;
  }
}

}  // namespace

const Settings& StartupBeforeWindows() {
  ViewState& view = TheView();
  TimerInit();
  LoadStringCatalogue();
  ResetDocumentState();
  ResetTrackOrder();
  TheSelection().sel_track = NO_SELECTION;
  TheSettingsFile().ini_path = SettingsFilePath();
  Settings settings;
  ResetMidiOptions();
  settings.midi_author = TheMidiOptions().midi_author;
  settings.midi_title = TheMidiOptions().midi_title;
  ReadSettingsFile(TheSettingsFile().ini_path, settings);
  TheSettingsFile().startup_settings = settings;
  view.NoteWidth = settings.Preference("NoteWidth");
  TheMidiOptions().midi_repeat = settings.midi_repeat;
  TheMidiOptions().midi_author = settings.midi_author;
  TheMidiOptions().midi_title = StoredMidiTitle(settings.midi_title);
  TheMidiOptions().midi_octave_as_written_before = settings.midi_octave_as_written_before != 0;
  TheAudioSettings() = settings.audio;
  for (uint8_t& program : TheMidiOptions().midi_program) program = MIDI_PROGRAM_FROM_WAVE;
  CreateThemesFolder();
  view.CurrentThemePath = settings.current_theme_path;
  DropMissingThemePath();
  return TheSettingsFile().startup_settings;
}

void StartupAfterMainWindow(int screen_width, int screen_height) {
  // A saved window larger than the screen may grow to a picture of its own size.
  SetBackBufferRoom(std::max(screen_width, TheSettingsFile().startup_settings.window_width),
                    std::max(screen_height, TheSettingsFile().startup_settings.window_height));
  LoadSkinImages();
  SoundInitSilently();
  LoadWaveTable();
  LoadViewSettings(TheSettingsFile().startup_settings.vpos);
}

void StartupAfterBars() {
  ClearMuteBoxes();
  CopyMuteBoxes(TheSong().mute);
  SetCopyBarShown(TheSettingsFile().startup_settings.copy_bar_show);
  TheSong().Reset();
  UpdateZoomMenuState();
  LoadRecentFiles(TheSettingsFile().startup_settings);
  ApplyPreferences(TheSettingsFile().startup_settings);
  RenderView();
}

void StartupAfterShow(const std::string& command_line) {
  UpdateTitle(false);
  TheSong().ClearHistory();
  TheMenus().EnableMenuItem(CMD_UNDO, false);
  TheMenus().EnableMenuItem(CMD_REDO, false);
  ShowSongWait();
  OpenCommandLineSong(command_line);
  TimerStop();
}

void StartupAfterFirstPaint() {
  OpenSoundDeviceInBackground();
  StartRecovery(RecoveryFolderPath(), TheSettingsFile().startup_settings.Preference("Versions"));
  // An edit made before the first paint found no copy to schedule.
  if (TheDocument().modified) RecoverySongChanged();
  StartLeftoverScan();
}

bool CheckSoundDevice() {
  SoundDeviceState state = PollSoundDevice();
  // A failure is settled too, so the caller gets true and stops polling, which keeps the hint to
  // one showing; only PENDING gives false.
  if (state == SoundDeviceState::FAILED) SetCopyBarHint(NO_SOUND_DEVICE_HINT);
  return state != SoundDeviceState::PENDING;
}

Settings CurrentSettings() {
  const ViewState& view = TheView();
  Settings s = TheSettingsFile().startup_settings;
  TheMainWindow().FillWindowSettings(s);
  CollectPreferences(s);
  s.Preference("NoteWidth") = view.NoteWidth;
  s.current_theme_path = view.CurrentThemePath;
  s.copy_bar_show = TheToolWindows().copy_bar_shown;
  s.midi_repeat = TheMidiOptions().midi_repeat;
  s.midi_author = TheMidiOptions().midi_author;
  s.midi_title = TheMidiOptions().midi_title;
  s.midi_octave_as_written_before = TheMidiOptions().midi_octave_as_written_before;
  s.audio = TheAudioSettings();
  SaveRecentFiles(s);
  s.vpos = SaveViewSettings();
  return s;
}

namespace {

// The end both ways share. The windows' places are read while they are still
// on the screen, then the windows go before anything is written.
void EndProgram() {
  const Settings settings = CurrentSettings();
  TheMainWindow().HideWindows();
  TimerStop();
  TheTransport().playing = false;
  EndRecovery();
  WriteSettingsFile(TheSettingsFile().ini_path, settings);
  TheMainWindow().EndMessageLoop();
}

}  // namespace

bool QuitSequence() {
  if (!ConfirmUnsaved(SongLeaving::QUITTING)) return false;
  EndProgram();
  return true;
}

void InterruptionSequence() {
  // Changes made before the copies started (a signal in the first moments)
  // still get one.
  if (TheDocument().modified && !RecoveryRunning())
    StartRecovery(RecoveryFolderPath(), TheSettingsFile().startup_settings.Preference("Versions"));
  // A Discard in a question still open counts for nothing: no song followed.
  RecoveryChangesKept();
  EndProgram();
}

// TimerStop and EndRecovery come again here after QuitSequence, so they must bear a second call;
// this also covers a loop that ended without it.
void ShutdownReleases() {
  TimerStop();
  EndRecovery();
  SoundShutdown();
  ReleaseRenderResources();
}
