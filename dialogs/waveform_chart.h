// The Instruments dialog's chart of the 100 waveforms: ten rows of ten cells,
// row r column c showing waveform 10 r + c, drawn from the waveform table
// itself. Positions are in the chart's own px, (0, 0) at its top-left; a
// window scales them to its screen.
#pragma once

#include <optional>
#include <vector>

constexpr int CHART_COLUMNS = 10;
constexpr int CHART_ROWS = 10;
constexpr int CHART_CELL_WIDTH = 36;
constexpr int CHART_CELL_HEIGHT = 48;
// Between the fifth and the sixth column, so the eye finds a column quickly.
constexpr int CHART_MIDDLE_GAP = 4;
constexpr int CHART_WIDTH = CHART_COLUMNS * CHART_CELL_WIDTH + CHART_MIDDLE_GAP;
constexpr int CHART_HEIGHT = CHART_ROWS * CHART_CELL_HEIGHT;

struct ChartRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ChartPoint {
  double x = 0;
  double y = 0;
};

// The cell of waveform 0..99.
ChartRect ChartCell(int wave);
// The waveform whose cell holds the point; none outside the cells (the middle
// gap included).
std::optional<int> WaveformAtChartPoint(int x, int y);
// One cycle of the waveform as a line across its cell, inside a margin, the
// highest sample at the top. Empty when the table is missing.
std::vector<ChartPoint> WaveformChartLine(int wave);
