// "Copy" and "Bulk Copy": the checks in their order, then one undo step that
// copies what was asked.
#include "dialogs/copy_dialogs.h"

#include <vector>

#include "base/gcc_false_alarms.h"
#include "edit_dialog_fixture.h"

namespace {

// A copy that passes every check: melody 1, measure 0, onto melody 2 at measure 2.
CopyFields GoodCopy() {
  // position lists the start measure and step, the end measure and step, the destination measure
  // and step, then the times. The end is exclusive: 0:0 to 1:0 covers steps 0 to 15.
  CopyFields f;
  f.source_track = "1";
  f.dest_track = "2";
  f.position = {"0", "0", "1", "0", "2", "0", "1"};
  return f;
}

class CopyDialog : public EditDialogTest {
 protected:
  void SetUp() override {
    EditDialogTest::SetUp();
    // This has to follow the base SetUp, which starts the song afresh. Steps 16 and 20 lie beyond
    // the first measure, so they show where a copied range stops.
    FillTrack(song(), 0, {{0}, {4}, {8}, {16}});
    FillTrack(song(), 9, {{2}, {20}});
  }
};

// Several rows break a later check besides the expected one, which pins the order: times, source
// track, destination track, start and end step, destination step, then the range. A range of a
// single step, 0:0 to 0:1, is refused like an empty one.
TEST_F(CopyDialog, TheFirstFailingCheckWinsAndNothingChanges) {
  struct Case {
    const char* what;
    void (*edit)(CopyFields&);
    DialogMessage message;
  };
  GCC12_FALSE_RESTRICT_WARNING_OFF
  const Case cases[] = {
      {"times 0 with every other field wrong",
       [](CopyFields& f) {
         f = {"Z", "Z", {"", "16", "", "16", "", "16", "0"}};
       },
       {49, 10}},
      {"times empty", [](CopyFields& f) { f.position.times = ""; }, {49, 10}},
      {"source Z",
       [](CopyFields& f) {
         f.source_track = "Z";
         f.dest_track = "9";
       },
       {52, 10}},
      {"source q, destination 9",
       [](CopyFields& f) {
         f.source_track = "q";
         f.dest_track = "9";
       },
       {56, 10}},
      {"start step 16",
       [](CopyFields& f) {
         f.position.start_step = "16";
         f.position.dest_step = "16";
       },
       {50, 10}},
      {"end step 16",
       [](CopyFields& f) {
         f.position.end_step = "16";
         f.position.dest_step = "16";
       },
       {50, 10}},
      {"destination step 16",
       [](CopyFields& f) {
         f.position.dest_step = "16";
         f.position.end_measure = "";
       },
       {55, 10}},
      {"the ~ fields empty", [](CopyFields& f) { f.position.end_measure = ""; }, {48, 10}},
      {"a one-step range",
       [](CopyFields& f) {
         f.position.end_measure = "0";
         f.position.end_step = "1";
       },
       {48, 10}},
      {"end before start", [](CopyFields& f) { f.position.start_measure = "2"; }, {48, 10}},
  };
  GCC12_FALSE_RESTRICT_WARNING_ON
  const std::vector<TestRecord> before = TrackRecords(song(), 1);
  for (const Case& c : cases) {
    // The fields start afresh for each case, so only the row's own edit can cause the message; the
    // song carries over from case to case.
    CopyFields fields = GoodCopy();
    c.edit(fields);
    EXPECT_EQ(RunCopy(fields), c.message) << c.what;
    EXPECT_EQ(UndoSteps(), 0) << c.what;
    EXPECT_EQ(TrackRecords(song(), 1), before) << c.what;
  }
}

TEST_F(CopyDialog, OkCopiesTheRangeTimesOverAsOneUndoStep) {
  CopyFields fields = GoodCopy();
  fields.position.times = "2";
  fields.position.dest_step = "3";
  EXPECT_EQ(RunCopy(fields), (DialogMessage{8, 36}));
  // Steps 0, 4 and 8 lie in the range and 16 does not. Measure 2, step 3 is step 35, which gives
  // 35, 39 and 43; the second time starts one range length, 16 steps, later at 51.
  EXPECT_EQ(TrackSteps(song(), 1), (std::vector<int32_t>{35, 39, 43, 51, 55, 59}));
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{0, 4, 8, 16}));
  EXPECT_EQ(UndoSteps(), 1);
  // The dialog stays open: the same fields again are another step.
  EXPECT_EQ(RunCopy(fields), (DialogMessage{8, 36}));
  EXPECT_EQ(UndoSteps(), 2);
  UndoCommand();
  UndoCommand();
  EXPECT_TRUE(TrackSteps(song(), 1).empty());
}

