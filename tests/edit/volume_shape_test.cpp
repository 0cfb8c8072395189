/*
 * Checks ShapeVolume, which rewrites the volumes of existing records in a range, either by simple
 * arithmetic or along a curve, and the random source in edit/random.h. Place puts one record on
 * each consecutive step of track 2; Shape runs a mode, requires success and valid lists, and
 * returns the resulting volumes. Records without a volume stay without one, though they can still
 * count as a place in a curve. Expected numbers are rounded down.
 */
#include "edit/volume_shape.h"

#include <vector>

#include <gtest/gtest.h>

#include "edit/random.h"
#include "edit/volume_curves.h"
#include "edit_fixture.h"

namespace {

constexpr int NONE = NO_CHANGE;

class VolumeShapeTest : public EditTest {
 protected:
  // Records on track 2 at consecutive steps from `first`, with these volumes.
  void Place(const std::vector<int>& volumes, int32_t first = 0, int key = 36) {
    for (size_t i = 0; i < volumes.size(); ++i) {
      PlaceRecord(*song, 2,
                  TestRecord{first + int32_t(i), 1, uint8_t(key), uint8_t(volumes[i]), 6});
    }
  }
  std::vector<int> Shape(int mode, int value = 1, int32_t from = 0, int32_t to = 1000) {
    // Success means that the range held records, not that something changed: modes without an
    // effect must return true here as well.
    EXPECT_TRUE(ShapeVolume(*song, Range(2, from, to, value, mode)));
    EXPECT_LISTS_VALID();
    return Volumes(2);
  }
};

struct CurveCase {
  int mode;
  std::vector<int> after;
};
// A failure names the case, not its bytes.
void PrintTo(const CurveCase& c, std::ostream* out) { *out << "Mode" << c.mode; }

class FiveRecordCurveTest : public VolumeShapeTest,
                            public ::testing::WithParamInterface<CurveCase> {};

TEST_P(FiveRecordCurveTest, FiveRecordsOfVolume200) {
  Place({200, 200, 200, 200, 200});
  EXPECT_EQ(Shape(GetParam().mode), GetParam().after);
}

// The fades out and in divide differently. Mode 67 uses the record count, 200 * (5 - i) / 5, and
// ends at 40; mode 77 uses the count less one, 200 * i / 4, and reaches 200. Mode 76 squares that
// share: 200 * 1 / 16 = 12.
INSTANTIATE_TEST_SUITE_P(
    Curves, FiveRecordCurveTest,
    ::testing::Values(CurveCase{65, {200, 199, 193, 165, 51}},
                      CurveCase{66, {200, 192, 166, 112, 0}},
                      CurveCase{67, {200, 160, 120, 80, 40}}, CurveCase{68, {200, 104, 50, 20, 4}},
                      CurveCase{69, {200, 58, 16, 3, 0}}, CurveCase{71, {200, 189, 147, 100, 25}},
                      CurveCase{72, {200, 200, 184, 174, 110}},
                      CurveCase{73, {205, 186, 177, 116, 29}}, CurveCase{76, {0, 12, 50, 112, 200}},
                      CurveCase{77, {0, 50, 100, 150, 200}}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(VolumeShapeTest, CurveCasesOnOtherRanges) {
  struct Case {
    const char* name;
    std::vector<int> before;
    int32_t first;
    int mode;
    std::vector<int> after;
  };
  // Mode 75 draws a straight line from the first volume to the last: 200 to 40 over four gaps is
  // 40 a step, whatever lay between. Mode 67 starts from the largest volume, so 250 * 3 / 4 gives
  // 187 on the second of four records. Mode 72 starts from the first volume instead: 100 gives 92,
  // 87 and 55 at the end of the long range.
  const Case cases[] = {
      {"start to end", {200, 180, 160, 120, 40}, 0, 75, {200, 160, 120, 80, 40}},
      {"slow fade of four", {200, 200, 200, 200}, 0, 66, {200, 190, 155, 73}},
      {"small at end on three steps", {200, 200, 200}, 10, 72, {200, 190, 174}},
      {"small at end on two steps", {200, 200}, 10, 72, {200, 184}},
      {"small at end on four steps", {200, 200, 200, 200}, 10, 72, {200, 190, 180, 150}},
      {"small at end of a long range",
       {100, 200, 200, 200, 200, 200, 200},
       0,
       72,
       {100, 100, 100, 100, 92, 87, 55}},
      {"linear fade takes the largest volume", {50, 100, 250, 10}, 0, 67, {250, 187, 125, 62}},
      {"an event without volume still counts",
       {200, NONE, 200, 200, 200},
       0,
       67,
       {200, NONE, 120, 80, 40}},
      {"fade in of one record", {120}, 0, 77, {120}},
      {"slow fade in of one record", {120}, 0, 76, {120}},
      {"start to end of one record", {120}, 0, 75, {120}},
      {"tremolo of one record", {120}, 0, 73, {120}},
      {"no curve for mode 64", {120, 130}, 0, 64, {120, 130}},
      {"no curve for mode 78", {120, 130}, 0, 78, {120, 130}},
  };
  for (const Case& c : cases) {
    song->Reset();
    Place(c.before, c.first);
    EXPECT_EQ(Shape(c.mode), c.after) << c.name;
  }
}

TEST_F(VolumeShapeTest, SmallFadeAtEndUsesTheFirstRecordsVolumeEvenWithoutOne) {
  Place({NONE, 200, 200, 200, 200});
  // The shares are the 95, 90 and 75 percent of the four-step case above, taken of 255 instead of
  // 200: 242, 229 and 191. The second record's full share is held to 254.
  EXPECT_EQ(Shape(72), (std::vector<int>{NONE, 254, 242, 229, 191}));
}

TEST_F(VolumeShapeTest, DefaultValueTakesTheTracksDefault) {
  song->default_volume[2] = 77;
  Place({200, NONE, 10});
  EXPECT_EQ(Shape(70), (std::vector<int>{77, NONE, 77}));
}

TEST_F(VolumeShapeTest, SimpleModesClamp) {
  struct Case {
    int mode, value, before, after;
  };
  // Mode 10 scales by value / 128: 200 * 144 / 128 = 225. Sums and products stop at 254 and
  // differences at 0.
  const Case cases[] = {
      {0, 100, 200, 254},  {0, 5, 100, 105},    {1, 250, 100, 0},
      {1, 5, 100, 95},     {10, 144, 200, 225}, {10, 112, 200, 175},
      {10, 144, 254, 254}, {10, 0, 200, 0},     {7, 50, 100, 100},  // not a mode
  };
  for (const Case& c : cases) {
    song->Reset();
    Place({c.before, NONE});
    EXPECT_EQ(Shape(c.mode, c.value), (std::vector<int>{c.after, NONE}))
        << "mode " << c.mode << " value " << c.value;
  }
}

TEST_F(VolumeShapeTest, OnlyTheRangeChanges) {
  Place({200, 200, 200, 200, 200, 200, 200});
  // Both ends are inclusive, and the curve spans only steps 2 to 4, so it divides by three.
  EXPECT_EQ(Shape(67, 1, 2, 4), (std::vector<int>{200, 200, 200, 133, 66, 200, 200}));
}

TEST_F(VolumeShapeTest, EmptyTrackOrRangeReportsNothingDone) {
  EXPECT_FALSE(ShapeVolume(*song, Range(2, 0, 100, 5, 0)));
  Place({200}, 50);
  EXPECT_FALSE(ShapeVolume(*song, Range(2, 0, 49, 5, 0)));
  EXPECT_FALSE(ShapeVolume(*song, Range(2, 51, 100, 5, 0)));
  EXPECT_EQ(Volumes(2), std::vector<int>{200});
}

TEST_F(VolumeShapeTest, RandomStaysWithin0To250AndMoves) {
  // The 200 records at 254 must move, since results stop at 250. Passing 300 therefore needs more
  // than half of the other 200 to move too.
  std::vector<int> before(400, 254);
  for (int i = 0; i < 100; ++i) before[i] = 0;
  for (int i = 100; i < 200; ++i) before[i] = 128;
  Place(before);
  const std::vector<int> after = Shape(74);
  int moved = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_GE(after[i], 0);
    EXPECT_LE(after[i], 250);
    moved += after[i] != before[i];
    if (i >= 100 && i < 200) {
      EXPECT_NEAR(after[i], 128, 12 * 6);
    }
  }
  EXPECT_GT(moved, 300);
}

TEST(RandomTest, DrawsUniformIntegersInRange) {
  int low = 0, high = 0;
  int first = NextRandom();
  bool varied = false;
  for (int i = 0; i < 20000; ++i) {
    const int r = NextRandom();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, RANDOM_MAX);
    low += r < RANDOM_MAX / 2;
    high += r > RANDOM_MAX / 2;
    varied = varied || r != first;
  }
  EXPECT_TRUE(varied);
  // For 20,000 even draws the two counts differ by about 141 as one standard deviation, so 1000
  // leaves a wide margin against chance failures.
  EXPECT_NEAR(low, high, 1000);
}

}  // namespace
