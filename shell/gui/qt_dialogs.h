// The dialogs as the shell sees them, each over the main window.
#pragma once

#include <QPointer>

#include "shell/dialogs_ui.h"
#include "shell/gui/program_windows.h"

class AudioSettingsWindow;
class HelpWindow;

class QtDialogs : public DialogsUi {
 public:
  explicit QtDialogs(const ProgramWindows& windows) : w_(windows) {}
  // Null until Help is first opened.
  HelpWindow* Help() const { return help_window_; }

  void RunEditDialog(EditDialog dialog) override;
  void RunDefaultPanVolumeDialog(const std::string& song_path) override;
  void RunInstrumentsDialog() override;
  bool RunSongPropertiesDialog() override;
  void StartAudioExport() override;
  void ShowHelpWindow() override;
  void ShowAboutBox() override;
  void ShowMemoryUsage() override;
  void ShowThemesDialog() override;
  void ShowAudioSettings() override;

 private:
  const ProgramWindows& w_;
  HelpWindow* help_window_ = nullptr;             // owned by the main window
  QPointer<AudioSettingsWindow> audio_settings_;  // owned by the main window, gone once closed
};
