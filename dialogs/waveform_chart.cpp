/*
 * Maps waveform numbers to chart cells, chart points back to waveform numbers, and samples to a
 * line inside a cell. The middle gap enters through ColumnLeft, so ChartCell and
 * WaveformAtChartPoint agree on where the columns start.
 */
#include "dialogs/waveform_chart.h"

#include <cstdint>

#include "resources/sound_resources.h"
#include "sound/voice_tables.h"

namespace {

constexpr int MIDDLE_COLUMN = CHART_COLUMNS / 2;
// Room for the waveform's number above the line and a little air around it.
constexpr double LINE_MARGIN_X = 3;
constexpr double LINE_TOP = 14;
constexpr double LINE_BOTTOM_MARGIN = 4;

// Column 4 starts at 4 * 36 = 144 and column 5 at 5 * 36 + 4 = 184, which leaves 180..183 to the
// gap.
int ColumnLeft(int column) {
  return column * CHART_CELL_WIDTH + (column >= MIDDLE_COLUMN ? CHART_MIDDLE_GAP : 0);
}

}  // namespace

ChartRect ChartCell(int wave) {
  const int row = wave / CHART_COLUMNS;
  const int column = wave % CHART_COLUMNS;
  return {ColumnLeft(column), row * CHART_CELL_HEIGHT, CHART_CELL_WIDTH, CHART_CELL_HEIGHT};
}

std::optional<int> WaveformAtChartPoint(int x, int y) {
  // Negative values must be turned away before dividing: -5 / 36 is 0 and would count as column 0.
  if (x < 0 || y < 0 || x >= CHART_WIDTH || y >= CHART_HEIGHT) return std::nullopt;
  const int row = y / CHART_CELL_HEIGHT;
  const int middle = ColumnLeft(MIDDLE_COLUMN);
  int column;
  if (x < middle - CHART_MIDDLE_GAP) {
    column = x / CHART_CELL_WIDTH;
  } else if (x >= middle) {
    column = MIDDLE_COLUMN + (x - middle) / CHART_CELL_WIDTH;
  } else {
    return std::nullopt;
  }
  return row * CHART_COLUMNS + column;
}

std::vector<ChartPoint> WaveformChartLine(int wave) {
  auto table = FindSoundResource("WAVE100");
  // The table must hold all the waveforms, so the samples read below lie inside it whatever the
  // number.
  if (wave < 0 || wave >= WAVEFORMS || table.size() < size_t{WAVEFORMS} * WAVEFORM_SAMPLES)
    return {};
  const ChartRect cell = ChartCell(wave);
  const double left = cell.left + LINE_MARGIN_X;
  const double width = cell.width - 2 * LINE_MARGIN_X;
  const double top = cell.top + LINE_TOP;
  const double height = cell.height - LINE_TOP - LINE_BOTTOM_MARGIN;
  const uint8_t* samples = table.data() + size_t(wave) * WAVEFORM_SAMPLES;
  std::vector<ChartPoint> line;
  line.reserve(WAVEFORM_SAMPLES);
  for (int i = 0; i < WAVEFORM_SAMPLES; ++i) {
    // Signed 8-bit samples: 127 at the top of the band, -128 at its bottom.
    const int sample = static_cast<int8_t>(samples[i]);
    // Dividing by WAVEFORM_SAMPLES - 1 puts the last sample exactly on the right margin.
    line.push_back(
        {left + width * i / (WAVEFORM_SAMPLES - 1), top + height * (127.0 - sample) / 255.0});
  }
  return line;
}
