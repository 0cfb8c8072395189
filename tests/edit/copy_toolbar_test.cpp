// The copy toolbar's buttons on the program's song, as the window presses
// them: a table of selections and edits with the song and the status line
// they leave, then the undo step of every editing button.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/preferences.h"
#include "edit/copy_bar_buttons.h"
#include "edit/selection.h"
#include "model/undo.h"
#include "sound/transport.h"
#include "support/recording_host.h"
#include "support/song_fixture.h"
#include "support/song_image.h"
#include "support/song_invariants.h"

namespace {

// The indexes are positions in the row of buttons, not measure counts: "+4" sits at 3 and the
// "+16" of all tracks at 5.
constexpr int PLUS_1 = COPY_BAR_CURRENT_TRACK[0], PLUS_4 = COPY_BAR_CURRENT_TRACK[3];
constexpr int ALL_PLUS_2 = COPY_BAR_ALL_TRACKS[1], ALL_PLUS_16 = COPY_BAR_ALL_TRACKS[5];
// The number is how many copies the button makes, one behind the other.
constexpr int X1 = COPY_BAR_DUPLICATE[0], X2 = COPY_BAR_DUPLICATE[1], X3 = COPY_BAR_DUPLICATE[2],
              X4 = COPY_BAR_DUPLICATE[3];
constexpr int DEL = COPY_BAR_DELETE, INSERT = COPY_BAR_INSERT,
              DELETE_AND_CLOSE = COPY_BAR_DELETE_AND_CLOSE;
constexpr int32_t MEASURE_512 = 512 * 16;  // the last step the shifts once reached in 4/4
// Stands for the text already on the status line. Press hands it in, and the buttons either return
// it, extend it or replace it.
const std::string SELECTION_TEXT = "[selection]";

// A record together with its track, so that the contents of the whole song compare as one flat
// list.
struct Placed {
  int track;
  TestRecord record;
  friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "track " << p.track << " " << p.record;
}

// Volume 200 and pan 6 are fixed, so cases differ in track, step, length and key alone.
Placed N(int track, int32_t x, int length = 1, int key = 36) {
  return {track, {x, static_cast<uint8_t>(length), static_cast<uint8_t>(key), 200, 6}};
}
// NO_CHANGE as the key is what makes the record an event rather than a note; here it carries a
// volume and leaves the pan alone.
Placed Event(int track, int32_t x, int volume) {
  return {track, {x, 1, NO_CHANGE, static_cast<uint8_t>(volume), NO_CHANGE}};
}

// Mirrors the fields of TheSelection() that Select writes. The defaults mean no selection, and
// both ends are inclusive: 64 to 127 is four measures of 16 steps.
struct Selection {
  int track = NO_SELECTION;
  int all_tracks = 0;
  int32_t from = 0;
  int32_t to = 0;
};
const Selection NONE{};

// Works on the program's own song, selection and transport, because the buttons reach for those
// themselves. They outlive a test, so SetUp has to bring back everything an earlier test may have
// changed.
class CopyToolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadStringCatalogue();
    song.SetHost(&host);
    song.Reset();
    song.ClearHistory();
    // Clears what the recorder picked up during the reset above. Assigning keeps the object at its
    // address, so the pointer given to the song stays good.
    host = RecordingHost{};
    ResetPreferencesToDefaults();
    TheTransport().playing = false;
    Select(NONE);
    // Select leaves the measure count alone, so it is cleared separately.
    TheSelection().sel_measure_count = 0;
  }
  void TearDown() override {
    EXPECT_TRUE(SongListsAreValid(song));
    TheTransport().playing = false;
    // The host is a member and dies with the test, while the song lives on; it must not keep the
    // pointer.
    song.SetHost(nullptr);
  }

  static void Select(const Selection& s) {
    TheSelection().sel_track = s.track;
    TheSelection().sel_all_tracks = s.all_tracks;
    TheSelection().sel_start() = s.from;
    TheSelection().sel_end() = s.to;
  }
  void Place(const std::vector<Placed>& records) {
    // ASSERT_NE needs a function returning void, and a failure leaves Place but not the test that
    // called it.
    for (const Placed& p : records) ASSERT_NE(PlaceRecord(song, p.track, p.record), nullptr) << p;
  }
  // Lists track by track, each in list order; the expected records of a case have to be written in
  // the same order.
  std::vector<Placed> Everything() const {
    std::vector<Placed> out;
    for (int t = 0; t < TRACK_COUNT; ++t) {
      for (const TestRecord& r : TrackRecords(song, t)) out.push_back({t, r});
    }
    return out;
  }
  CopyBarText Press(int button, int32_t left_step) {
    return PressCopyBarButton(button, left_step, SELECTION_TEXT);
  }

  Song& song = TheSong();
  RecordingHost host;
};

