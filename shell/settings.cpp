/*
 * Moves the program's settings between a Settings object and an INI file. Reading lays the file's
 * values over those the object already holds, so a missing key generally keeps its default, and
 * then clamps the values that have limits. Writing loads the existing file first, sets the known
 * keys and replaces the file as a whole, so that unknown keys survive. Each section has a reading
 * and a writing side, which must agree on section and key names.
 */
#include "shell/settings.h"

// Text is 8-bit throughout; the file is read and written byte for byte.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the Debian header keeps its bodies behind this switch
#include <SimpleIni.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "base/gcc_false_alarms.h"
#include "base/regular_file.h"

namespace {

// These limits, in bytes, apply on reading: a longer text is cut, not refused. Writing does not
// check them.
constexpr size_t MIDI_TEXT_MAX = 255;
constexpr size_t RECENT_TEXT_MAX = 256;
constexpr size_t THEME_PATH_MAX = 260;

// Integers and texts of one section, read over the values already held.
class SectionReader {
 public:
  // The file object and the section name are held by reference and pointer, so both must outlive
  // the reader.
  SectionReader(const CSimpleIniA& ini, const char* section) : ini_(ini), section_(section) {}
  void Int(const char* key, int& value) const {
    // The value already held is passed as the default, so a missing key or one that is not a
    // number leaves it unchanged.
    value = static_cast<int>(ini_.GetLongValue(section_, key, value));
  }
  void Text(const char* key, std::string& value, size_t max_length) const {
    const char* text = ini_.GetValue(section_, key, nullptr);
    // A missing key leaves the value alone, but a key with nothing after the equals sign empties
    // it. With a limit of 255, a text of 300 bytes keeps its first 255.
    if (text) value.assign(text, std::min(std::char_traits<char>::length(text), max_length));
  }

 private:
  const CSimpleIniA& ini_;
  const char* section_;
};

class SectionWriter {
 public:
  SectionWriter(CSimpleIniA& ini, const char* section) : ini_(ini), section_(section) {}
  void Int(const char* key, int value) {
    ini_.SetValue(section_, key, std::to_string(value).c_str());
  }
  void Text(const char* key, const std::string& value) {
    ini_.SetValue(section_, key, value.c_str());
  }

