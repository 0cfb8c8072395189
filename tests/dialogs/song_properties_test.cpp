/*
 * Checks the song properties dialog from opening to OK, including the tempo converter and the loop
 * fields. Opening turns the song header into text fields; OK reads them back, checks them in order
 * and either writes the header and closes, or shows a message and leaves the header alone. An undo
 * step is recorded in both cases. Accepted values must also reach the host's displays and the
 * voices, and undo and redo must carry the sound along with the header.
 */
#include "dialogs/song_properties.h"

#include <gtest/gtest.h>

#include "config_dialog_fixture.h"
#include "model/undo.h"

namespace {

using SongPropertiesTest = ConfigDialogTest;

TEST_F(SongPropertiesTest, OpeningShowsTheHeader) {
  SongInfo info = Header();
  // Changes one frequency and one flag, so that a field filled from the wrong track would be
  // noticed.
  info.tracks[3].freq = 1200;
  info.tracks[5].pipi = 1;
  SetHeader(info);
  SongPropertiesDialog dialog;
  const SongPropertiesFields& f = dialog.fields;
  EXPECT_EQ(f.wait, "128");
  EXPECT_EQ(f.bpm, "117") << "60000 / (4 * 128)";
  EXPECT_EQ(f.grid_entry, 1) << "4 Beat:4 Step";
  EXPECT_FALSE(f.custom_enabled);
  EXPECT_EQ(f.custom_beats, "4");
  EXPECT_EQ(f.freq[3], "1200");
  EXPECT_EQ(f.freq[0], "1000");
  EXPECT_TRUE(f.pipi[5]);
  EXPECT_FALSE(f.pipi[4]);
  EXPECT_EQ(GridPresetTexts().size(), size_t(GRID_PRESET_COUNT));
  EXPECT_EQ(GridPresetTexts()[0], "Custom Setting");
  EXPECT_EQ(GridPresetTexts()[10], "5 Beat:4 Step");
}

TEST_F(SongPropertiesTest, AGridWithoutAPresetOpensOnTheCustomFields) {
  SongInfo info = Header();
  info.beats_per_measure = 7;
  info.steps_per_beat = 5;
  SetHeader(info);
  SongPropertiesDialog dialog;
  // No preset has 7 beats of 5 steps, so the list falls back to its custom entry and opens the two
  // text fields.
  EXPECT_EQ(dialog.fields.grid_entry, GRID_CUSTOM_ENTRY);
  EXPECT_TRUE(dialog.fields.custom_enabled);
  EXPECT_EQ(dialog.fields.custom_beats, "7");
  EXPECT_EQ(dialog.fields.custom_steps, "5");
  dialog.SelectGrid(3);
  EXPECT_FALSE(dialog.fields.custom_enabled);
  EXPECT_EQ(dialog.fields.custom_beats, "7") << "the texts stay";
}

TEST_F(SongPropertiesTest, TheConverterGoesBothWaysThroughTheGridShown) {
  SongPropertiesDialog dialog;
  dialog.fields.bpm = "120";
  // Wait is 60000 / (BPM * steps per beat): 60000 / (120 * 4) = 125. The same formula turned round
  // gives 120 again.
  dialog.BpmToWait();
  EXPECT_EQ(dialog.fields.wait, "125");
  dialog.fields.bpm = "";
  dialog.WaitToBpm();
  EXPECT_EQ(dialog.fields.bpm, "120");
  dialog.SelectGrid(2);  // 3 steps per beat
  dialog.WaitToBpm();
  // The converter uses the grid selected in the dialog, not the song's: 60000 / (125 * 3) = 160.
  EXPECT_EQ(dialog.fields.bpm, "160");
  dialog.fields.bpm = "0";
  dialog.BpmToWait();
  EXPECT_EQ(dialog.fields.wait, "125") << "BPM below 1 does nothing";
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SongPropertiesTest, TheConverterStopsAtABadCustomField) {
  SongPropertiesDialog dialog;
  dialog.SelectGrid(GRID_CUSTOM_ENTRY);
  // Beats do not enter the tempo formula, but an empty field still stops the conversion, with
  // message 54, and leaves the wait as it was. Zero steps stop the other direction with message
  // 47.
  dialog.fields.custom_beats = "";
  dialog.fields.bpm = "120";
  dialog.BpmToWait();
  EXPECT_EQ(dialog.fields.wait, "128");
  dialog.fields.custom_beats = "4";
  dialog.fields.custom_steps = "0";
  dialog.WaitToBpm();
  EXPECT_EQ(dialog.fields.bpm, "120");
  EXPECT_EQ(messages.texts, Messages({54, 47}));
}

TEST_F(SongPropertiesTest, TheLoopShowsInMeasuresOrInPreciseSteps) {
  SongInfo info = Header();
  info.loop_start = 0;
  info.loop_end = 100;
  SetHeader(info);
  SongPropertiesDialog dialog;
  // 100 steps at 16 per measure are 6.25 measures, shown as 6.
  EXPECT_EQ(dialog.fields.loop_end, "6") << "rounded down to whole measures";
  dialog.fields.loop_end = "9";
  dialog.SetPrecise(true);
  EXPECT_TRUE(TheDialogMemory().loop_precise);
  EXPECT_EQ(dialog.fields.loop_start, "0");
  EXPECT_EQ(dialog.fields.loop_end, "100") << "the song's loop replaces what was typed";
  dialog.SetPrecise(false);
  EXPECT_EQ(dialog.fields.loop_end, "6");
  ASSERT_TRUE(dialog.Ok());
  // In measure mode OK stores the whole measures shown, 6 * 16 = 96, so the extra 4 steps are not
  // kept. Precise mode stores 100 as typed.
  EXPECT_EQ(TheSong().info.loop_end, 96);

  // The constructor reads this remembered flag, so it has to be set before the dialog is created.
  TheDialogMemory().loop_precise = true;
  SongPropertiesDialog precise;
  EXPECT_TRUE(precise.fields.precise) << "the box keeps its state between openings";
  precise.fields.loop_end = "100";
  ASSERT_TRUE(precise.Ok());
  EXPECT_EQ(TheSong().info.loop_end, 100);
}

// One OK after editing some fields of a fresh song (4/4, wait 128, loop
// 0..16384): the messages, whether it closes, and the header afterwards.
struct OkCase {
  const char* name;
  const char* wait;
  int grid_entry;
  const char* custom_beats;
  const char* custom_steps;
  const char* loop_start;
  const char* loop_end;
  std::vector<int> message_ids;
  bool closes;
  int header_wait;
  int header_beats;
  int header_steps;
  int header_loop_start;
  int header_loop_end;
};
// A failure names the case, not its bytes.
void PrintTo(const OkCase& c, std::ostream* out) { *out << c.name; }

class SongPropertiesOk : public ConfigDialogTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(SongPropertiesOk, ChecksInOrderAndWritesTheHeader) {
  const OkCase& c = GetParam();
  const int32_t steps_before = TheSong().undo_index;
  SongPropertiesDialog dialog;
  dialog.fields.wait = c.wait;
  dialog.SelectGrid(c.grid_entry);
  // These texts matter only with the custom entry; several preset cases leave them empty and still
  // close.
  dialog.fields.custom_beats = c.custom_beats;
  dialog.fields.custom_steps = c.custom_steps;
  dialog.fields.loop_start = c.loop_start;
  dialog.fields.loop_end = c.loop_end;
  EXPECT_EQ(dialog.Ok(), c.closes);
  std::vector<std::string> expected;
  for (int id : c.message_ids) expected.emplace_back(CatalogueText(id));
  // A refused OK shows one message, that of the first failed check: with a wait of 0 and an empty
  // loop, just the wait's.
  EXPECT_EQ(messages.texts, expected);
  const SongInfo& info = TheSong().info;
  EXPECT_EQ(info.wait, c.header_wait);
  EXPECT_EQ(info.beats_per_measure, c.header_beats);
  EXPECT_EQ(info.steps_per_beat, c.header_steps);
  EXPECT_EQ(info.loop_start, c.header_loop_start);
  EXPECT_EQ(info.loop_end, c.header_loop_end);
  // Holds for refused cases as well, where the step is added although the header stays the same.
  EXPECT_EQ(TheSong().undo_index, steps_before + 1) << "recorded before the checks";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SongPropertiesOk,
    ::testing::Values(
        OkCase{"UnchangedFieldsKeepTheHeader", "128", 1, "4", "4", "0", "1024",
               {}, true, 128, 4, 4, 0, 16384},
        OkCase{"WaitZeroIsRefused", "0", 1, "4", "4", "0", "4", {45}, false, 128, 4, 4, 0, 16384},
        OkCase{"Wait2001IsRefused", "2001", 1, "4", "4", "0", "4",
               {45}, false, 128, 4, 4, 0, 16384},
        OkCase{"Wait2000IsTaken", "2000", 1, "4", "4", "0", "4", {}, true, 2000, 4, 4, 0, 64},
        OkCase{"ThreeStepsPerBeatMakesMeasuresOfTwelve", "100", 2, "", "", "1", "5",
               {}, true, 100, 4, 3, 12, 60},
        OkCase{"CustomGridOfSevenByFive", "90", 0, "7", "5", "2", "3",
               {}, true, 90, 7, 5, 70, 105},
        OkCase{"EmptyCustomBeatsAreRefused", "90", 0, "", "5", "0", "4",
               {54}, false, 128, 4, 4, 0, 16384},
        OkCase{"CustomBeatsReadTwoCharacters", "90", 0, "123", "2", "0", "1",
               {}, true, 90, 12, 2, 0, 24},
        OkCase{"ZeroCustomStepsAreRefused", "90", 0, "3", "0", "0", "4",
               {47}, false, 128, 4, 4, 0, 16384},
        OkCase{"ALoopEndingAtItsStartIsRefused", "128", 1, "", "", "4", "4",
               {51}, false, 128, 4, 4, 0, 16384},
        OkCase{"TheWaitIsCheckedBeforeTheLoop", "0", 1, "", "", "4", "4",
               {45}, false, 128, 4, 4, 0, 16384},
        OkCase{"LoopNumbersAreTakenAsSixteenBits", "128", 1, "", "", "65537", "2",
               {}, true, 128, 4, 4, 16, 32}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(SongPropertiesTest, AnUnusualFrequencyIsNoticedOncePerFieldAndKept) {
  SongPropertiesDialog dialog;
  dialog.fields.freq[1] = "50";
  dialog.fields.freq[4] = "1901";
  dialog.fields.freq[6] = "1900";
  dialog.fields.freq[7] = "100";
  ASSERT_TRUE(dialog.Ok());
  // 100 and 1900 are the ends of the usual range and pass quietly; 50 and 1901 each bring a
  // notice, yet OK closes and stores them.
  EXPECT_EQ(messages.texts, Messages({44, 44}));
  EXPECT_EQ(TheSong().info.tracks[1].freq, 50);
  EXPECT_EQ(TheSong().info.tracks[4].freq, 1901);
  EXPECT_EQ(TheSong().info.tracks[6].freq, 1900);
}

TEST_F(SongPropertiesTest, TheTrackBarAndTheViewHearOfTheNewWaitAndGrid) {
  SongPropertiesDialog dialog;
  dialog.fields.wait = "77";
  dialog.SelectGrid(4);  // 3 beats of 3 steps
  ASSERT_TRUE(dialog.Ok());
  // The host must receive the new wait and grid from OK itself, since the test calls nothing else.
  EXPECT_EQ(host.wait_shown, 77);
  EXPECT_EQ(host.grid_beats, 3);
  EXPECT_EQ(host.grid_steps, 3);
}

TEST_F(SongPropertiesTest, ATickedPiSoundsAtOnceAndUndoRestoresSongAndVoices) {
  const std::vector<int16_t> before = Sound();
  const SongInfo header_before = Header();
  SongPropertiesDialog dialog;
  dialog.fields.pipi[0] = true;
  dialog.fields.pipi[6] = true;
  dialog.fields.freq[2] = "1500";
  dialog.fields.wait = "200";
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(TheSong().info.tracks[0].pipi, 1);
  const std::vector<int16_t> after = Sound();
  // Makes sure the edits are audible, or the comparisons after undo and redo would pass without
  // any voice being rebuilt.
  EXPECT_NE(after, before);

  UndoCommand();
  EXPECT_EQ(TheSong().info.wait, header_before.wait);
  EXPECT_EQ(TheSong().info.tracks[0].pipi, 0);
  EXPECT_EQ(TheSong().info.tracks[2].freq, 1000);
  // Equal sound shows that undo rebuilt the voices from the restored header; redo must do so in
  // the other direction.
  EXPECT_EQ(Sound(), before);
  RedoCommand();
  EXPECT_EQ(Sound(), after);
}

}  // namespace
