// The desktop program's windows, null until made: the main window first, the
// three bars after it (on a start with saved places, after the first paint).
#pragma once

class MainWindow;
class TrackBar;
class PlayerBar;
class CopyBar;

struct ProgramWindows {
  MainWindow* main_window = nullptr;
  PlayerBar* player_bar = nullptr;
  TrackBar* track_bar = nullptr;
  CopyBar* copy_bar = nullptr;
};
