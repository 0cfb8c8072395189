/*
 * Checks the command table as data, without sending a command: which rows may run during playback,
 * that no number names two rows, and that each preference item leads back from its flag to its own
 * row. A row can carry two numbers, its item id and the one its shortcut sends, and both are
 * checked. Rows with id 0 are skipped when numbers are collected.
 */
#include "shell/command_table.h"

#include <set>

#include <gtest/gtest.h>

#include "shell/command_ids.h"

namespace {

std::set<int> NumbersOf(bool (*wanted)(const CommandRow&)) {
  std::set<int> numbers;
  for (const CommandRow& row : CommandTable()) {
    if (row.id == 0 || !wanted(row)) continue;
    numbers.insert(row.id);
    if (row.shortcut.sends != 0) numbers.insert(row.shortcut.sends);
  }
  return numbers;
}

// Audio Settings touches no song: it reopens the card under a playing one.
TEST(CommandTable,
     OnlyTracksMutesTheCopyBarZoomHelpAboutPlayStopScrollingAndAudioSettingsRunWhilePlaying) {
  // The whole set is compared, so a row that newly runs while playing fails the test just as a
  // missing one does.
  std::set<int> expected = {CMD_TOGGLE_COPY_BAR,
                            CMD_TOGGLE_COPY_BAR_KEY,
                            CMD_ZOOM_IN,
                            CMD_ZOOM_OUT,
                            CMD_ZOOM_IN_KEY,
                            CMD_ZOOM_OUT_KEY,
                            CMD_HELP,
                            CMD_HELP_KEY,
                            CMD_ABOUT,
                            CMD_PLAY_OR_STOP,
                            CMD_PLAY_OR_STOP_KEYPAD,
                            CMD_SCROLL_OCTAVE_UP,
                            CMD_SCROLL_OCTAVE_DOWN,
                            CMD_SCROLL_LEFT,
                            CMD_SCROLL_UP,
                            CMD_SCROLL_RIGHT,
                            CMD_SCROLL_DOWN,
                            CMD_AUDIO_SETTINGS};
  for (int track = 0; track < 16; ++track) {
    expected.insert(SelectTrackKey(track));
    expected.insert(MuteTrackKey(track));
  }
  EXPECT_EQ(NumbersOf([](const CommandRow& row) { return row.while_playing; }), expected);
}

TEST(CommandTable, ShortcutNumbersAndItemNumbersNameOneRowEach) {
  std::set<int> seen;
  for (const CommandRow& row : CommandTable()) {
    // The four "Preferences" section labels share one number, as do the layout rows.
    if (row.id == 0 || row.place == MenuPlace::Label) continue;
    // Item and shortcut numbers share one set, so a shortcut that sends some row's item number,
    // even its own, fails too.
    EXPECT_TRUE(seen.insert(row.id).second) << row.id;
    if (row.shortcut.sends != 0) {
      EXPECT_TRUE(seen.insert(row.shortcut.sends).second) << row.shortcut.sends;
    }
  }
}

TEST(CommandTable, EveryPreferenceItemChecksItsOwnFlag) {
  // Holds the addresses of the flags, not their values, so two preferences that are both off still
  // count as two.
  std::set<const std::atomic<int>*> flags;
  for (const CommandRow& row : CommandTable()) {
    if (row.checks == nullptr) continue;
    EXPECT_TRUE(flags.insert(row.checks).second) << row.id;
    EXPECT_EQ(MenuItemChecking(*row.checks), row.id);
  }
  EXPECT_EQ(flags.size(), 13u);
}

}  // namespace