TEST_F(CopyDialog, SignsBlanksAndLongNumbersReadAsTheFieldsHoldThem) {
  CopyFields fields = GoodCopy();
  fields.source_track = " q2";  // blank, then "q": drum Q; the rest is ignored
  fields.dest_track = "2";
  fields.position.end_measure = "+2";
  fields.position.dest_measure = "1234";  // 123
  fields.position.times = " 1";
  FillTrack(song(), 8, {{5}, {40}});
  // The end measure "+2" is step 32, so of drum Q's steps 5 and 40 only 5 is copied, and it lands
  // on 123 * 16 + 5 = 1973.
  EXPECT_EQ(RunCopy(fields), (DialogMessage{8, 36}));
  EXPECT_EQ(TrackSteps(song(), 1), (std::vector<int32_t>{123 * 16 + 5}));
}

TEST_F(CopyDialog, BulkCopyChecksTheSameFieldsWithoutTracks) {
  BulkCopyFields fields = PrefillBulkCopy(song());
  // The position fails each check at first, and the lines below repair one field at a time. Empty
  // measures read as 0, so once the steps are mended the range runs from 0 to 0 and is still
  // refused.
  fields.position = {"", "16", "", "16", "", "16", "0"};
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{49, 10}));
  fields.position.times = "1";
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{50, 10}));
  fields.position.start_step = "0";
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{50, 10}));
  fields.position.end_step = "0";
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{55, 10}));
  fields.position.dest_step = "0";
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{48, 10}));
  EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(CopyDialog, BulkCopyCopiesEachCheckedTrackOntoItself) {
  BulkCopyFields fields = PrefillBulkCopy(song());
  fields.position = {"0", "0", "2", "0", "4", "0", "1"};
  CheckOnlyTrack(fields, 9);  // "Current" on drum track W
  for (int t = 0; t < TRACK_COUNT; ++t) EXPECT_EQ(fields.tracks[t], t == 9) << t;
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{8, 36}));
  // Measures 0 and 1 go to measure 4, which is 64 steps on: 2 becomes 66 and 20 becomes 84. Track
  // 0 is not checked and keeps its steps.
  EXPECT_EQ(TrackSteps(song(), 9), (std::vector<int32_t>{2, 20, 66, 84}));
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{0, 4, 8, 16}));

  CheckAllTracks(fields);
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{8, 36}));
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{0, 4, 8, 16, 64, 68, 72, 80}));
  EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(CopyDialog, BulkCopyWithNoTrackCheckedStillRecordsAStepAndSaysCopied) {
  BulkCopyFields fields = PrefillBulkCopy(song());
  fields.position = {"0", "0", "2", "0", "4", "0", "1"};
  fields.tracks.fill(false);
  // Having no track checked is not an error: the message is the one a real copy gives, and a step
  // enters the undo history although track 0 is unchanged.
  EXPECT_EQ(RunBulkCopy(fields), (DialogMessage{8, 36}));
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_EQ(TrackSteps(song(), 0), (std::vector<int32_t>{0, 4, 8, 16}));
}

}  // namespace
