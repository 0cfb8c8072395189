/*
 * Answers the shell's requests with the Qt windows. Main window calls pass straight through, modal
 * dialogs hold the caller until they close, and the bars' texts, mute ticks and enabled states are
 * stored in bars_ as well as shown. Bars may be made after the shell has begun to set them:
 * SetBars then takes the new pointers and ShowBarState replays what was stored. The main window
 * must therefore exist before calls that use it, while bar pointers, the bar keeper and the
 * callbacks may still be empty.
 */
#include "shell/gui/qt_shell_ui.h"

#include <QApplication>
#include <QFile>

#include "dialogs/gui/audio_export_window.h"
#include "dialogs/gui/default_pan_volume_window.h"
#include "dialogs/gui/edit_dialog_windows.h"
#include "dialogs/gui/help_window.h"
#include "dialogs/gui/instruments_window.h"
#include "dialogs/gui/midi_export_window.h"
#include "dialogs/gui/small_dialogs.h"
#include "dialogs/gui/song_properties_window.h"
#include "dialogs/midi_export_dialog.h"
#include "shell/document.h"
#include "shell/gui/bar_keeper.h"
#include "shell/gui/copy_bar.h"
#include "shell/gui/file_choosers.h"
#include "shell/gui/main_window.h"
#include "shell/gui/player_bar.h"
#include "shell/gui/screen_areas.h"
#include "shell/gui/track_bar.h"
#include "shell/gui/view_canvas.h"
#include "shell/settings.h"