 private:
  CSimpleIniA& ini_;
  const char* section_;
};

void ReadPreferences(const CSimpleIniA& ini, Settings& s) {
  // Row i of the table belongs to preferences[i]. The file is addressed by section and key
  // instead, so the order of the rows does not matter to it.
  for (size_t i = 0; i < PreferenceTable().size(); ++i) {
    const Preference& p = PreferenceTable()[i];
    int& value = s.preferences[i];
    SectionReader(ini, p.section).Int(p.key, value);
    // With limits of 0 and 1, for example, a 7 in the file becomes 1.
    value = std::clamp(value, p.lowest, p.highest);
  }
}

void WritePreferences(CSimpleIniA& ini, const Settings& s, std::string_view section) {
  for (size_t i = 0; i < PreferenceTable().size(); ++i) {
    const Preference& p = PreferenceTable()[i];
    // Rows are written only for the section asked for. The callers pass "WINDOW", "INIT_PAN_VOL"
    // and "RECOVERY"; a row in a new section would be read but not written until a call for it is
    // added.
    if (p.section == section) SectionWriter(ini, p.section).Int(p.key, s.preferences[i]);
  }
}

void ReadWindow(const CSimpleIniA& ini, Settings& s) {
  SectionReader window(ini, "WINDOW");
  window.Int("left", s.window_left);
  window.Int("top", s.window_top);
  // In this section "right" and "bottom" hold the width and height, not the coordinates of a
  // corner.
  window.Int("right", s.window_width);
  window.Int("bottom", s.window_height);
  // Only the presence of both size keys counts, whatever their values; a file with just a position
  // does not count as a saved window.
  s.window_saved =
      ini.GetValue("WINDOW", "right", nullptr) && ini.GetValue("WINDOW", "bottom", nullptr);
  window.Int("WindowState", s.window_state);
  window.Text("CurrentThemePath", s.current_theme_path, THEME_PATH_MAX);
  window.Int("VPOS", s.vpos);
}

void ReadPoint(const CSimpleIniA& ini, const char* section, ScreenPoint& point) {
  SectionReader reader(ini, section);
  reader.Int("left", point.left);
  reader.Int("top", point.top);
}

void ReadOthers(const CSimpleIniA& ini, Settings& s) {
  ReadPoint(ini, "TRACK", s.track_bar);
  ReadPoint(ini, "PLAYWINDOW", s.player_bar);
  ReadPoint(ini, "COPYWINDOW", s.copy_bar);
  SectionReader(ini, "COPYWINDOW").Int("show", s.copy_bar_show);
  SectionReader dialog(ini, "COMMONDIALOG");
  dialog.Int("left", s.dialog_left);
  dialog.Int("top", s.dialog_top);
  dialog.Int("right", s.dialog_right);
  dialog.Int("bottom", s.dialog_bottom);
  SectionReader midi(ini, "STANDARD_MIDI_EXPORT");
  midi.Int("Repeat", s.midi_repeat);
  midi.Text("Author", s.midi_author, MIDI_TEXT_MAX);
  midi.Text("Title", s.midi_title, MIDI_TEXT_MAX);
  midi.Int("OctaveAsWrittenBefore", s.midi_octave_as_written_before);
  s.midi_octave_as_written_before = std::clamp(s.midi_octave_as_written_before, 0, 1);
  SectionReader recent(ini, "Recent");
  for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
    // Unlike the other values, each slot is emptied before it is read: a key missing from the file
    // means an empty slot, not the one held before.
    GCC12_FALSE_RESTRICT_WARNING_OFF
    s.recent_files[i] = "@";
    GCC12_FALSE_RESTRICT_WARNING_ON
    recent.Text(RecentFileKey(i).c_str(), s.recent_files[i], RECENT_TEXT_MAX);
  }
}

constexpr const char* AUDIO_SECTION = "AUDIO";

void ReadAudio(const CSimpleIniA& ini, Settings& s) {
  SectionReader audio(ini, AUDIO_SECTION);
  audio.Text("Driver", s.audio.driver, RECENT_TEXT_MAX);
  audio.Text("Device", s.audio.device, RECENT_TEXT_MAX);
  // Negative numbers read as 0: the default, clamped like any other.
  int rate = int(s.audio.rate), frames = int(s.audio.frames);
  // Int fills an int while the fields are unsigned, hence the two locals.
  audio.Int("Rate", rate);
  audio.Int("Frames", frames);
  // The maximum comes before the cast, which would turn -5 into a number above four billion.
  s.audio.rate = uint32_t(std::max(rate, 0));
  s.audio.frames = uint32_t(std::max(frames, 0));
  s.audio = ClampAudioSettings(s.audio);
}

void WriteAudio(CSimpleIniA& ini, const Settings& s) {
  SectionWriter audio(ini, AUDIO_SECTION);
  audio.Text("Driver", s.audio.driver);
  audio.Text("Device", s.audio.device);
  audio.Int("Rate", int(s.audio.rate));
  audio.Int("Frames", int(s.audio.frames));
}

void WriteWindow(CSimpleIniA& ini, const Settings& s) {
  SectionWriter window(ini, "WINDOW");
  window.Int("left", s.window_left);
  window.Int("top", s.window_top);
  window.Int("right", s.window_width);
  window.Int("bottom", s.window_height);
  window.Int("WindowState", s.window_state);
  WritePreferences(ini, s, "WINDOW");
  window.Text("CurrentThemePath", s.current_theme_path);
}

