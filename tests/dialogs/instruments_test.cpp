/*
 * Drives the instruments dialog as a user would and checks both the data it holds and the sound
 * the voices make. Picks land in the dialog's working copy and reach the voices at once, while the
 * song header waits for Save. Cancel and Reset must therefore bring back the song's sound as well
 * as its numbers, and undo must do the same after a Save. Sounds are compared as rendered sample
 * vectors, so leftover previews have to be stopped and drained before the next measurement.
 */
#include "dialogs/instruments.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "base/catalogue_ids.h"
#include "config_dialog_fixture.h"
#include "model/undo.h"
#include "sound/song_voices.h"

namespace {

using InstrumentsTest = ConfigDialogTest;

// What a single preview of `track` sounds like, started the way the dialog
// starts it.
std::vector<int16_t> PreviewSound(int track) {
  // The 4096 frames are the measurement. The stop and the 8192 discarded frames after it let the
  // note die away, so that two calls in a row can be compared sample by sample.
  PreviewNote(TheDialogMemory().preview_key, track, 1000, PREVIEW_MS);
  std::vector<int16_t> frames = RenderFrames(SoundMixer(), 4096);
  StopAllSounds();
  RenderFrames(SoundMixer(), 8192);
  return frames;
}

bool Silent(const std::vector<int16_t>& frames) {
  for (int16_t sample : frames)
    if (sample != 0) return false;
  return true;
}

TEST_F(InstrumentsTest, ANewSongOpensOnItsOwnInstrumentsMarked) {
  InstrumentsDialog dialog;
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    // The fixture's song gives melody track t waveform 11 * t, so track 2 holds 22 and track 7
    // holds 77.
    const int wave = 11 * t;
    EXPECT_EQ(dialog.ListChoice(t), wave) << "track " << t;
    const auto& entries = dialog.ListEntries(t);
    ASSERT_EQ(entries.size(), size_t(WAVE_COUNT));
    char marked[16];
    std::snprintf(marked, sizeof marked, "Wave-%02d*", wave);
    EXPECT_EQ(entries[wave], marked);
    // Exactly one entry may carry the star; a mark left on a second row would pass the check above
    // but not this one.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& e) { return e.back() == '*'; }),
              1);
    // The list scrolls so that the choice sits nine rows below the top, held at row 0: wave 0
    // gives 0, wave 11 gives 2, wave 77 gives 68.
    EXPECT_EQ(dialog.ListTop(t), std::max(0, wave - 9));
  }
  EXPECT_EQ(dialog.ListEntries(0)[5], "Wave-05");
  // Track 8 is the first drum track; its list holds drum names and carries no star.
  EXPECT_EQ(dialog.ListEntries(8)[dialog.ListChoice(8)], "Bass01");
  EXPECT_EQ(dialog.ListEntries(8).size(), size_t(DRUM_COUNT));
  EXPECT_EQ(dialog.ChosenTrack(), 0);
  // Brackets mark the chosen track, which is the first one on opening.
  EXPECT_EQ(dialog.TrackLabel(0), "[1]");
  EXPECT_EQ(dialog.TrackLabel(8), "Q");
  EXPECT_EQ(dialog.key_name, "Note");
  EXPECT_EQ(dialog.ChartChoice(), 0);
}

// List rows and drum numbers are different numberings, so code that stores a picked row must
// convert it first. The round trip shows that no two rows share a drum, and the strict comparison
// rejects equal names as well as wrong order.
TEST_F(InstrumentsTest, TheDrumListIsSortedByNameAndMapsBothWays) {
  for (int index = 0; index < DRUM_COUNT; ++index) {
    const int drum = DrumOfListIndex(index);
    EXPECT_EQ(ListIndexOfDrum(drum), index);
    if (index > 0) {
      EXPECT_LT(std::strcmp(DRUM_NAMES[DrumOfListIndex(index - 1)], DRUM_NAMES[drum]), 0);
    }
  }
  EXPECT_STREQ(DRUM_NAMES[DrumOfListIndex(DRUM_COUNT - 1)], "Tom05");
  // DRUM_COUNT is one past the last drum, the smallest number that has no row.
  EXPECT_EQ(ListIndexOfDrum(DRUM_COUNT), -1) << "a damaged file's drum selects nothing";
}

