// The settings file: every value the program keeps between runs, read once at
// start-up and written once at quit.
#pragma once

#include <array>
#include <string>

constexpr int RECENT_FILE_COUNT = 10;

struct ScreenPoint {
  int left = 0;
  int top = 0;
};

struct Settings {
  // WINDOW
  int note_width = 16;
  int window_left = 0;
  int window_top = 0;
  int window_width = 560;   // stored under "right"
  int window_height = 560;  // stored under "bottom"
  int window_state = 0;     // 1 = maximized
  int grid_mode = 0;
  int always_current = 0;
  int draw_double = 1;
  int drag_mode = 1;
  int enable_playing = 1;
  int quit_message = 1;
  int slide_overlap_note_mode = 1;
  int enable_press_note_stretch = 1;
  int note_enlarge = 1;
  int metronome = 0;
  int smooth_scroll = 1;
  std::string current_theme_path;
  int vpos = 33;
  // Tool windows.
  ScreenPoint track_bar{200, 200};
  ScreenPoint player_bar{280, 280};
  ScreenPoint copy_bar{180, 380};
  int copy_bar_show = 1;
  // COMMONDIALOG: kept and written back unchanged.
  int dialog_left = 20;
  int dialog_top = 20;
  int dialog_right = 550;
  int dialog_bottom = 560;
  // STANDARD_MIDI_EXPORT
  int midi_repeat = 1;
  std::string midi_author;  // the caller presets the defaults of this run
  std::string midi_title;
  // INIT_PAN_VOL
  int autosave = 0;
  // Recent: slot 0 is the most recent; "@" marks an empty slot.
  std::array<std::string, RECENT_FILE_COUNT> recent_files;

  Settings();
};

// Reads the file over `settings`: a missing file, section or key keeps the value
// already there. NoteWidth is clamped to 4..16. False when the file is missing
// or unreadable (nothing to report: the defaults stand).
bool ReadSettingsFile(const std::string& path, Settings& settings);
// Writes every key in the program's fixed order, keeping whatever else the file
// holds. False when the file cannot be written.
bool WriteSettingsFile(const std::string& path, const Settings& settings);

// Settings key of recent slot i: "File1" for slot 0 ... "File0" for slot 9.
std::string RecentFileKey(int slot);
