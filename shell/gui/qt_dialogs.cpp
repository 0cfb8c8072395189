#include "shell/gui/qt_dialogs.h"

#include "dialogs/gui/audio_export_window.h"
#include "dialogs/gui/audio_settings_window.h"
#include "dialogs/gui/default_pan_volume_window.h"
#include "dialogs/gui/edit_dialog_windows.h"
#include "dialogs/gui/help_window.h"
#include "dialogs/gui/instruments_window.h"
#include "dialogs/gui/small_dialogs.h"
#include "dialogs/gui/song_properties_window.h"
#include "dialogs/midi_export_dialog.h"
#include "shell/document.h"
#include "shell/gui/main_window.h"

namespace {

// A small modal dialog with the three bars off while it is open.
void RunModal(QDialog& dialog) {
  EnableBars(false);
  dialog.exec();
  EnableBars(true);
}

}  // namespace

void QtDialogs::RunEditDialog(EditDialog dialog) { RunEditDialogWindow(w_.main_window, dialog); }

void QtDialogs::RunDefaultPanVolumeDialog(const std::string& song_path) {
  RunDefaultPanVolumeWindow(w_.main_window, song_path);
}

void QtDialogs::RunInstrumentsDialog() {
  InstrumentsWindow window(w_.main_window);
  window.exec();
}

bool QtDialogs::RunSongPropertiesDialog() {
  SongPropertiesWindow window(w_.main_window);
  return window.exec() == QDialog::Accepted;
}

void QtDialogs::StartAudioExport() {
  if (RaiseRunningAudioExport()) return;
  AudioExportSettings settings;
  EnableBars(false);
  bool confirmed = AskAudioExportSettings(
      w_.main_window, ProposeExportPath(TheDocument().song_path, ".wav"), &settings);
  EnableBars(true);
  if (confirmed) StartAudioExportRun(w_.main_window, settings);
}

void QtDialogs::ShowHelpWindow() {
  if (!help_window_) help_window_ = new HelpWindow(w_.main_window);
  help_window_->ShowBeside();
}

void QtDialogs::ShowAboutBox() {
  AboutBox box(w_.main_window);
  RunModal(box);
}

void QtDialogs::ShowMemoryUsage() {
  MemoryUsageWindow window(w_.main_window);
  RunModal(window);
}

void QtDialogs::ShowThemesDialog() {
  ThemesWindow window(w_.main_window);
  RunModal(window);
}

// Modeless, so it stays open while the song plays (the Preferences menu is
// locked then) and its health figures can be watched; each opening lists
// the drivers and devices anew.
void QtDialogs::ShowAudioSettings() {
  if (!audio_settings_) {
    audio_settings_ = new AudioSettingsWindow(w_.main_window);
    audio_settings_->setAttribute(Qt::WA_DeleteOnClose);
  }
  audio_settings_->show();
  audio_settings_->raise();
  audio_settings_->activateWindow();
}
