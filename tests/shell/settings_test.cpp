/*
 * Checks how settings travel between a Settings object and an ini file, and how the paths around
 * it are formed. Most tests write raw text or a changed Settings into a temporary folder, read it
 * back and compare, which covers defaults, clamping, key order and the keeping of foreign entries.
 * The last test walks the preference table, so a new row is covered without a change here. The
 * path tests work on strings alone, apart from one that sets an environment variable and must put
 * it back.
 */
#include "shell/settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/paths.h"
#include "shell_test_support.h"
#include "support/scratch_folder.h"

namespace {

// Replaces whatever the file held; the temporary stream closes at the end of the statement, so the
// text is on file before the next read.
void WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// The keys of one section in file order.
std::vector<std::string> KeysOf(const std::string& file_text, const std::string& section) {
  std::vector<std::string> keys;
  std::istringstream lines(file_text);
  std::string line;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '[') {
      // Each header switches collecting on or off by comparing the whole line, so keys of a later
      // section are not mixed in.
      inside = line == "[" + section + "]";
      continue;
    }
    size_t equals = line.find('=');
    // The key ends at the first equals sign, so a value may contain more of them. Lines without
    // one are skipped.
    if (inside && equals != std::string::npos) keys.push_back(line.substr(0, equals));
  }
  return keys;
}

TEST(SettingsFile, MissingFileKeepsEveryDefault) {
  TempFolder folder;
  Settings s;
  // An absent file gives false and leaves the object as constructed, so a caller can carry on with
  // the defaults.
  EXPECT_FALSE(ReadSettingsFile(folder.File("absent.ini"), s));
  EXPECT_EQ(s.Preference("NoteWidth"), 16);
  EXPECT_EQ(s.window_left, 0);
  EXPECT_EQ(s.window_width, 560);
  EXPECT_EQ(s.window_height, 560);
  EXPECT_EQ(s.track_bar.left, 200);
  EXPECT_EQ(s.player_bar.top, 280);
  EXPECT_EQ(s.copy_bar.left, 180);
  EXPECT_EQ(s.copy_bar.top, 380);
  EXPECT_EQ(s.copy_bar_show, 1);
  EXPECT_EQ(s.Preference("QuitMessage"), 1);
  EXPECT_EQ(s.vpos, 33);
  EXPECT_EQ(s.midi_repeat, 1);
  // "@" is the mark of an empty slot, in memory as in the file.
  for (const std::string& slot : s.recent_files) EXPECT_EQ(slot, "@");
}

TEST(SettingsFile, NoteWidthIsClampedToTheZoomRange) {
  // Widths run from 4 to 16: 2 and -3 become 4, 40 becomes 16, and the limits themselves pass
  // unchanged.
  const std::pair<const char*, int> cases[] = {{"2", 4}, {"40", 16}, {"9", 9},
                                               {"4", 4}, {"16", 16}, {"-3", 4}};
  TempFolder folder;
  for (const auto& [stored, expected] : cases) {
    WriteWholeFile(folder.File("k.ini"), std::string("[WINDOW]\nNoteWidth=") + stored + "\n");
    Settings s;
    ReadSettingsFile(folder.File("k.ini"), s);
    EXPECT_EQ(s.Preference("NoteWidth"), expected) << "stored " << stored;
  }
}

