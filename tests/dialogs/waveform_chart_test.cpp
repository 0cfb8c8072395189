/*
 * Checks the waveform chart from both directions: from a point to a waveform index, and from an
 * index to its cell and its drawn curve. The first test pins fixed points, the second ties the hit
 * test to the cell layout for waveforms 0 to 99, and the third compares the drawn line with the
 * samples in the sound resource.
 */
#include "dialogs/waveform_chart.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "resources/sound_resources.h"

namespace {

// Points of the chart and the waveform under each; the chart's top-left sits
// at (642, 73) of a window laid out like the classic one, so these are that
// window's points moved to the chart.
TEST(WaveformChart, APointPicksTheWaveformOfItsRowAndColumn) {
  struct Case {
    int x, y;
    std::optional<int> wave;
  };
  // x 179 still belongs to waveform 4 and x 184 is already waveform 5, so 180 to 183 lie in no
  // cell. A row holds ten waveforms: y 7 gives 0 and y 57 gives 10 at the same x.
  const Case cases[] = {
      {650 - 642, 80 - 73, 0},
      {830 - 642, 80 - 73, 5},
      {650 - 642, 130 - 73, 10},
      {0, 0, 0},
      {179, 47, 4},
      {180, 10, std::nullopt},  // the gap
      {183, 10, std::nullopt},
      {184, 10, 5},
      {CHART_WIDTH - 1, CHART_HEIGHT - 1, 99},
      {-1, 10, std::nullopt},
      {10, -1, std::nullopt},
      {CHART_WIDTH, 10, std::nullopt},
      {10, CHART_HEIGHT, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WaveformAtChartPoint(c.x, c.y), c.wave) << c.x << "," << c.y;
}

TEST(WaveformChart, EveryCellsPointsPickItsOwnWaveform) {
  for (int w = 0; w < 100; ++w) {
    const ChartRect cell = ChartCell(w);
    EXPECT_EQ(WaveformAtChartPoint(cell.left, cell.top), w);
    EXPECT_EQ(WaveformAtChartPoint(cell.left + cell.width - 1, cell.top + cell.height - 1), w);
  }
}

TEST(WaveformChart, TheLineFollowsTheSamplesInsideItsCell) {
  const uint8_t* table = FindSoundResource("WAVE100").data();
  for (int w : {0, 37, 99}) {
    const std::vector<ChartPoint> line = WaveformChartLine(w);
    ASSERT_EQ(line.size(), 256u);
    const ChartRect cell = ChartCell(w);
    for (const ChartPoint& p : line) {
      EXPECT_GE(p.x, cell.left);
      EXPECT_LE(p.x, cell.left + cell.width);
      EXPECT_GE(p.y, cell.top);
      EXPECT_LE(p.y, cell.top + cell.height);
    }
    // The samples are signed: read as unsigned, bytes from 0x80 up would win as the highest
    // instead of being negative.
    const int8_t* samples = reinterpret_cast<const int8_t*>(table) + 256 * w;
    const int highest = int(std::max_element(samples, samples + 256) - samples);
    const auto top =
        std::min_element(line.begin(), line.end(),
                         [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
    // y grows downwards. Heights are compared rather than indexes, since several samples can share
    // one pixel row.
    EXPECT_EQ(top->y, line[highest].y)
        << "waveform " << w << ": the highest sample is drawn highest";
    EXPECT_LT(line.front().x, line.back().x);
  }
  EXPECT_TRUE(WaveformChartLine(100).empty());
}

}  // namespace
