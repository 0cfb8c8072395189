// The desktop program's answers to the shell logic: its windows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "shell/shell_ui.h"

class BarKeeper;
class MainWindow;
class TrackBar;
class PlayerBar;
class CopyBar;
class HelpWindow;

struct ProgramWindows {
  MainWindow* main_window = nullptr;
  PlayerBar* player_bar = nullptr;
  TrackBar* track_bar = nullptr;
  CopyBar* copy_bar = nullptr;
};

class QtShellUi : public ShellUi {
 public:
  explicit QtShellUi(const ProgramWindows& windows) : w_(windows) {}
  // The bars, once made: they start showing what the shell told them so far.
  void SetBars(const ProgramWindows& windows);
  // What places the bars once they are shown.
  void SetBarKeeper(BarKeeper* keeper) { bar_keeper_ = keeper; }
  // False until the main window has been shown once; bars wait for it.
  void SetMainWindowShown(bool shown) { main_shown_ = shown; }
  bool MessageLoopEnded() const { return loop_ended_; }

  // ShellUi
  void SetTitle(const std::string& title) override;
  void Repaint(const PixelRect& area) override;
  void UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) override;
  bool PointerInView(ViewPointer& at) override;
  void ReloadButtonImages() override;
  void FocusMainWindow() override;
  void RaiseMainWindow() override;
  void AcceptDrops(bool accept) override;
  void PlaybackRunning(bool running) override;
  // Told when playback starts and stops.
  void SetPlaybackWatcher(std::function<void(bool)> watcher) { playback_watcher_ = std::move(watcher); }
  void EndMessageLoop() override;
  void HideWindows() override;
  void StartRecoveryTimer(int delay_ms) override;
  // Starts the one-shot timer that calls RecoveryTimerFired.
  void SetRecoveryTimer(std::function<void(int)> start) { recovery_timer_ = std::move(start); }
  void FillWindowSettings(Settings& settings) override;
  void SetMenuItemText(int command, const std::string& text) override;
  void EnableMenuItem(int command, bool enabled) override;
  void CheckMenuItem(int command, bool checked) override;
  void EnableTopMenu(int position, bool enabled) override;
  void EnableBars(bool enable) override;
  void EnablePlayerBar(bool enable) override;
  void SetTrackBarWait(const std::string& text) override;
  void SetTrackBarTrack(const std::string& text) override;
  void SetMuteBox(int track, bool ticked) override;
  void SetPlayerPosition(const std::string& measure, const std::string& step) override;
  void ShowCopyBar(bool shown) override;
  void DockBars(bool docked) override;
  void SetWindowPlacesReset(std::function<void()> reset) { window_places_reset_ = std::move(reset); }
  void ResetWindowPlaces() override {
    if (window_places_reset_) window_places_reset_();
  }
  void SetCopyBarHint(const std::string& text) override;
  void SetCopyBarStatusText(const std::string& text) override;
  void SetCopyBarIndicators(const char* current, const char* grid, const char* drag) override;
  void RunEditDialog(EditDialog dialog) override;
  void RunDefaultPanVolumeDialog(const std::string& song_path) override;
  void RunInstrumentsDialog() override;
  bool RunSongPropertiesDialog() override;
  int ChooseOpenPath(int title_id, std::string& path) override;
  int ChooseSavePath(int title_id, std::string& path) override;
  int ChooseMidiPath(int title_id, std::string& path) override;
  int ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) override;
  void StartAudioExport() override;
  void ShowHelpWindow() override;
  void ShowAboutBox() override;
  void ShowMemoryUsage() override;
  void ShowThemesDialog() override;
  // Null until Help is first opened.
  HelpWindow* Help() const { return help_window_; }

 private:
  void ShowBarState();

  ProgramWindows w_;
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
  bool loop_ended_ = false;
  HelpWindow* help_window_ = nullptr;  // owned by the main window
  BarKeeper* bar_keeper_ = nullptr;
  std::function<void(bool)> playback_watcher_;
  std::function<void()> window_places_reset_;
  std::function<void(int)> recovery_timer_;
};
