// What the shell logic asks of the dialogs: the edit and configuration
// dialogs, the audio export and the small dialogs.
#pragma once

#include <string>

#include "dialogs/edit_dialog_kinds.h"

class DialogsUi {
 public:
  virtual ~DialogsUi() = default;

  // Modal dialogs; each returns when the user closes it. The default
  // pan/volume dialog's file choosers propose names after `song_path`.
  virtual void RunEditDialog(EditDialog dialog) { (void)dialog; }
  virtual void RunDefaultPanVolumeDialog(const std::string& song_path) { (void)song_path; }
  // The song configuration dialogs, modal; each returns when the user closes
  // it. Song Properties says whether OK changed the song.
  virtual void RunInstrumentsDialog() {}
  virtual bool RunSongPropertiesDialog() { return false; }

  // Export Audio: its options, then the render with its progress window.
  virtual void StartAudioExport() {}
  // The small dialogs: Help is modeless, the others modal.
  virtual void ShowHelpWindow() {}
  virtual void ShowAboutBox() {}
  virtual void ShowMemoryUsage() {}
  virtual void ShowThemesDialog() {}
  // Audio Settings is modeless: it stays open beside a playing song.
  virtual void ShowAudioSettings() {}
};

// The installed dialogs (do-nothing ones until SetDialogsUi).
DialogsUi& TheDialogs();
// Installs `ui` (null restores the do-nothing one); returns the previous one.
DialogsUi* SetDialogsUi(DialogsUi* ui);
