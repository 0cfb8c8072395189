// What the shell logic asks of the main window: its title, its piano roll's
// picture and pointer, focus, drops, the message loop, the windows' end and
// their places, and the recovery timer.
#pragma once

#include <cstdint>
#include <string>

#include "roll/roll_host.h"
#include "view/view_host.h"

struct Settings;

class MainWindowUi {
 public:
  virtual ~MainWindowUi() = default;

  virtual void SetTitle(const std::string& title) { (void)title; }
  // Repaints this part of the view from its finished picture (PaintView).
  virtual void Repaint(const PixelRect& area) { (void)area; }
  void RepaintView() { Repaint(ClientArea()); }
  void RepaintNoteArea() { Repaint(NoteAreaColumns()); }
  // False when the window cannot tell where the pointer is.
  virtual bool PointerInView(ViewPointer& at) {
    (void)at;
    return false;
  }
  virtual void FocusMainWindow() {}
  virtual void RaiseMainWindow() {}
  virtual void AcceptDrops(bool accept) { (void)accept; }
  // Playback started or stopped: the window looks at the sequencer's position
  // only while it runs.
  virtual void PlaybackRunning(bool running) { (void)running; }
  virtual void EndMessageLoop() {}
  // The program is ending: every window leaves the screen at once, before
  // what is left to write is written.
  virtual void HideWindows() {}
  // Calls RecoveryTimerFired once after this many milliseconds; a new request
  // replaces the one waiting.
  virtual void StartRecoveryTimer(int delay_ms) { (void)delay_ms; }
  // The main window's normal rectangle and maximized state and the three bars'
  // positions, for the settings written at quit.
  virtual void FillWindowSettings(Settings& settings) { (void)settings; }
};

// The installed main window (a do-nothing one until SetMainWindowUi).
MainWindowUi& TheMainWindow();
// Installs `ui` (null restores the do-nothing one); returns the previous one.
MainWindowUi* SetMainWindowUi(MainWindowUi* ui);
