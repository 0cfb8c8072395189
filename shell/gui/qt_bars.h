// The three tool bars as the shell and the view see them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "shell/bars_ui.h"
#include "shell/gui/program_windows.h"

class BarKeeper;
struct Settings;

class QtBars : public BarsUi {
 public:
  explicit QtBars(const ProgramWindows& windows) : w_(windows) {}
  // The bars were made: they start showing what the shell told them so far.
  void BarsMade();
  // What places the bars once they are shown.
  void SetBarKeeper(BarKeeper* keeper) { bar_keeper_ = keeper; }
  // False until the main window has been shown once; bars wait for it.
  void SetMainWindowShown(bool shown) { main_shown_ = shown; }
  void SetWindowPlacesReset(std::function<void()> reset) {
    window_places_reset_ = std::move(reset);
  }
  // The theme changed: the player and track bars' buttons take their images again.
  void ReloadButtonImages();
  // The three bars' positions, for the settings written at quit.
  void FillBarPlaces(Settings& settings) const;

  void EnableBars(bool enable) override;
  void EnablePlayerBar(bool enable) override;
  void SetTrackBarWait(const std::string& text) override;
  void SetTrackBarTrack(const std::string& text) override;
  void SetMuteBox(int track, bool ticked) override;
  void SetPlayerPosition(const std::string& measure, const std::string& step) override;
  void DockBars(bool docked) override;
  void ResetWindowPlaces() override {
    if (window_places_reset_) window_places_reset_();
  }
  void ShowCopyBar(bool shown) override;
  void SetCopyBarHint(const std::string& text) override;
  void SetCopyBarStatusText(const std::string& text) override;
  void SetCopyBarIndicators(const char* current, const char* grid, const char* drag) override;

 private:
  void ShowBarState();

  const ProgramWindows& w_;
  // What the bars show, kept while they are not made yet (on a start with
  // saved places they come after the first paint).
  struct BarState {
    std::optional<std::string> wait, track, hint, status;
    std::optional<std::pair<std::string, std::string>> position;
    std::optional<std::array<std::string, 3>> indicators;
    std::array<std::optional<bool>, 16> mute;
    bool enabled = true;
    bool player_enabled = true;
  } bars_;
  bool main_shown_ = false;
  BarKeeper* bar_keeper_ = nullptr;
  std::function<void()> window_places_reset_;
};