TEST(SettingsFile, FirstQuitWritesEverySectionKeyAndTenEmptySlots) {
  TempFolder folder;
  Settings s;
  s.midi_author = "(C) AUTHOR xxxxx, 2026";
  s.midi_title = "Title";
  ASSERT_TRUE(WriteSettingsFile(folder.File("k.ini"), s));
  std::string text = ReadFileText(folder.File("k.ini"));
  // The vectors compare in order, so moving a key within its section fails this test just as
  // leaving one out does.
  EXPECT_EQ(KeysOf(text, "WINDOW"), (std::vector<std::string>{"left",
                                                              "top",
                                                              "right",
                                                              "bottom",
                                                              "WindowState",
                                                              "GridMode",
                                                              "AlwaysCurrent",
                                                              "DrawDouble",
                                                              "DragMode",
                                                              "EnablePressNoteStretch",
                                                              "EnablePlaying",
                                                              "QuitMessage",
                                                              "SlideOverlapNoteMode",
                                                              "NoteWidth",
                                                              "NoteEnlarge",
                                                              "Metronome",
                                                              "SmoothScroll",
                                                              "DockBars",
                                                              "CurrentThemePath",
                                                              "VPOS"}));
  EXPECT_EQ(KeysOf(text, "TRACK"), (std::vector<std::string>{"left", "top"}));
  EXPECT_EQ(KeysOf(text, "PLAYWINDOW"), (std::vector<std::string>{"left", "top"}));
  EXPECT_EQ(KeysOf(text, "COPYWINDOW"), (std::vector<std::string>{"left", "top", "show"}));
  EXPECT_EQ(KeysOf(text, "COMMONDIALOG"),
            (std::vector<std::string>{"left", "top", "right", "bottom"}));
  EXPECT_EQ(KeysOf(text, "STANDARD_MIDI_EXPORT"),
            (std::vector<std::string>{"Repeat", "Author", "Title", "OctaveAsWrittenBefore"}));
  EXPECT_EQ(KeysOf(text, "INIT_PAN_VOL"), (std::vector<std::string>{"autosave"}));
  EXPECT_EQ(KeysOf(text, "AUDIO"),
            (std::vector<std::string>{"Driver", "Device", "Rate", "Frames"}));
  // Unset names are still written as empty values, so a user can find the keys in the file and
  // fill them in.
  EXPECT_NE(text.find("[AUDIO]\nDriver=\nDevice=\nRate=48000\nFrames=0\n"), std::string::npos);
  // File0 comes last because it is the key of the tenth slot, not of the first.
  EXPECT_EQ(KeysOf(text, "Recent"),
            (std::vector<std::string>{"File1", "File2", "File3", "File4", "File5", "File6", "File7",
                                      "File8", "File9", "File0"}));
  EXPECT_NE(text.find("File0=@\n"), std::string::npos);
  EXPECT_NE(text.find("[COMMONDIALOG]\nleft=20\ntop=20\nright=550\nbottom=560\n"),
            std::string::npos);
  EXPECT_NE(text.find("Author=(C) AUTHOR xxxxx, 2026\n"), std::string::npos);
}

TEST(SettingsFile, ValuesComeBackAsWrittenAndForeignKeysStay) {
  TempFolder folder;
  // The file exists before the write, with a foreign section and an older left value. Writing has
  // to replace the 5 and leave [OTHER] alone.
  WriteWholeFile(folder.File("k.ini"), "[OTHER]\nkeep=me\n[WINDOW]\nleft=5\n");
  Settings s;
  // Positions may be negative, so the sign has to survive the trip through text.
  s.window_left = -1200;
  s.window_top = -40;
  s.window_state = 1;
  s.Preference("NoteWidth") = 6;
  s.current_theme_path = "/themes/Dusk";
  s.track_bar = {-3, 17};
  s.copy_bar_show = 0;
  s.midi_title = std::string(300, 't');
  // Starts and ends with a quotation mark on purpose: a reader that stripped an enclosing pair
  // would lose both.
  s.midi_author = "\"(C)\" 2027 \"Me\"";
  s.midi_octave_as_written_before = 1;
  s.recent_files[4] = "/songs/a b.kan";
  ASSERT_TRUE(WriteSettingsFile(folder.File("k.ini"), s));
  Settings back;
  ASSERT_TRUE(ReadSettingsFile(folder.File("k.ini"), back));
  EXPECT_EQ(back.window_left, -1200);
  EXPECT_EQ(back.window_top, -40);
  EXPECT_EQ(back.window_state, 1);
  EXPECT_EQ(back.Preference("NoteWidth"), 6);
  EXPECT_EQ(back.current_theme_path, "/themes/Dusk");
  EXPECT_EQ(back.track_bar.left, -3);
  EXPECT_EQ(back.track_bar.top, 17);
  EXPECT_EQ(back.copy_bar_show, 0);
  EXPECT_EQ(back.midi_title, std::string(255, 't'));  // cut to its buffer
  EXPECT_EQ(back.midi_author, "\"(C)\" 2027 \"Me\"");
  EXPECT_EQ(back.midi_octave_as_written_before, 1);
  EXPECT_EQ(back.recent_files[4], "/songs/a b.kan");
  // The neighbour of slot 4 stays empty, so the path went out and came back under the same key.
  EXPECT_EQ(back.recent_files[5], "@");
  EXPECT_NE(ReadFileText(folder.File("k.ini")).find("[OTHER]\nkeep=me\n"), std::string::npos);
}

