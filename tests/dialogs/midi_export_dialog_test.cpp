/*
 * Checks what the MIDI export dialog proposes and stores: the file path, the repeat count, the
 * texts and one General MIDI program per melody track. A panel is opened from a song, edited as a
 * plain struct and confirmed into options that are global to the program. Reopening then shows
 * what was stored. Because those options and the random generator are shared, the tests reset them
 * around their use.
 */
#include "dialogs/midi_export_dialog.h"

#include <string>

#include <gtest/gtest.h>

#include "base/gcc_false_alarms.h"
#include "edit/random.h"
#include "files/midi_options.h"
#include "support/song_fixture.h"

namespace {

TEST(MidiExportPath, ProposesTheSongsNameWithMid) {
  struct Case {
    const char* why;
    std::string song_path, proposed;
  } cases[] = {
      {"a song file", "/home/me/tune.kan", "/home/me/tune.mid"},
      {"a folder named with .kan cuts the path there", "/home/me/old.kan.d/tune.kan",
       "/home/me/old.mid"},
      {"a new song", "Untitled", "Untitled"},
      {"letter case must match", "/home/me/TUNE.KAN", "/home/me/TUNE.KAN"},
      {"whatever follows .kan goes", "/home/me/tune.kanbak", "/home/me/tune.mid"},
  };
  // The path is cut at the first ".kan" and ".mid" is put there, so "/home/me/old.kan.d/tune.kan"
  // ends as "/home/me/old.mid". Without a match the path comes back unchanged, with no ending
  // added.
  for (const Case& c : cases) EXPECT_EQ(ProposeMidiPath(c.song_path), c.proposed) << c.why;
}

TEST(MidiExportPanel, RepeatCountIsTheLeadingNumberWithinLimits) {
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {
      {"3", 3},
      {"0", 1},
      {"100000", 65535},
      {"65535", 65535},
      {"65536", 65535},
      {"", 1},
      {"x7", 1},
      {"12abc", 12},
      {"-4", 1},
      // Only twelve characters are read: the thirteenth digit is never seen.
      {"0000000000019", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseRepeatCount(c.typed), c.stored) << '"' << c.typed << '"';
}

class MidiPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Choices confirmed in an earlier test would otherwise take the place of the programs derived
    // from the song.
    ResetMidiOptions();
    song_ = MakeResetSong();
    for (int t = 0; t < 8; ++t) song_->info.tracks[t].wave = uint8_t(11 * t);
  }
  std::unique_ptr<Song> song_;
};

TEST_F(MidiPanelTest, ProgramsFollowTheWaveformsUntilTheUserChooses) {
  MidiOptionsPanel panel = OpenMidiOptionsPanel(*song_);
  const char* shown[] = {"000 Acoustic Grand Piano",
                         "011 Vibraphone",
                         "022 Harmonica",
                         "033 Electric Bass (finger)",
                         "044 Tremolo Strings",
                         "055 Orchestra Hit",
                         "066 Tenor Sax",
                         "077 Shakuhachi"};
  // An untouched list takes the track's waveform number as its program: track 7 has waveform 77
  // and shows program 77.
  for (int t = 0; t < 8; ++t) EXPECT_EQ(GeneralMidiProgramName(panel.programs[t]), shown[t]) << t;

  panel.programs[2] = 80;
  ConfirmMidiOptionsPanel(panel);
  song_->info.tracks[2].wave = 5;  // a later instrument change does not override the choice
  // The confirmed 80 wins over the new waveform 5.
  EXPECT_EQ(OpenMidiOptionsPanel(*song_).programs[2], 80);
  EXPECT_EQ(OpenMidiOptionsPanel(*song_).programs[3], 33);
}

TEST_F(MidiPanelTest, ConfirmStoresTheTextsCutTo250Characters) {
  MidiOptionsPanel panel = OpenMidiOptionsPanel(*song_);
  GCC12_FALSE_RESTRICT_WARNING_OFF
  panel.repeat = "0";
  GCC12_FALSE_RESTRICT_WARNING_ON
  panel.title = std::string(300, 't');
  panel.author = "(C) 2026 Someone";
  ConfirmMidiOptionsPanel(panel);
  EXPECT_EQ(TheMidiOptions().midi_repeat, 1);
  EXPECT_EQ(TheMidiOptions().midi_title, std::string(250, 't'));
  EXPECT_EQ(TheMidiOptions().midi_author, "(C) 2026 Someone");
  // The panel reopens with the stored number, not with the "0" that was typed.
  EXPECT_EQ(OpenMidiOptionsPanel(*song_).repeat, "1");
}

TEST_F(MidiPanelTest, TheButtonsSetEveryList) {
  MidiOptionsPanel panel = OpenMidiOptionsPanel(*song_);
  panel.programs[0] = 42;
  // Copies the first track's program, 42, to the other lists.
  SetAllProgramsToFirst(panel);
  for (int p : panel.programs) EXPECT_EQ(p, 42);
  SetAllPrograms(panel, 16);
  for (int p : panel.programs) EXPECT_EQ(p, 16);
  SetAllPrograms(panel, 80);
  EXPECT_EQ(GeneralMidiProgramName(panel.programs[7]), "080 Lead 1 (square)");
}

// The program's one generator from the state a run starts with: the low seven
// bits of its first eight numbers.
TEST_F(MidiPanelTest, RandomDrawsFromTheProgramsGenerator) {
  // Starts the sequence from its beginning; without this the expected numbers would depend on
  // which tests ran before.
  ResetRandom();
  MidiOptionsPanel panel = OpenMidiOptionsPanel(*song_);
  SetRandomPrograms(panel);
  const std::array<int, 8> first_run = {70, 126, 1, 107, 75, 123, 98, 123};
  EXPECT_EQ(panel.programs, first_run);
  SetRandomPrograms(panel);
  EXPECT_NE(panel.programs, first_run) << "a second press draws on";
  // Puts the shared generator back for the tests that follow.
  ResetRandom();
}

TEST(GeneralMidiNames, CoverTheWholeListInOrder) {
  EXPECT_EQ(GeneralMidiProgramName(0), "000 Acoustic Grand Piano");
  EXPECT_EQ(GeneralMidiProgramName(16), "016 Drawbar Organ");
  EXPECT_EQ(GeneralMidiProgramName(127), "127 Gunshot");
  // Programs run from 0 to 127; a number on either side gives an empty name.
  EXPECT_EQ(GeneralMidiProgramName(128), "");
  EXPECT_EQ(GeneralMidiProgramName(-1), "");
}

}  // namespace