TEST_F(InstrumentsTest, PickingAWaveformRebuildsThatVoiceAndCancelRestoresTheSong) {
  const std::vector<int16_t> song_sound = Sound();
  InstrumentsDialog dialog;
  dialog.SelectMelody(2, 5);
  EXPECT_EQ(dialog.TrackLabel(2), "[3]");
  EXPECT_EQ(dialog.TrackLabel(0), "1");
  EXPECT_EQ(dialog.Work().tracks[2].wave, 5);
  EXPECT_EQ(TheSong().info.tracks[2].wave, 22) << "the song waits for Save";
  // Captures the preview that SelectMelody itself started, with the same length PreviewSound uses,
  // so the two can be compared below.
  const std::vector<int16_t> picked = RenderFrames(SoundMixer(), 4096);
  StopAllSounds();
  RenderFrames(SoundMixer(), 8192);
  EXPECT_FALSE(Silent(picked)) << "the choice sounds at once";
  // Loads waveform 5 into the voice directly as a reference. If the dialog had played the note
  // without rebuilding the voice properly, the two previews would differ.
  SetWaveform(2, 5, 0);
  EXPECT_EQ(PreviewSound(2), picked) << "the voice holds waveform 5";
  EXPECT_NE(Sound(), song_sound);

  dialog.Cancel();
  // Cancel has to rebuild the voice from the song, since the pick had already replaced it.
  EXPECT_EQ(Sound(), song_sound);
  EXPECT_EQ(TheSong().undo_index, 0) << "Cancel records nothing";
}

TEST_F(InstrumentsTest, PickingADrumLoadsItAndResetPutsEverythingBack) {
  const std::vector<int16_t> song_sound = Sound();
  InstrumentsDialog dialog;
  const int clap = ListIndexOfDrum(36);
  ASSERT_STREQ(DRUM_NAMES[36], "Clap01");
  // SelectDrum takes a list row, hence the conversion of drum 36 above; the working copy stores
  // the drum number.
  dialog.SelectDrum(10, clap);
  EXPECT_EQ(dialog.Work().tracks[10].wave, 36);
  EXPECT_EQ(dialog.TrackLabel(10), "[E]");
  // The chart shows melody waveforms, so with a drum track chosen it has no selection.
  EXPECT_EQ(dialog.ChartChoice(), -1);
  dialog.SelectMelody(0, 40);
  dialog.MovePreviewKey(50);
  TheDialogMemory().inst_height_mode = 2;
  // Drains the previews started by the picks, which would otherwise mix into the song's sound
  // measured next.
  RenderFrames(SoundMixer(), 8192);
  EXPECT_NE(Sound(), song_sound);

  // Reset reaches beyond the working copy: the preview key and the list height live in the dialog
  // memory, which outlasts a single dialog.
  dialog.Reset();
  EXPECT_EQ(TheDialogMemory().preview_key, PREVIEW_KEY_START);
  EXPECT_EQ(TheDialogMemory().inst_height_mode, 0);
  EXPECT_EQ(dialog.key_name, "Note");
  EXPECT_EQ(dialog.ChosenTrack(), 0);
  EXPECT_EQ(dialog.ListChoice(10), ListIndexOfDrum(TheSong().info.tracks[10].wave));
  EXPECT_EQ(dialog.ListChoice(0), 0);
  EXPECT_EQ(Sound(), song_sound);
}

TEST_F(InstrumentsTest, AListTakingTheFocusChoosesItsTrack) {
  InstrumentsDialog dialog;
  // Focus alone moves the choice, without a pick, and the former track loses its brackets.
  dialog.FocusList(12);
  EXPECT_EQ(dialog.ChosenTrack(), 12);
  EXPECT_EQ(dialog.TrackLabel(12), "[T]");
  EXPECT_EQ(dialog.TrackLabel(0), "1");
}

