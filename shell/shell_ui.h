// What the shell logic asks of the window layer. The desktop program installs
// its windows here; without one every request does nothing, which is what the
// headless tests of the logic want.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/edit_dialog_kinds.h"
#include "view/view_host.h"

struct Settings;

// Where the pointer is over the piano roll, in client pixels, with the keys
// held (POINTER_* flags of shell/pointer_flags.h).
struct ViewPointer {
  int32_t x = 0;
  int32_t y = 0;
  unsigned held_keys = 0;
};

// File chooser results.
constexpr int CHOOSE_CANCELLED = 1;
constexpr int CHOOSE_EXISTS = 2;
constexpr int CHOOSE_OK = 3;

class ShellUi {
 public:
  virtual ~ShellUi() = default;

  // Main window.
  virtual void SetTitle(const std::string& title) { (void)title; }
  // Repaints this part of the view from its finished picture (PaintView).
  virtual void Repaint(const PixelRect& area) { (void)area; }
  void RepaintView() { Repaint(ClientArea()); }
  void RepaintNoteArea() { Repaint(NoteAreaColumns()); }
  virtual void UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) {
    (void)bar; (void)state;
  }
  // False when the window cannot tell where the pointer is.
  virtual bool PointerInView(ViewPointer& at) { (void)at; return false; }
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

  // Menu bar: items by command number, top-level menus by position.
  virtual void SetMenuItemText(int command, const std::string& text) { (void)command; (void)text; }
  virtual void EnableMenuItem(int command, bool enabled) { (void)command; (void)enabled; }
  virtual void CheckMenuItem(int command, bool checked) { (void)command; (void)checked; }
  virtual void EnableTopMenu(int position, bool enabled) { (void)position; (void)enabled; }

  // The three tool bars, in the order player, track, copy: off while a
  // configuration dialog is open.
  virtual void EnableBars(bool enable) { (void)enable; }
  // The player bar alone: off while an edit dialog is open.
  virtual void EnablePlayerBar(bool enable) { (void)enable; }

  // The theme changed: the player and track bars' buttons take their images again.
  virtual void ReloadButtonImages() {}

  // Track bar.
  virtual void SetTrackBarWait(const std::string& text) { (void)text; }
  virtual void SetTrackBarTrack(const std::string& text) { (void)text; }
  virtual void SetMuteBox(int track, bool ticked) { (void)track; (void)ticked; }

  // Player bar position fields.
  virtual void SetPlayerPosition(const std::string& measure, const std::string& step) {
    (void)measure; (void)step;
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
    (void)current; (void)grid; (void)drag;
  }

  // Modal dialogs; each returns when the user closes it. The default
  // pan/volume dialog's file choosers propose names after `song_path`.
  virtual void RunEditDialog(EditDialog dialog) { (void)dialog; }
  virtual void RunDefaultPanVolumeDialog(const std::string& song_path) { (void)song_path; }
  // The song configuration dialogs, modal; each returns when the user closes
  // it. Song Properties says whether OK changed the song.
  virtual void RunInstrumentsDialog() {}
  virtual bool RunSongPropertiesDialog() { return false; }

  // File choosers; on CHOOSE_OK `path` holds the chosen path. `path` comes in
  // as the proposed name for the save chooser, and as the folder to start in
  // for the open chooser ("" = its own choice).
  virtual int ChooseOpenPath(int title_id, std::string& path) { (void)title_id; (void)path; return CHOOSE_CANCELLED; }
  virtual int ChooseSavePath(int title_id, std::string& path) { (void)title_id; (void)path; return CHOOSE_CANCELLED; }
  // The MIDI export's save chooser with its options panel; on CHOOSE_OK the
  // options have been stored (files/midi_options.h).
  virtual int ChooseMidiPath(int title_id, std::string& path) { (void)title_id; (void)path; return CHOOSE_CANCELLED; }
  // Import MIDI File's open chooser with its choice of the earlier octave;
  // on CHOOSE_OK `path` is a readable file.
  virtual int ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) {
    (void)path;
    (void)octave_as_written_before;
    return CHOOSE_CANCELLED;
  }

  // Export Audio: its options, then the render with its progress window.
  virtual void StartAudioExport() {}
  // The small dialogs: Help is modeless, the others modal.
  virtual void ShowHelpWindow() {}
  virtual void ShowAboutBox() {}
  virtual void ShowMemoryUsage() {}
  virtual void ShowThemesDialog() {}
};

// The installed window layer (a do-nothing one until SetShellUi).
ShellUi& TheShellUi();
// Installs `ui` (null restores the do-nothing one); returns the previous one.
ShellUi* SetShellUi(ShellUi* ui);
