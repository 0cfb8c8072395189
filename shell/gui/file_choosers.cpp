/*
 * Runs Qt's file dialogs modally for opening, saving and MIDI import, and turns the user's pick
 * into a path in the file system's encoding. Each chooser builds a dialog, runs it, copies what it
 * needs out of it and deletes it before returning. The caller's strings change only when the
 * result is CHOOSE_OK. The two choosers that pick a file to read also try to open it before they
 * accept it.
 */
#include "shell/gui/file_choosers.h"

#include <unistd.h>

#include <string>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "base/regular_file.h"
#include "dialogs/gui/chooser_fit.h"
#include "shell/file_choosers_ui.h"

namespace {

QFileDialog* MakeDialog(QWidget* owner, int title_id, int filter_id) {
  auto* dialog = new QFileDialog(owner, QString::fromLatin1(CatalogueText(title_id)));
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setNameFilters(FiltersOfCatalogueList(filter_id));
  // Qt adds this only to a typed name that has no suffix: "song" becomes "song.kan", while
  // "song.old" stays as it is.
  dialog->setDefaultSuffix("kan");
  FitToScreen(*dialog);
  return dialog;
}

// A FIFO or a device picked in the dialog is refused here, before anything
// would wait on it.
bool CanRead(const std::string& path) {
  // The descriptor is only a probe and is closed at once; just the path goes back to the caller.
  int fd = OpenRegularFile(path.c_str());
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace

int ChooseOpenPath(QWidget* owner, int title_id, std::string& path) {
  QFileDialog* dialog = MakeDialog(owner, title_id, TEXT_OPEN_FILTERS);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  // An empty path leaves the dialog in its own starting directory.
  if (!path.empty()) dialog->setDirectory(QFile::decodeName(path.c_str()));
  bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
  std::string picked =
      chosen ? QFile::encodeName(dialog->selectedFiles().first()).toStdString() : std::string();
  // The pick was copied out above, because the dialog cannot be asked once it is deleted.
  delete dialog;
  if (!chosen) return CHOOSE_CANCELLED;
  if (!CanRead(picked)) {
    ShowMessage(nullptr, TEXT_CANNOT_ACCESS_FILE, CAPTION_FILE_ERROR, MSG_OK);
    return CHOOSE_CANCELLED;
  }
  path = picked;
  return CHOOSE_OK;
}

int ChooseSavePath(QWidget* owner, int title_id, std::string& path) {
  QFileDialog* dialog = MakeDialog(owner, title_id, TEXT_SAVE_FILTERS);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  QFileInfo proposed(QFile::decodeName(path.c_str()));
  // "/music/a.kan" opens the dialog in /music with "a.kan" filled in; a relative "a.kan" only
  // fills in the name.
  if (proposed.isAbsolute()) dialog->setDirectory(proposed.absolutePath());
  dialog->selectFile(proposed.fileName());
  int result = CHOOSE_CANCELLED;
  // Running the same dialog again after a refused pick keeps the user where they were. The loop
  // ends at the first acceptable file, or on Cancel with `path` untouched.
  while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
    QFileInfo picked(dialog->selectedFiles().first());
    // A read-only file cannot take the song; the user chooses again.
    if (picked.exists() && !picked.isWritable()) continue;
    path = QFile::encodeName(picked.absoluteFilePath()).toStdString();
    result = CHOOSE_OK;
    break;
  }
  delete dialog;
  return result;
}

int ChooseMidiImportPath(QWidget* owner, std::string& path, bool& octave_as_written_before) {
  auto* dialog = new QFileDialog(owner, "Import MIDI File");
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setNameFilters({"Standard MIDI Files (*.mid *.midi *.MID)", "All Files (*)"});
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  auto* earlier = new QCheckBox(
      "Notes an octave low (files written by exports before the octave choice)", dialog);
  earlier->setChecked(octave_as_written_before);
  // Qt's own dialog lays itself out on a grid; the box goes below its rows.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
    grid->addWidget(earlier, grid->rowCount(), 0, 1, -1);
  // Comes after the check box is in the layout, so the dialog is fitted with the extra row.
  FitToScreen(*dialog);
  bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
  std::string picked =
      chosen ? QFile::encodeName(dialog->selectedFiles().first()).toStdString() : std::string();
  // Read before the delete: the box is a child of the dialog and goes with it.
  const bool earlier_octave = earlier->isChecked();
  delete dialog;
  if (!chosen) return CHOOSE_CANCELLED;
  if (!CanRead(picked)) {
    ShowMessage(nullptr, TEXT_CANNOT_ACCESS_FILE, CAPTION_FILE_ERROR, MSG_OK);
    return CHOOSE_CANCELLED;
  }
  // Both results are set together, so a cancelled or unreadable choice leaves the caller's earlier
  // octave setting alone.
  path = picked;
  octave_as_written_before = earlier_octave;
  return CHOOSE_OK;
}
