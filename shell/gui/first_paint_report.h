// For the start-up benchmark (bench/startup_ratio.sh): when the environment
// holds KANTIVA_FIRST_PAINT_SINCE, the launch time in nanoseconds since the
// epoch, the program prints on stdout how many milliseconds after the launch
// its first window was painted and back in the event loop, then ends. Without
// the variable this does nothing.
#pragma once

// Call once, after the QApplication exists and before any window is shown.
void ReportFirstPaintIfAsked();