namespace {

// Paths are the system's 8-bit file names; the catalogue's plain ASCII reads
// the same in any of them.
QString Text(const std::string& text) {
  return QFile::decodeName(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

// A small modal dialog with the three bars off while it is open.
void RunModal(QDialog& dialog) {
  EnableBars(false);
  dialog.exec();
  EnableBars(true);
}

// The window's normal rectangle: its frame's top-left and its size.
void NormalPlacement(const QWidget* window, Settings& s) {
  // While the window is maximised or minimised its current geometry is not the one to come back
  // to, so Qt's remembered normal rectangle is used instead.
  QRect normal = window->isMaximized() || window->isMinimized() ? window->normalGeometry()
                                                                : window->geometry();
  // Qt's geometry starts inside the frame, but the saved corner is the frame's. With the inside at
  // (108, 130) and the frame at (100, 100) the offset is (8, 30), so a normal rectangle at (108,
  // 130) moves back to (100, 100) and keeps its size.
  QPoint frame_offset = window->geometry().topLeft() - window->frameGeometry().topLeft();
  ScreenRect saved = SavedGeometry(normal.translated(-frame_offset));
  s.window_left = saved.left;
  s.window_top = saved.top;
  s.window_width = saved.width;
  s.window_height = saved.height;
}

}  // namespace

void QtShellUi::SetBars(const ProgramWindows& windows) {
  // Replaces all four pointers, the main window's too, so the caller must pass the complete set
  // and not just the new bars.
  w_ = windows;
  ShowBarState();
}

void QtShellUi::ShowBarState() {
  // An empty optional means the shell has not set that value yet, and the bar keeps the text or
  // tick it was built with. The enabled flags have defaults and are applied regardless.
  if (w_.track_bar) {
    if (bars_.wait) w_.track_bar->SetWait(Text(*bars_.wait));
    if (bars_.track) w_.track_bar->SetTrack(Text(*bars_.track));
    for (int t = 0; t < 16; ++t)
      if (bars_.mute[size_t(t)]) w_.track_bar->SetMuteBox(t, *bars_.mute[size_t(t)]);
    w_.track_bar->setEnabled(bars_.enabled);
  }
  if (w_.player_bar) {
    if (bars_.position) w_.player_bar->SetPosition(Text(bars_.position->first), Text(bars_.position->second));
    w_.player_bar->setEnabled(bars_.player_enabled);
  }
  if (w_.copy_bar) {
    if (bars_.hint) w_.copy_bar->SetHint(Text(*bars_.hint));
    if (bars_.status) w_.copy_bar->SetStatus(Text(*bars_.status));
    if (const auto& i = bars_.indicators) w_.copy_bar->SetIndicators(Text((*i)[0]), Text((*i)[1]), Text((*i)[2]));
    w_.copy_bar->setEnabled(bars_.enabled);
  }
}

void QtShellUi::SetTitle(const std::string& title) { w_.main_window->setWindowTitle(Text(title)); }

void QtShellUi::Repaint(const PixelRect& area) {
  w_.main_window->Canvas()->update(QRect(area.left, area.top, area.Width(), area.Height()));
}

void QtShellUi::UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) {
  w_.main_window->ShowScrollBar(bar == ScrollBarKind::Horizontal, state);
}

bool QtShellUi::PointerInView(ViewPointer& at) { return w_.main_window->Canvas()->PointerAt(at); }

void QtShellUi::ReloadButtonImages() {
  if (w_.player_bar) w_.player_bar->SetPlayerBarImages();
  if (w_.track_bar) w_.track_bar->SetTrackBarImages();
}

void QtShellUi::FocusMainWindow() { w_.main_window->Canvas()->setFocus(); }

void QtShellUi::RaiseMainWindow() {
  w_.main_window->raise();
  w_.main_window->activateWindow();
}

void QtShellUi::AcceptDrops(bool accept) { w_.main_window->AcceptDroppedFiles(accept); }

void QtShellUi::PlaybackRunning(bool running) {
  if (playback_watcher_) playback_watcher_(running);
}

void QtShellUi::EndMessageLoop() {
  // Set before the exit call because QApplication::exit does nothing when no event loop is
  // running; MessageLoopEnded still reports such an early request.
  loop_ended_ = true;
  QApplication::exit(0);
}

void QtShellUi::HideWindows() {
  // Covers dialogs and floating bars too, since each is a top-level widget; a docked bar
  // disappears with the window that holds it.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

void QtShellUi::FillWindowSettings(Settings& s) {
  NormalPlacement(w_.main_window, s);
  // A minimised window is stored as 0, like a normal one.
  s.window_state = w_.main_window->isMaximized() ? 1 : 0;
  const std::pair<ToolWindow*, ScreenPoint*> bars[] = {
      {w_.track_bar, &s.track_bar}, {w_.player_bar, &s.player_bar}, {w_.copy_bar, &s.copy_bar}};
  for (const auto& [bar, point] : bars) {
    if (!bar) continue;  // not made yet: its place stays as read
    // The keeper's answer takes precedence; without a keeper the bar reports its own last known
    // place.
    QPoint at = bar_keeper_ ? bar_keeper_->SavedPosition(bar) : bar->ScreenPosition();
    // The conversion to device pixels takes a whole rectangle, so the bar's size goes in with its
    // corner, but the settings keep just the corner.
    ScreenRect saved = SavedGeometry(QRect(at, bar->size()));
    *point = ScreenPoint{saved.left, saved.top};
  }
}

void QtShellUi::SetMenuItemText(int command, const std::string& text) {
  w_.main_window->SetMenuItemText(command, Text(text));
}

void QtShellUi::EnableMenuItem(int command, bool enabled) {
  w_.main_window->EnableMenuItem(command, enabled);
}

void QtShellUi::CheckMenuItem(int command, bool checked) {
  w_.main_window->CheckMenuItem(command, checked);
}

void QtShellUi::EnableTopMenu(int position, bool enabled) {
  if (QAction* menu = w_.main_window->TopMenu(position)) menu->setEnabled(enabled);
}

void QtShellUi::EnableBars(bool enable) {
  // Sets the player bar's own flag as well, so the latest call wins: EnableBars(true) turns the
  // player bar on even after EnablePlayerBar(false).
  bars_.enabled = bars_.player_enabled = enable;
  for (QWidget* bar : {static_cast<QWidget*>(w_.player_bar), static_cast<QWidget*>(w_.track_bar),
                       static_cast<QWidget*>(w_.copy_bar)})
    if (bar) bar->setEnabled(enable);
}

void QtShellUi::EnablePlayerBar(bool enable) {
  bars_.player_enabled = enable;
  if (w_.player_bar) w_.player_bar->setEnabled(enable);
}

void QtShellUi::RunEditDialog(EditDialog dialog) { RunEditDialogWindow(w_.main_window, dialog); }

void QtShellUi::RunDefaultPanVolumeDialog(const std::string& song_path) {
  RunDefaultPanVolumeWindow(w_.main_window, song_path);
}

void QtShellUi::SetTrackBarWait(const std::string& text) {
  bars_.wait = text;
  if (w_.track_bar) w_.track_bar->SetWait(Text(text));
}

void QtShellUi::SetTrackBarTrack(const std::string& text) {
  bars_.track = text;
  if (w_.track_bar) w_.track_bar->SetTrack(Text(text));
}

void QtShellUi::SetMuteBox(int track, bool ticked) {
  // The range check protects the 16-entry array; the track bar makes the same check for itself.
  if (track >= 0 && track < 16) bars_.mute[size_t(track)] = ticked;
  if (w_.track_bar) w_.track_bar->SetMuteBox(track, ticked);
}

void QtShellUi::SetPlayerPosition(const std::string& measure, const std::string& step) {
  bars_.position = {measure, step};
  if (w_.player_bar) w_.player_bar->SetPosition(Text(measure), Text(step));
}

void QtShellUi::ShowCopyBar(bool shown) {
  // Visibility is not stored in bars_: a request that comes before the bar exists or the main
  // window has been shown has no effect and is not replayed.
  if (w_.copy_bar && main_shown_) w_.copy_bar->setVisible(shown);
}

void QtShellUi::DockBars(bool docked) {
  if (bar_keeper_) bar_keeper_->SetDocked(docked);
}

void QtShellUi::SetCopyBarHint(const std::string& text) {
  bars_.hint = text;
  if (w_.copy_bar) w_.copy_bar->SetHint(Text(text));
}

void QtShellUi::SetCopyBarStatusText(const std::string& text) {
  bars_.status = text;
  if (w_.copy_bar) w_.copy_bar->SetStatus(Text(text));
}

void QtShellUi::SetCopyBarIndicators(const char* current, const char* grid, const char* drag) {
  // Copies the three texts, so the caller's pointers need not outlive the call; none may be null,
  // since std::string cannot be built from a null pointer.
  bars_.indicators = std::array<std::string, 3>{current, grid, drag};
  if (w_.copy_bar) w_.copy_bar->SetIndicators(current, grid, drag);
}

void QtShellUi::RunInstrumentsDialog() {
  InstrumentsWindow window(w_.main_window);
  window.exec();
}

bool QtShellUi::RunSongPropertiesDialog() {
  SongPropertiesWindow window(w_.main_window);
  return window.exec() == QDialog::Accepted;
}

int QtShellUi::ChooseOpenPath(int title_id, std::string& path) {
  // The leading :: selects the free function; inside the class the plain name would find this
  // method instead.
  return ::ChooseOpenPath(w_.main_window, title_id, path);
}

int QtShellUi::ChooseSavePath(int title_id, std::string& path) {
  return ::ChooseSavePath(w_.main_window, title_id, path);
}


int QtShellUi::ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) {
  return ::ChooseMidiImportPath(w_.main_window, path, octave_as_written_before);
}

int QtShellUi::ChooseMidiPath(int title_id, std::string& path) {
  // This chooser reports just yes or no, which is turned into the codes the shell expects.
  return ChooseMidiPathWindow(w_.main_window, title_id, path) ? CHOOSE_OK : CHOOSE_CANCELLED;
}

void QtShellUi::StartAudioExport() {
  // An export already under way is brought forward instead of a second one being set up.
  if (RaiseRunningAudioExport()) return;
  AudioExportSettings settings;
  EnableBars(false);
  bool confirmed = AskAudioExportSettings(w_.main_window, ProposeExportPath(TheDocument().song_path, ".wav"), &settings);
  // The bars are off just while the settings are being asked for; they come back before the run
  // starts, and also when the user cancels.
  EnableBars(true);
  if (confirmed) StartAudioExportRun(w_.main_window, settings);
}

void QtShellUi::ShowHelpWindow() {
  // Made on the first request and reused afterwards; the main window is its parent and deletes it.
  if (!help_window_) help_window_ = new HelpWindow(w_.main_window);
  help_window_->ShowBeside();
}

void QtShellUi::ShowAboutBox() {
  AboutBox box(w_.main_window);
  RunModal(box);
}

void QtShellUi::ShowMemoryUsage() {
  MemoryUsageWindow window(w_.main_window);
  RunModal(window);
}

void QtShellUi::ShowThemesDialog() {
  ThemesWindow window(w_.main_window);
  RunModal(window);
}

void QtShellUi::StartRecoveryTimer(int delay_ms) {
  if (recovery_timer_) recovery_timer_(delay_ms);
}