TEST_F(InstrumentsTest, ThePreviewKeyIsNamedWithoutItsOctave) {
  InstrumentsDialog dialog;
  // The name comes from the key modulo 12: 49 is 4 * 12 + 1, so C#; 95 is 7 * 12 + 11, so B; 0 and
  // 36 are both C.
  const std::pair<int, const char*> names[] = {
      {49, "C#"}, {95, "B"}, {0, "C"}, {36, "C"}, {46, "A#"}};
  for (const auto& [key, name] : names) {
    dialog.MovePreviewKey(key);
    EXPECT_EQ(dialog.key_name, name) << key;
    EXPECT_EQ(TheDialogMemory().preview_key, key);
  }
}

TEST_F(InstrumentsTest, TheChartPicksForAMelodyTrackOnlyAndSoundsWhileHeld) {
  InstrumentsDialog dialog;
  dialog.FocusList(9);
  // Track 9 is a drum track, so the press is refused and its drum number stays.
  EXPECT_FALSE(dialog.PressChart(3));
  EXPECT_EQ(dialog.Work().tracks[9].wave, TheSong().info.tracks[9].wave);

  dialog.FocusList(4);
  ASSERT_TRUE(dialog.PressChart(37));
  EXPECT_EQ(dialog.Work().tracks[4].wave, 37);
  EXPECT_EQ(dialog.ListChoice(4), 37);
  // The list follows a chart pick with the same nine-row rule: 37 - 9 = 28.
  EXPECT_EQ(dialog.ListTop(4), 28);
  EXPECT_EQ(dialog.ChartChoice(), 37);
  const std::vector<int16_t> held = RenderFrames(SoundMixer(), 48000);
  // Looks at the last 2000 samples only, because a preview that ended by itself would still be
  // loud at the start.
  EXPECT_FALSE(Silent(std::vector<int16_t>(held.end() - 2000, held.end())))
      << "still sounding a second later";
  dialog.ReleaseButton();
  // Skips the fade after the release; the frames after that must be all zero.
  RenderFrames(SoundMixer(), 8192);
  EXPECT_TRUE(Silent(RenderFrames(SoundMixer(), 4096)));
}

TEST_F(InstrumentsTest, TheListLayoutsCycleAndTheLabelRowsToggleTheirOwn) {
  InstrumentsDialog dialog;
  EXPECT_EQ(InstrumentListLayout(0).melody_height, 240);
  EXPECT_EQ(InstrumentListLayout(1).drum_top, 546);
  EXPECT_EQ(InstrumentListLayout(2).drum_height, 484);
  // The mode starts at 0 and wraps after 2.
  for (int mode : {1, 2, 0}) {
    dialog.CycleListLayout();
    EXPECT_EQ(TheDialogMemory().inst_height_mode, mode);
  }
  // A label row switches to its own mode, or back to 0 when that mode is already on. Going from 1
  // to 2 needs no stop at 0.
  dialog.ToggleLongLists(1);
  EXPECT_EQ(TheDialogMemory().inst_height_mode, 1);
  dialog.ToggleLongLists(2);
  EXPECT_EQ(TheDialogMemory().inst_height_mode, 2);
  dialog.ToggleLongLists(2);
  EXPECT_EQ(TheDialogMemory().inst_height_mode, 0);
}

// Save with one melody track's typed frequency: what is stored and how many
// notices appear (one at most, however many fields are unusual).
struct SaveCase {
  const char* name;
  const char* typed;
  int stored;
  size_t notices;
};
// A failure names the case, not its bytes.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class InstrumentsSave : public ConfigDialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(InstrumentsSave, StoresTheFrequencyAndNoticesOnce) {
  const SaveCase& c = GetParam();
  InstrumentsDialog dialog;
  // Two fields get the same text, so a notice per field would show up as two messages where the
  // case expects one.
  dialog.freq[3] = c.typed;
  dialog.freq[5] = c.typed;
  dialog.Save();
  EXPECT_EQ(TheSong().info.tracks[3].freq, c.stored);
  EXPECT_EQ(TheSong().info.tracks[5].freq, c.stored);
  EXPECT_EQ(messages.texts, std::vector<std::string>(c.notices, CatalogueText(TEXT_FREQ_NOTICE)));
  // One Save is one undo step, whether or not a notice appeared.
  EXPECT_EQ(TheSong().undo_index, 1);
}

