// The main window as the shell sees it.
#pragma once

#include <functional>
#include <utility>

#include "shell/gui/program_windows.h"
#include "shell/main_window_ui.h"

class QtBars;

class QtMainWindowUi : public MainWindowUi {
 public:
  // `bars` gives their places to the settings written at quit.
  QtMainWindowUi(const ProgramWindows& windows, const QtBars& bars) : w_(windows), bars_(bars) {}
  bool MessageLoopEnded() const { return loop_ended_; }
  // Told when playback starts and stops.
  void SetPlaybackWatcher(std::function<void(bool)> watcher) {
    playback_watcher_ = std::move(watcher);
  }
  // Starts the one-shot timer that calls RecoveryTimerFired.
  void SetRecoveryTimer(std::function<void(int)> start) { recovery_timer_ = std::move(start); }

  void SetTitle(const std::string& title) override;
  void Repaint(const PixelRect& area) override;
  bool PointerInView(ViewPointer& at) override;
  void FocusMainWindow() override;
  void RaiseMainWindow() override;
  void AcceptDrops(bool accept) override;
  void PlaybackRunning(bool running) override;
  void EndMessageLoop() override;
  void HideWindows() override;
  void StartRecoveryTimer(int delay_ms) override;
  void FillWindowSettings(Settings& settings) override;

 private:
  const ProgramWindows& w_;
  const QtBars& bars_;
  bool loop_ended_ = false;
  std::function<void(bool)> playback_watcher_;
  std::function<void(int)> recovery_timer_;
};