void WriteOthers(CSimpleIniA& ini, const Settings& s) {
  // The three bars share the keys "left" and "top", each in its own section, as ReadPoint expects
  // them.
  const std::pair<const char*, ScreenPoint> bars[] = {
      {"TRACK", s.track_bar}, {"PLAYWINDOW", s.player_bar}, {"COPYWINDOW", s.copy_bar}};
  for (const auto& [section, point] : bars) {
    SectionWriter writer(ini, section);
    writer.Int("left", point.left);
    writer.Int("top", point.top);
  }
  SectionWriter(ini, "COPYWINDOW").Int("show", s.copy_bar_show);
  SectionWriter dialog(ini, "COMMONDIALOG");
  dialog.Int("left", s.dialog_left);
  dialog.Int("top", s.dialog_top);
  dialog.Int("right", s.dialog_right);
  dialog.Int("bottom", s.dialog_bottom);
  SectionWriter midi(ini, "STANDARD_MIDI_EXPORT");
  midi.Int("Repeat", s.midi_repeat);
  midi.Text("Author", s.midi_author);
  midi.Text("Title", s.midi_title);
  midi.Int("OctaveAsWrittenBefore", s.midi_octave_as_written_before);
  WritePreferences(ini, s, "INIT_PAN_VOL");
  WritePreferences(ini, s, "RECOVERY");
  SectionWriter recent(ini, "Recent");
  for (int i = 0; i < RECENT_FILE_COUNT; ++i)
    recent.Text(RecentFileKey(i).c_str(), s.recent_files[i]);
  // VPOS belongs to the section that WriteWindow fills; SetValue adds it there without disturbing
  // the other keys.
  SectionWriter(ini, "WINDOW").Int("VPOS", s.vpos);
}

// A settings file is small; a FIFO or a device in its place is not read.
constexpr size_t MAX_SETTINGS_FILE = size_t(1) << 20;

bool LoadIni(const std::string& path, CSimpleIniA& ini) {
  std::string text;
  // SimpleIni reports errors as negative numbers, so zero and above mean that the text was loaded.
  return ReadRegularTextFile(path.c_str(), MAX_SETTINGS_FILE, text) && ini.LoadData(text) >= 0;
}

}  // namespace

Settings::Settings() {
  // Defaults come from the table, so a changed default is picked up here without further edits.
  for (size_t i = 0; i < PreferenceTable().size(); ++i)
    preferences[i] = PreferenceTable()[i].default_value;
  recent_files.fill("@");
}

// at() throws std::out_of_range for an index outside the array instead of touching other memory.
int& Settings::Preference(const char* key) { return preferences.at(PreferenceIndex(key)); }
int Settings::Preference(const char* key) const { return preferences.at(PreferenceIndex(key)); }

// Slot 0 gives "File1", slot 8 "File9" and slot 9 "File0", the same digits as the menu's access
// keys.
std::string RecentFileKey(int slot) { return "File" + std::to_string((slot + 1) % 10); }

bool ReadSettingsFile(const std::string& path, Settings& settings) {
  CSimpleIniA ini;
  bool found = LoadIni(path, ini);
  // A missing file still runs through the readers, so every clamp applies.
  ReadWindow(ini, settings);
  ReadPreferences(ini, settings);
  ReadOthers(ini, settings);
  ReadAudio(ini, settings);
  return found;
}

bool WriteSettingsFile(const std::string& path, const Settings& settings) {
  CSimpleIniA ini;
  // Writes "key=value" without spaces around the equals sign.
  ini.SetSpaces(false);
  LoadIni(path, ini);  // keep what else the file holds; missing is fine
  WriteWindow(ini, settings);
  WriteOthers(ini, settings);
  WriteAudio(ini, settings);
  std::string text;
  // The whole text is built in memory first, so a failure here leaves the file on disk as it was.
  if (ini.Save(text) < 0) return false;
  return WriteFileAtomically(path.c_str(),
                             {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