// Text past 16 bits is stored as 65535 and empty text as 0, both with a notice. 1950 passes
// quietly here, although the song properties dialog already gives notice at 1901.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstrumentsSave,
    ::testing::Values(SaveCase{"Usual1950", "1950", 1950, 0}, SaveCase{"High2000", "2000", 2000, 1},
                      SaveCase{"Low99", "99", 99, 1}, SaveCase{"Low100", "100", 100, 0},
                      SaveCase{"Past16Bits", "70000", 65535, 1}, SaveCase{"Empty", "", 0, 1}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST_F(InstrumentsTest, SaveWritesTheChoicesAndAPiFlagTakesEffectAtOnce) {
  InstrumentsDialog dialog;
  dialog.SelectMelody(1, 63);
  dialog.SelectDrum(15, ListIndexOfDrum(26));
  dialog.pipi[0] = true;
  dialog.Save();
  const SongInfo& info = TheSong().info;
  EXPECT_EQ(info.tracks[1].wave, 63);
  EXPECT_EQ(info.tracks[15].wave, 26);
  EXPECT_EQ(info.tracks[0].pipi, 1);
  const std::vector<int16_t> saved = Sound();
  // The same instruments built from scratch: the voices already agree.
  RebuildSongVoices(info);
  EXPECT_EQ(Sound(), saved);
  // Clearing the flag must change the sound; without this check the comparison above would also
  // hold if the flag did nothing.
  SongInfo plain = info;
  plain.tracks[0].pipi = 0;
  RebuildSongVoices(plain);
  EXPECT_NE(Sound(), saved) << "track 1 plays as a pipi burst";
  // Leaves the voices in step with the song header again.
  RebuildSongVoices(info);
}

TEST_F(InstrumentsTest, UndoAfterSaveRestoresTheInstrumentsAndTheirSound) {
  const std::vector<int16_t> before = Sound();
  const SongInfo header_before = Header();
  InstrumentsDialog dialog;
  dialog.SelectMelody(0, 99);
  dialog.SelectDrum(8, ListIndexOfDrum(27));
  dialog.freq[7] = "1500";
  dialog.Save();
  const std::vector<int16_t> after = Sound();
  // If the edits were inaudible, the sound checks after undo and redo would prove nothing.
  ASSERT_NE(after, before);

  UndoCommand();
  EXPECT_EQ(TheSong().info.tracks[0].wave, header_before.tracks[0].wave);
  EXPECT_EQ(TheSong().info.tracks[8].wave, header_before.tracks[8].wave);
  EXPECT_EQ(TheSong().info.tracks[7].freq, 1000);
  // Undo has to rebuild the voices too, not just put the header back.
  EXPECT_EQ(Sound(), before);
  RedoCommand();
  EXPECT_EQ(Sound(), after);
}

TEST_F(InstrumentsTest, WithoutASoundOutputEverythingWorksSilently) {
  // With the output gone, picks, chart presses, Save and Cancel must still update their data. The
  // chart press comes after the list pick on track 6, so 44 replaces 12.
  SoundShutdown();
  InstrumentsDialog dialog;
  dialog.SelectMelody(6, 12);
  dialog.SelectDrum(9, 3);
  dialog.FocusList(6);
  EXPECT_TRUE(dialog.PressChart(44));
  dialog.ReleaseButton();
  dialog.Save();
  EXPECT_EQ(TheSong().info.tracks[6].wave, 44);
  EXPECT_EQ(TheSong().info.tracks[9].wave, DrumOfListIndex(3));
  InstrumentsDialog second;
  second.Cancel();
}

}  // namespace
