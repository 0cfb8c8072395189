// The desktop program as one object: its start-up in order, its windows, the
// keyboard shortcuts, the playback display, and its end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QTimer>

#include "shell/gui/bar_keeper.h"
#include "shell/gui/interruption_watch.h"
#include "shell/gui/message_sink.h"
#include "shell/gui/program_windows.h"
#include "shell/gui/qt_window_layer.h"
#include "shell/shell_roll_host.h"
#include "shell/shell_song_host.h"

// Calls `after` once, in the event loop's turn after the watched widget's
// first paint.
class FirstPaintHook : public QObject {
 public:
  explicit FirstPaintHook(std::function<void()> after);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> after_;
  bool seen_ = false;
};

class DesktopProgram : public QObject {
  Q_OBJECT
 public:
  DesktopProgram();
  ~DesktopProgram() override;
  // Start-up up to the message loop; `command_line` names a song to open.
  void Start(const std::string& command_line);
  // Runs the message loop until Quit; returns its exit code.
  int Run();
  // After Quit or a signal, which wrote what must outlive the program (the
  // settings, the recovery copies): a render still running is stopped and its
  // temporary copy removed, and the process ends at once. The system takes
  // back the rest (the sound card and one still being opened, the threads,
  // the windows), where giving it back by hand can wait seconds on a sound
  // server that does not answer.
  [[noreturn]] void EndProcessNow(int code);
  // Whether the sound card's opening has settled (opened or failed).
  bool SoundDeviceSettled() const { return !sound_device_check_.isActive(); }
  // Whether FinishStart has run (the voices built, the bars made and shown).
  bool StartFinished() const { return start_finished_; }
  const ProgramWindows& Windows() const { return windows_; }
  QtWindowLayer& Ui() { return ui_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateBars();
  // No saved main window: a layout for a first start on the primary screen.
  void LayOutFirstStart();
  // Reset Window Places: the first start's layout again, the bars kept docked
  // or floating and shown or hidden as they are.
  void ResetWindowPlaces();
  // Starts making the piano roll's first picture for the size the window will
  // show it at, beside the rest of the start-up.
  void MakeCanvasPictureAhead();
  void ShowMainWindow();
  // What the first click or key needs but the first paint does not: the
  // voices, the bars (made, on a start with saved places, and shown), the
  // window icon. Runs once, in the turn
  // after the main window's first paint or before the first input, whichever
  // comes first.
  void FinishStart();
  bool IsInput(const QEvent* event) const;

  ProgramWindows windows_;
  QtWindowLayer ui_{windows_};
  std::unique_ptr<MessageBoxSink> message_sink_;
  ShellSongHost song_host_;
  ShellRollHost roll_host_;
  QTimer playback_display_;
  QTimer sound_device_check_;
  QTimer sound_device_watch_;  // once the first check has settled
  QTimer leftover_copies_check_;
  std::unique_ptr<FirstPaintHook> first_paint_hook_;
  std::unique_ptr<BarKeeper> bar_keeper_;
  bool start_finished_ = false;
  QTimer recovery_timer_;
  std::unique_ptr<InterruptionWatch> interruption_watch_;
};
