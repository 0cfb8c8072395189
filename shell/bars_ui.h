// What the shell logic asks of the three tool bars (player, track, copy):
// their fields, whether they take input, docked or floating, and where they
// and the main window stand.
#pragma once

#include <string>

class BarsUi {
 public:
  virtual ~BarsUi() = default;

  // All three: off while a configuration dialog is open.
  virtual void EnableBars(bool enable) { (void)enable; }
  // The player bar alone: off while an edit dialog is open.
  virtual void EnablePlayerBar(bool enable) { (void)enable; }

  // Track bar.
  virtual void SetTrackBarWait(const std::string& text) { (void)text; }
  virtual void SetTrackBarTrack(const std::string& text) { (void)text; }
  virtual void SetMuteBox(int track, bool ticked) {
    (void)track;
    (void)ticked;
  }

  // Player bar position fields.
  virtual void SetPlayerPosition(const std::string& measure, const std::string& step) {
    (void)measure;
    (void)step;
  }

  // The three bars inside the main window below the roll, or as windows.
  virtual void DockBars(bool docked) { (void)docked; }
  // The main window and the bars where a first start puts them.
  virtual void ResetWindowPlaces() {}

  // Copy toolbar.
  virtual void ShowCopyBar(bool shown) { (void)shown; }
  virtual void SetCopyBarHint(const std::string& text) { (void)text; }
  virtual void SetCopyBarStatusText(const std::string& text) { (void)text; }
  virtual void SetCopyBarIndicators(const char* current, const char* grid, const char* drag) {
    (void)current;
    (void)grid;
    (void)drag;
  }
};

// The installed bars (do-nothing ones until SetBarsUi).
BarsUi& TheBars();
// Installs `ui` (null restores the do-nothing one); returns the previous one.
BarsUi* SetBarsUi(BarsUi* ui);
