/*
 * Formats an output's settings and its running figures into fixed buffers and returns them as
 * strings. snprintf bounds each line, so an overlong driver or device name is cut short at 511
 * characters.
 */
#include "sound/output_report.h"

#include <cstdio>

std::string DescribeFormat(const OutputFormat& format) {
  char line[512];
  std::snprintf(line, sizeof line, "%s, %s, %u Hz, %u frames, %u channels, %.1f ms",
                format.driver.empty() ? "SDL's choice" : format.driver.c_str(),
                format.device.empty() ? "System default" : format.device.c_str(), format.rate,
                format.frames, format.channels, PeriodMilliseconds(format));
  return line;
}

// The casts make the 64-bit counts match %llu, since uint64_t is a different type on some
// platforms.
std::string DescribeHealth(const HealthFigures& health) {
  char line[160];
  std::snprintf(line, sizeof line,
                "load %u %% (worst %u %% since it opened), %llu late callbacks of %llu",
                health.load_percent, health.peak_load_percent,
                static_cast<unsigned long long>(health.late_callbacks),
                static_cast<unsigned long long>(health.callbacks));
  return line;
}
