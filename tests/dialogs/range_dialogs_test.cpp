// "Delete", "Edit Pan", "Transpose", "Edit Volume" and "Swap Tracks": their
// checks in order, and what one OK does to the song.
#include "dialogs/range_dialogs.h"

#include <vector>

#include "edit_dialog_fixture.h"
#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voices.h"

namespace {

// Pans, Volumes and Keys each pull one value out of a track's records, in the order TrackRecords
// gives them, for comparison with a plain list.
std::vector<int> Pans(int track) {
  std::vector<int> out;
  for (const TestRecord& r : TrackRecords(TheSong(), track)) out.push_back(r.pan);
  return out;
}

std::vector<int> Volumes(int track) {
  std::vector<int> out;
  for (const TestRecord& r : TrackRecords(TheSong(), track)) out.push_back(r.volume);
  return out;
}

std::vector<int> Keys(int track) {
  std::vector<int> out;
  for (const TestRecord& r : TrackRecords(TheSong(), track)) out.push_back(r.key);
  return out;
}

using DeleteDialog = EditDialogTest;

// A measure is 16 steps here, so measures 2 up to 3 cover steps 32 to 47: 31 and 48 stay. Track 1
// has a note at 32 that must survive, because the dialog's track "1" is index 0.
TEST_F(DeleteDialog, RemovesWholeMeasuresWithTheEndExclusive) {
  FillTrack(song(), 0, {{31}, {32}, {40}, {47}, {48}});
  FillTrack(song(), 1, {{32}});
  EXPECT_EQ(RunDelete({"1", "2", "3"}), (DialogMessage{25, 36}));
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{31, 48}));
  EXPECT_EQ(TrackSteps(song(), 1), (std::vector<int32_t>{32}));
  EXPECT_EQ(UndoSteps(), 1);
  UndoCommand();
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{31, 32, 40, 47, 48}));
}

// A range is empty when its end is not past its start, and blank fields read as equal ends. An
// empty DialogMessage stands for no message at all, and none of these cases may record an undo
// step.
TEST_F(DeleteDialog, AnEmptyRangeSaysSoAndAnUnknownTrackSaysNothing) {
  FillTrack(song(), 0, {{32}});
  const std::pair<DeleteFields, DialogMessage> cases[] = {
      {{"1", "2", "2"}, {53, 21}}, {{"1", "3", "2"}, {53, 21}},
      {{"1", "", ""}, {53, 21}},   {{"Z", "2", "2"}, {}},  // the track is read first, and silently
      {{"9", "0", "9"}, {}},
  };
  for (const auto& [fields, message] : cases) {
    EXPECT_EQ(RunDelete(fields), message) << fields.track << " " << fields.from_measure;
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{32}));
  }
}

class ShiftDialog : public EditDialogTest {
 protected:
  void SetUp() override {
    EditDialogTest::SetUp();
    // One record opens each of measures 0, 1 and 2, with keys 40, 50, 60, volumes 100, 250, 100
    // and pans 2, 9, 4.
    FillTrack(song(), 2, {{0, 1, 40, 100, 2}, {16, 1, 50, 250, 9}, {32, 1, 60, 100, 4}});
  }
};

TEST_F(ShiftDialog, ChecksTheTrackThenTheRangeWithEachDialogsCaption) {
  struct Case {
    ShiftKind kind;
    int caption;
  };
  for (const Case& c :
       {Case{ShiftKind::Pan, 16}, Case{ShiftKind::Transpose, 22}, Case{ShiftKind::Volume, 23}}) {
    // Both the track and the range are wrong here; the track's message shows that it is checked
    // first.
    EXPECT_EQ(RunShift(c.kind, {"Z", "2", "1", "1", false}), (DialogMessage{57, c.caption}));
    EXPECT_EQ(RunShift(c.kind, {"3", "2", "2", "1", false}), (DialogMessage{53, c.caption}));
    EXPECT_EQ(RunShift(c.kind, {"3", "", "", "1", false}), (DialogMessage{53, c.caption}));
  }
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_EQ(Keys(2), (std::vector<int>{40, 50, 60}));
}

TEST_F(ShiftDialog, EachDialogChangesItsValueOnTheMeasuresGiven) {
  // The last field set to true means downwards. The end measure is exclusive, so 40 and 50 drop by
  // 2 and the key in measure 2 stays 60.
  EXPECT_EQ(RunShift(ShiftKind::Transpose, {"3", "0", "2", "2", true}), (DialogMessage{4, 36}));
  EXPECT_EQ(Keys(2), (std::vector<int>{38, 48, 60}));
  EXPECT_EQ(RunShift(ShiftKind::Pan, {"3", "1", "3", "1", false}), (DialogMessage{5, 36}));
  EXPECT_EQ(Pans(2), (std::vector<int>{2, 10, 5}));
  EXPECT_EQ(RunShift(ShiftKind::Volume, {"3", "0", "1", "5", true}), (DialogMessage{6, 36}));
  EXPECT_EQ(Volumes(2), (std::vector<int>{95, 250, 100}));
  EXPECT_EQ(UndoSteps(), 3);
}

