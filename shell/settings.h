// The settings file: every value the program keeps between runs, read once at
// start-up and written once at quit.
#pragma once

#include <array>
#include <string>

#include "base/preferences.h"
#include "sound/audio_settings.h"

constexpr int RECENT_FILE_COUNT = 10;

struct ScreenPoint {
  int left = 0;
  int top = 0;
};

struct Settings {
  // WINDOW
  int window_left = 0;
  int window_top = 0;
  int window_width = 560;   // stored under "right"
  int window_height = 560;  // stored under "bottom"
  int window_state = 0;     // 1 = maximized
  // Whether the file held the main window's size; without it the program
  // lays its windows out for a first start.
  bool window_saved = false;
  // The preference table's values (base/preferences.h), by table position.
  std::array<int, PREFERENCE_COUNT> preferences;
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
  int midi_octave_as_written_before = 0;
  // AUDIO: the sound output (clamped when read).
  AudioSettings audio;
  // Recent: slot 0 is the most recent; "@" marks an empty slot.
  std::array<std::string, RECENT_FILE_COUNT> recent_files;

  Settings();
  // The value of the preference stored under `key` (a key of the table).
  int& Preference(const char* key);
  int Preference(const char* key) const;
};

// Reads the file over `settings`: a missing file, section or key keeps the value
// already there; each preference is clamped to its range. False when the file is missing
// or unreadable (nothing to report: the defaults stand).
bool ReadSettingsFile(const std::string& path, Settings& settings);
// Writes every key in the program's fixed order, keeping whatever else the file
// holds. False when the file cannot be written.
bool WriteSettingsFile(const std::string& path, const Settings& settings);

// Settings key of recent slot i: "File1" for slot 0 ... "File0" for slot 9.
std::string RecentFileKey(int slot);
