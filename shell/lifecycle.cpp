#include "shell/command_ids.h"
#include "shell/lifecycle.h"

#include <algorithm>

#include "edit/playing.h"
#include "edit/selection.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "base/catalogue.h"
#include "shell/command_routing.h"
#include "shell/document.h"
#include "base/paths.h"
#include "shell/preference_setters.h"
#include "base/preferences.h"
#include "shell/recent_files.h"
#include "shell/shell_ui.h"
#include "sound/sequencer.h"
#include "sound/voices.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/themes.h"
#include "view/track_order.h"

std::string ini_path;
Settings startup_settings;

namespace {

// The preferences of the WINDOW section: the settings field, the flag and its setter.
struct PreferenceBinding {
  int Settings::*setting;
  const std::atomic<int>* flag;
  void (*set)(int);
};

const PreferenceBinding WINDOW_PREFERENCES[] = {
    {&Settings::grid_mode, &GridMode, SetGridMode},
    {&Settings::always_current, &AlwaysCurrent, SetAlwaysCurrent},
    {&Settings::draw_double, &DrawDouble, SetDrawDouble},
    {&Settings::drag_mode, &DragMode, SetDragMode},
    {&Settings::enable_playing, &EnablePlaying, SetEnablePlaying},
    {&Settings::quit_message, &QuitMessage, SetQuitMessage},
    {&Settings::slide_overlap_note_mode, &SlideOverlapNoteMode, SetSlideOverlapNoteMode},
    {&Settings::enable_press_note_stretch, &EnablePressNoteStretch, SetEnablePressNoteStretch},
    {&Settings::note_enlarge, &NoteEnlarge, SetNoteEnlarge},
    {&Settings::metronome, &Metronome, SetMetronome},
    {&Settings::smooth_scroll, &SmoothScroll, SetSmoothScroll},
};

void ApplyPreferences(const Settings& s) {
  for (const PreferenceBinding& p : WINDOW_PREFERENCES) p.set(s.*p.setting);
}

void CollectPreferences(Settings& s) {
  for (const PreferenceBinding& p : WINDOW_PREFERENCES) s.*p.setting = *p.flag;
  s.autosave = autosave;
}

}  // namespace

const Settings& StartupBeforeWindows() {
  TimerInit();
  LoadStringCatalogue();
  ResetDocumentState();
  ResetTrackOrder();
  sel_track = NO_SELECTION;
  ini_path = SettingsFilePath();
  Settings settings;
  ResetMidiOptions();
  settings.midi_author = midi_author;
  settings.midi_title = midi_title;
  ReadSettingsFile(ini_path, settings);
  startup_settings = settings;
  NoteWidth = settings.note_width;
  midi_repeat = settings.midi_repeat;
  midi_author = settings.midi_author;
  midi_title = settings.midi_title;
  for (uint8_t& program : midi_program) program = MIDI_PROGRAM_FROM_WAVE;
  CreateThemesFolder();
  CurrentThemePath = settings.current_theme_path;
  DropMissingThemePath();
  return startup_settings;
}

void StartupAfterMainWindow(int screen_width, int screen_height) {
  // A saved window larger than the screen gets a picture of its own size.
  CreateBackBuffer(std::max(screen_width, startup_settings.window_width),
                   std::max(screen_height, startup_settings.window_height));
  LoadSkinImages();
  SoundInit();
  LoadWaveTable();
  LoadViewSettings(startup_settings.vpos);
}

void StartupAfterBars() {
  SetCopyBarShown(startup_settings.copy_bar_show);
  SetAutosave(startup_settings.autosave);
  TheSong().Reset();
  UpdateZoomMenuState();
  LoadRecentFiles(startup_settings);
  ApplyPreferences(startup_settings);
  RenderView();
}

void StartupAfterShow(const std::string& command_line) {
  UpdateTitle(false);
  TheSong().ClearHistory();
  TheShellUi().EnableMenuItem(CMD_UNDO, false);
  TheShellUi().EnableMenuItem(CMD_REDO, false);
  ShowSongWait();
  OpenCommandLineSong(command_line);
  TimerStop();
}

void SaveSettings() {
  Settings s = startup_settings;
  TheShellUi().FillWindowSettings(s);
  CollectPreferences(s);
  s.note_width = NoteWidth;
  s.current_theme_path = CurrentThemePath;
  s.copy_bar_show = copy_bar_shown;
  s.midi_repeat = midi_repeat;
  s.midi_author = midi_author;
  s.midi_title = midi_title;
  SaveRecentFiles(s);
  s.vpos = SaveViewSettings();
  WriteSettingsFile(ini_path, s);
}

bool QuitSequence() {
  if (!ConfirmUnsaved(31, 37)) return false;
  SaveSettings();
  TimerStop();
  playing = false;
  TheShellUi().EndMessageLoop();
  return true;
}

void ShutdownReleases() {
  TimerStop();
  SoundShutdown();
  ReleaseRenderResources();
}