// ---- "+N": selections from the measure at the left edge ----

struct MeasureCase {
  const char* name;
  int button;
  int32_t left_step;
  // Counts from 0, while the status line counts from 1: track 2 appears as "Track 3".
  int current_track;
  Selection selected;
  const char* status;
};

void PrintTo(const MeasureCase& c, std::ostream* out) { *out << c.name; }

class MeasureButtons : public CopyToolbar, public ::testing::WithParamInterface<MeasureCase> {};

// The left edge is rounded down to its measure: step 70 is in measure 4, so "+4" selects 64 to 64
// + 4 x 16 - 1 = 127. The status names the measure after the last one, hence "4-8". The buttons
// for all tracks differ in the flag alone; the track is still the current one.
TEST_P(MeasureButtons, SelectFromTheMeasureAtTheLeftEdge) {
  const MeasureCase& c = GetParam();
  song.current_track = static_cast<int8_t>(c.current_track);
  const CopyBarText text = Press(c.button, c.left_step);
  EXPECT_EQ(TheSelection().sel_track, c.selected.track);
  EXPECT_EQ(TheSelection().sel_all_tracks, c.selected.all_tracks);
  EXPECT_EQ(TheSelection().sel_start(), c.selected.from);
  EXPECT_EQ(TheSelection().sel_end(), c.selected.to);
  EXPECT_EQ(text.status, c.status);
  EXPECT_EQ(text.shown, c.status);
  EXPECT_FALSE(song.can_undo) << "a selection is no undo step";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureButtons,
    ::testing::Values(
        MeasureCase{"Plus4OnTrack3FromStep70", PLUS_4, 70, 2, {2, 0, 64, 127}, "Track 3 from measure 4-8"},
        MeasureCase{"AllTracksPlus2FromStep70", ALL_PLUS_2, 70, 2, {2, 1, 64, 95}, "All tracks from measure 4-6"},
        MeasureCase{"Plus1AtTheStartOnADrumTrack", PLUS_1, 0, 9, {9, 0, 0, 15}, "Track W from measure 0-1"},
        MeasureCase{"AllTracksPlus16", ALL_PLUS_16, 16, 0, {0, 1, 16, 271}, "All tracks from measure 1-17"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CopyToolbar, MeasuresFollowTheGrid) {
  // The song's own values are read first, so that only the grid differs when they are written
  // back.
  SongInfo info;
  song.GetInfo(info);
  info.beats_per_measure = 3;
  info.steps_per_beat = 2;
  song.SetInfo(info, SET_GRID);
  Press(PLUS_4, 13);  // measure 2 of 6 steps
  // Step 13 lies in the measure starting at 12, and four measures of 3 x 2 steps end at 12 + 24 -
  // 1 = 35.
  EXPECT_EQ(TheSelection().sel_start(), 12);
  EXPECT_EQ(TheSelection().sel_end(), 35);
}

// ---- The editing buttons ----

struct EditCase {
  const char* name;
  std::vector<Placed> before;
  int current_track;
  bool always_current;
  Selection selection;
  // Sets the measures named in the status, not the distance between copies. X4 of steps 0 to 3 at
  // step 16 places copies at 16, 20, 24 and 28, yet reports "measure 1-2" from a count of 1.
  int measure_count;  // of the last "+N"
  int button;
  int32_t left_step;
  std::vector<Placed> after;  // every record of every track
  // The text about the range alone; shown is the same text with the outcome added, or equal to it
  // when the button refused.
  std::string status;
  std::string shown;
};

// Delete and the copy buttons refuse without a selection and answer with this text.
const std::string NO_RANGE = "You must specify a range.";
// Insert and delete-and-close go ahead without a selection and treat the single step at the left
// edge as the range, on every track. The outcome is appended to this text.
const std::string ONE_STEP =
    "Since no range has been specified, one dot from the left edge of the screen is";

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditingButtons : public CopyToolbar, public ::testing::WithParamInterface<EditCase> {};

// Deleting goes by where a note starts: one of length 20 at step 0 survives a deletion of 16 to
// 31. Closing the gap moves later records forward by the length of the range, 40 to 24, and then
// shortens notes that reach into the next one, so a length of 30 at step 0 becomes 24. Copies trim
// in the same way: a note at 10 ends at the copy placed on 16.
TEST_P(EditingButtons, LeaveTheSongAndTheStatusLine) {
  const EditCase& c = GetParam();
  Place(c.before);
  song.current_track = static_cast<int8_t>(c.current_track);
  // With this on, deleting an all-tracks selection while drum track 12 is current clears tracks 9
  // and 15 but keeps the note on track 0.
  AlwaysCurrent = c.always_current ? 1 : 0;
  Select(c.selection);
  TheSelection().sel_measure_count = c.measure_count;
  const CopyBarText text = Press(c.button, c.left_step);
  // Compares the tracks the button should have left alone as well, so a stray change elsewhere
  // fails the case.
  EXPECT_EQ(Everything(), c.after);
  EXPECT_EQ(text.status, c.status);
  EXPECT_EQ(text.shown, c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EditingButtons,
    ::testing::Values(
        EditCase{"X2OfAnAllTracksSelectionAtStep128",
                 {N(0, 64, 2), N(0, 80), N(9, 70)}, 0, false, {0, 1, 64, 95}, 2, X2, 128,
                 {N(0, 64, 2), N(0, 80), N(0, 128, 2), N(0, 144), N(0, 160, 2), N(0, 176),
                  N(9, 70), N(9, 134), N(9, 166)},
                 SELECTION_TEXT, SELECTION_TEXT + " Copied 2 times in 8 measures-10 measures."},
        EditCase{"X1PastesTrack2OntoTheCurrentTrack5",
                 {N(1, 0), N(1, 8)}, 4, false, {1, 0, 0, 15}, 1, X1, 32,
                 {N(1, 0), N(1, 8), N(4, 32), N(4, 40)},
                 SELECTION_TEXT, SELECTION_TEXT + " Copied 1 times to measure 2-3 of track 5."},
        EditCase{"X4TrimsANoteReachingIntoTheCopy",
                 {N(0, 0, 4), N(0, 10, 40)}, 0, false, {0, 0, 0, 3}, 1, X4, 16,
                 {N(0, 0, 4), N(0, 10, 6), N(0, 16, 4), N(0, 20, 4), N(0, 24, 4), N(0, 28, 4)},
                 SELECTION_TEXT, SELECTION_TEXT + " Copied 4 times to measure 1-2 of track 1."},
        EditCase{"DelWithoutASelectionIsRefused",
                 {N(0, 0)}, 0, false, NONE, 0, DEL, 0, {N(0, 0)}, NO_RANGE, NO_RANGE},
        EditCase{"X3WithoutASelectionIsRefused",
                 {N(0, 0)}, 0, false, NONE, 0, X3, 0, {N(0, 0)}, NO_RANGE, NO_RANGE},
        EditCase{"DelKeepsANoteSoundingIntoTheRange",
                 {N(0, 0, 20), N(0, 16), N(0, 31), N(0, 32), N(3, 20)}, 0, false, {0, 0, 16, 31},
                 1, DEL, 0, {N(0, 0, 20), N(0, 32), N(3, 20)},
                 SELECTION_TEXT, SELECTION_TEXT + " Deleted."},
        EditCase{"DelOfAllTracksWithAlwaysCurrentClearsOnlyTheDrums",
                 {N(0, 4), N(9, 4), N(15, 5)}, 12, true, {12, 1, 0, 15}, 1, DEL, 0,
                 {N(0, 4)}, SELECTION_TEXT, SELECTION_TEXT + " Deleted."},
        EditCase{"InsertWithoutASelectionOpensOneStepOnEveryTrack",
                 {N(0, 10), N(0, 32), N(0, 40), N(9, 32, 1, 5), Event(9, 33, 90)}, 0, false, NONE,
                 0, INSERT, 32,
                 {N(0, 10), N(0, 33), N(0, 41), N(9, 33, 1, 5), Event(9, 34, 90)},
                 ONE_STEP, ONE_STEP + " Shifted back."},
        EditCase{"InsertOfASelectionMovesOnlyItsTrack",
                 {N(0, 16), N(1, 16)}, 1, false, {1, 0, 16, 31}, 1, INSERT, 0,
                 {N(0, 16), N(1, 32)}, SELECTION_TEXT, SELECTION_TEXT + " Shifted back."},
        EditCase{"InsertLosesNoRecordPastMeasure512",
                 {N(0, 100), N(0, MEASURE_512 + 5)}, 0, false, {0, 0, 96, 111}, 1, INSERT, 0,
                 {N(0, 116), N(0, MEASURE_512 + 21)}, SELECTION_TEXT,
                 SELECTION_TEXT + " Shifted back."},
        EditCase{"DeleteAndCloseMovesANoteAt40To24",
                 {N(0, 0, 30), N(0, 16), N(0, 20), N(0, 40)}, 0, false, {0, 0, 16, 31}, 1,
                 DELETE_AND_CLOSE, 0, {N(0, 0, 24), N(0, 24)}, SELECTION_TEXT,
                 SELECTION_TEXT + " Deleted and filled."},
        EditCase{"DeleteAndCloseWithoutASelectionClosesOneStep",
                 {N(0, 31), N(0, 32), N(0, 33), N(8, 40)}, 3, false, NONE, 0, DELETE_AND_CLOSE, 32,
                 {N(0, 31), N(0, 32), N(8, 39)}, ONE_STEP, ONE_STEP + " Deleted and filled."},
        EditCase{"DeleteAndCloseLeavesNoCopyBehindNearMeasure512",
                 {N(0, 4), N(0, MEASURE_512 - 2), N(0, MEASURE_512 + 100)}, 0, false,
                 {0, 0, 0, 15}, 1, DELETE_AND_CLOSE, 0,
                 {N(0, MEASURE_512 - 18), N(0, MEASURE_512 + 84)}, SELECTION_TEXT,
                 SELECTION_TEXT + " Deleted and filled."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CopyToolbar, InsertOnAFullPoolLosesNothing) {
  // Takes every slot of the track, so no free record is left and the shift has to manage without
  // spare ones.
  for (int32_t x = 0; x < NOTES_PER_TRACK; ++x) PlaceRecordInSlot(song, 2, x, N(2, x).record);
  Select({2, 0, 100, 199});
  Press(INSERT, 0);
  const std::vector<int32_t> steps = TrackSteps(song, 2);
  ASSERT_EQ(steps.size(), size_t{NOTES_PER_TRACK});
  EXPECT_EQ(steps[99], 99);
  // The selection is 100 steps long, so the record at 100 goes to 200 while the one at 99 stays.
  EXPECT_EQ(steps[100], 200);
  EXPECT_EQ(steps.back(), NOTES_PER_TRACK - 1 + 100);
}

// Moving by 16 would take the last record of track 0 past the largest 32-bit step, so that whole
// track stays as it is, the record at 5 included. The decision is made per track: track 1 still
// moves from 5 to 21.
TEST_F(CopyToolbar, InsertThatWouldPassTheLastStepLeavesTheTrackAlone) {
  Place({N(0, 5), N(0, std::numeric_limits<int32_t>::max() - 3), N(1, 5)});
  Select({0, 1, 0, 15});
  Press(INSERT, 0);
  EXPECT_EQ(TrackSteps(song, 0),
            (std::vector<int32_t>{5, std::numeric_limits<int32_t>::max() - 3}));
  EXPECT_EQ(TrackSteps(song, 1), std::vector<int32_t>{21});
}

TEST_F(CopyToolbar, NothingHappensWhilePlaying) {
  Place({N(0, 0)});
  Select({0, 1, 0, 15});
  const std::vector<int64_t> before = SongImage(song);
  TheTransport().playing = true;
  for (int button : {PLUS_4, X1, DEL, INSERT, DELETE_AND_CLOSE}) {
    const CopyBarText text = Press(button, 0);
    EXPECT_EQ(text.shown, SELECTION_TEXT) << button;
  }
  EXPECT_EQ(SongImage(song), before);
  // "+4" from step 0 would have moved the end to 63, so 15 shows that the selection is left alone
  // too.
  EXPECT_EQ(TheSelection().sel_end(), 15);
  EXPECT_FALSE(song.can_undo);
}

TEST_F(CopyToolbar, ARefusalRecordsNoUndoStep) {
  Place({N(0, 0)});
  // Nothing is selected after SetUp. Insert and delete-and-close are missing from the list because
  // they accept that and edit one step.
  for (int button : {DEL, X1, X2, X3, X4}) Press(button, 0);
  EXPECT_FALSE(song.can_undo);
  EXPECT_FALSE(host.modified);
}

// ---- One undo step per editing button ----

struct UndoCase {
  const char* name;
  int button;
  Selection selection;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

class EachButtonUndoes : public CopyToolbar, public ::testing::WithParamInterface<UndoCase> {};

// A song with notes, events and free slots left behind by an earlier removal,
// so that an undo that only rebuilt the lists would show.
TEST_P(EachButtonUndoes, UndoRestoresTheSongBitForBitAndRedoRepeatsIt) {
  Place({N(0, 0, 4), N(0, 16, 8, 40), Event(0, 18, 100), N(0, 40), N(0, 64, 20), N(5, 20, 2),
         N(9, 8), N(9, 24), N(14, 70)});
  // Leaves a hole among the used slots, which the images compared below must show again after the
  // undo.
  song.RemoveRecordAt(16);  // current track 0
  Select(GetParam().selection);
  TheSelection().sel_measure_count = 2;
  const std::vector<int64_t> before = SongImage(song);
  Press(GetParam().button, 16);
  const std::vector<int64_t> after = SongImage(song);
  // Without this check a button that did nothing would pass the comparisons that follow.
  ASSERT_NE(after, before) << "the button changed nothing";
  ASSERT_TRUE(song.can_undo);
  UndoCommand();
  EXPECT_EQ(SongImage(song), before);
  // The history was empty before the press, so one undo that empties it again proves the button
  // recorded a single step.
  EXPECT_FALSE(song.can_undo) << "more than one step";
  RedoCommand();
  // The image has to match the one taken after the press, so redo must bring back that state and
  // not merely an equal list of notes.
  EXPECT_EQ(SongImage(song), after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Buttons, EachButtonUndoes,
    ::testing::Values(UndoCase{"X1OneTrack", X1, {9, 0, 0, 15}},
                      UndoCase{"X2AllTracks", X2, {0, 1, 0, 31}},
                      UndoCase{"X3AllTracks", X3, {0, 1, 0, 15}},
                      UndoCase{"X4OneTrack", X4, {0, 0, 0, 7}},
                      UndoCase{"Del", DEL, {0, 1, 16, 47}},
                      UndoCase{"InsertOfASelection", INSERT, {0, 1, 8, 23}},
                      UndoCase{"InsertOfOneStep", INSERT, NONE},
                      UndoCase{"DeleteAndCloseOfASelection", DELETE_AND_CLOSE, {5, 0, 0, 15}},
                      UndoCase{"DeleteAndCloseOfOneStep", DELETE_AND_CLOSE, NONE}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