TEST(SettingsFile, AudioKeysAreReadClampedAndWrittenBack) {
  const struct {
    const char* stored;
    AudioSettings expected;
  } cases[] = {
      {"", {"", "", 48000, 0}},
      {"Driver=pipewire\nDevice=USB Audio\nRate=44100\nFrames=1024\n",
       {"pipewire", "USB Audio", 44100, 1024}},
      {"Driver=None\nRate=96000\nFrames=9999\n", {"None", "", 48000, 4096}},
      {"Rate=8000\nFrames=8\n", {"", "", 44100, 64}},
      {"Rate=fast\nFrames=-5\n", {"", "", 48000, 0}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    WriteWholeFile(folder.File("k.ini"), std::string("[AUDIO]\n") + c.stored);
    Settings s;
    ReadSettingsFile(folder.File("k.ini"), s);
    EXPECT_EQ(s.audio, c.expected) << c.stored;
    // Goes to a second file, so what is read back can come only from this write and not from the
    // stored text. The corrected values must pass through again unchanged.
    ASSERT_TRUE(WriteSettingsFile(folder.File("back.ini"), s));
    Settings back;
    ReadSettingsFile(folder.File("back.ini"), back);
    EXPECT_EQ(back.audio, c.expected) << c.stored;
  }
}

// The digit is the slot plus one, modulo ten: slot 8 gives 9 and slot 9 gives 0.
TEST(SettingsFile, RecentKeysRunFromFile1ToFile0) {
  EXPECT_EQ(RecentFileKey(0), "File1");
  EXPECT_EQ(RecentFileKey(8), "File9");
  EXPECT_EQ(RecentFileKey(9), "File0");
}

TEST(SettingsPath, IniNameFollowsTheExecutable) {
  // An .exe ending is replaced in any letter case and the rest of the name keeps its own. A file
  // called just exe has no dot, so it counts as a name and gets .ini added.
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/kantiva/KANTIVA.EXE", "/opt/kantiva/KANTIVA.ini"},
      {"C:\\Tools\\kantiva.Exe", "C:\\Tools\\kantiva.ini"},
      {"/usr/local/bin/kantiva", "/usr/local/bin/kantiva.ini"},
      {"/x/exe", "/x/exe.ini"},
  };
  for (const auto& [exe, ini] : cases) EXPECT_EQ(IniPathForExecutable(exe), ini) << exe;
}

TEST(SettingsPath, EnvironmentOverrideWins) {
  const char* old = std::getenv("KANTIVA_SETTINGS");
  // Copied because setenv may invalidate the pointer getenv returned. The pointer itself is later
  // tested only for null, to tell an unset variable from an empty one.
  std::string saved = old ? old : "";
  setenv("KANTIVA_SETTINGS", "/tmp/elsewhere.ini", 1);
  EXPECT_EQ(SettingsFilePath(), "/tmp/elsewhere.ini");
  if (old)
    setenv("KANTIVA_SETTINGS", saved.c_str(), 1);
  else
    unsetenv("KANTIVA_SETTINGS");
}

// Both separators count on every platform, and a name without either comes back whole.
TEST(SettingsPath, FileNamePartCutsAtEitherSeparator) {
  EXPECT_EQ(FileNamePart("/home/me/song.kan"), "song.kan");
  EXPECT_EQ(FileNamePart("C:\\music\\song.kan"), "song.kan");
  EXPECT_EQ(FileNamePart("song.kan"), "song.kan");
}

}  // namespace

namespace {

// Each row of the preference table reads its key from its own section, comes
// back as written, and starts at its default.
TEST(SettingsFile, EveryPreferenceHasItsKeyAndDefault) {
  TempFolder folder;
  const Settings fresh;
  std::string text;
  for (const Preference& p : PreferenceTable())
    text += std::string("[") + p.section + "]\n" + p.key + "=7\n";
  // The text repeats a section header for each key, so the reader must also find keys in a section
  // that appears more than once.
  WriteWholeFile(folder.File("p.ini"), text);
  Settings s;
  ASSERT_TRUE(ReadSettingsFile(folder.File("p.ini"), s));
  for (const Preference& p : PreferenceTable()) {
    EXPECT_EQ(fresh.Preference(p.key), p.default_value) << p.key;
    // 7 lies inside the 4 to 16 allowed for NoteWidth, so clamping does not disturb the
    // comparison.
    EXPECT_EQ(s.Preference(p.key), 7) << p.key;
  }
  // Makes one value differ from the sevens already in the file, so the last comparison also shows
  // that the write replaced it.
  s.Preference("Metronome") = 0;
  ASSERT_TRUE(WriteSettingsFile(folder.File("p.ini"), s));
  Settings back;
  ASSERT_TRUE(ReadSettingsFile(folder.File("p.ini"), back));
  EXPECT_EQ(back.preferences, s.preferences);
}

}  // namespace