TEST_F(ShiftDialog, ValuesAreTakenModulo256) {
  EXPECT_EQ(RunShift(ShiftKind::Volume, {"3", "0", "3", "300", false}), (DialogMessage{6, 36}));
  // 300 modulo 256 is 44, so 100 becomes 144, while 250 + 44 would be 294 and stops at 254.
  EXPECT_EQ(Volumes(2), (std::vector<int>{144, 254, 144}));  // +44, held at the top
}

TEST_F(ShiftDialog, Pan254MirrorsWhateverTheDirection) {
  EXPECT_EQ(RunShift(ShiftKind::Pan, {"3", "0", "3", "254", true}), (DialogMessage{5, 36}));
  // Each pan p becomes 12 - p: 2 gives 10, 9 gives 3, 4 gives 8.
  EXPECT_EQ(Pans(2), (std::vector<int>{10, 3, 8}));
}

class SwapDialog : public EditDialogTest {
 protected:
  void SetUp() override {
    // Sound and wave table are set up ahead of the base fixture and shut down after it, so the
    // song's voices have an output for their whole life.
    ASSERT_TRUE(SoundInitOffline());
    ASSERT_TRUE(LoadWaveTable());
    EditDialogTest::SetUp();
  }
  void TearDown() override {
    EditDialogTest::TearDown();
    SoundShutdown();
  }
  // Plays one fixed note on the track's voice and drains the mixer afterwards, so results from two
  // tracks can be compared directly.
  static std::vector<int16_t> Sound(int track) {
    PlayMelody(36, VOICE_PLAY, track, 1000, 0);
    std::vector<int16_t> frames = RenderFrames(SoundMixer(), 2048);
    StopAllSounds();
    RenderFrames(SoundMixer(), 4096);
    return frames;
  }
};

TEST_F(SwapDialog, ChecksTheLeftTrackThenTheRight) {
  // Both tracks are unknown, and the message is the left one's; the next case has only the right
  // one wrong.
  EXPECT_EQ(RunSwap({"Z", "Z"}), (DialogMessage{15, 20}));
  EXPECT_EQ(RunSwap({"1", "9"}), (DialogMessage{18, 20}));
  EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(SwapDialog, SwapsNotesInstrumentsAndDefaultsAndRebuildsBothVoices) {
  SongInfo info;
  song().GetInfo(info);
  info.tracks[0].wave = 3;
  info.tracks[1].wave = 60;
  song().SetInfo(info, SET_WAVE);
  // SetInfo changes the header; the voices must be rebuilt before their sound can serve as
  // reference.
  RebuildSongVoices(song().info);
  FillTrack(song(), 0, {{0}, {8}});
  FillTrack(song(), 1, {{4}});
  // Pan is set on one track and volume on the other, so the swap is seen in both directions.
  song().default_pan[0] = 2;
  song().default_volume[1] = 90;
  const std::vector<int16_t> first = Sound(0);
  const std::vector<int16_t> second = Sound(1);
  ASSERT_NE(first, second);

  EXPECT_EQ(RunSwap({"1", "2"}), (DialogMessage{40, 36}));
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{4}));
  EXPECT_EQ(TrackSteps(song(), 1), (std::vector<int32_t>{0, 8}));
  EXPECT_EQ(song().info.tracks[0].wave, 60);
  EXPECT_EQ(song().info.tracks[1].wave, 3);
  EXPECT_EQ(song().default_pan[1], 2);
  EXPECT_EQ(song().default_volume[0], 90);
  EXPECT_EQ(Sound(0), second);
  EXPECT_EQ(Sound(1), first);
  EXPECT_EQ(UndoSteps(), 1);
}

// Track letters are read in either case, so "q" and "Q" are both track 8.
TEST_F(SwapDialog, ATrackWithItselfChangesNothingButIsStillAStep) {
  FillTrack(song(), 8, {{0}});
  EXPECT_EQ(RunSwap({"q", "Q"}), (DialogMessage{40, 36}));
  EXPECT_EQ(TrackSteps(song(), 8), (std::vector<int32_t>{0}));
  EXPECT_EQ(UndoSteps(), 1);
}

}  // namespace
