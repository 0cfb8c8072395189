/*
 * Forwards each request to a chooser function, reading the main window from w_ at the time of the
 * call.
 */
#include "shell/gui/qt_file_choosers.h"

#include "dialogs/gui/midi_export_window.h"
#include "shell/gui/file_choosers.h"
#include "shell/gui/main_window.h"

int QtFileChoosers::ChooseOpenPath(int title_id, std::string& path) {
  // Without the leading :: the name would find this member function instead of the free one.
  return ::ChooseOpenPath(w_.main_window, title_id, path);
}

int QtFileChoosers::ChooseSavePath(int title_id, std::string& path) {
  return ::ChooseSavePath(w_.main_window, title_id, path);
}

int QtFileChoosers::ChooseMidiPath(int title_id, std::string& path) {
  // The window answers only yes or no, so every other outcome counts as cancelled.
  return ChooseMidiPathWindow(w_.main_window, title_id, path) ? CHOOSE_OK : CHOOSE_CANCELLED;
}

int QtFileChoosers::ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) {
  return ::ChooseMidiImportPath(w_.main_window, path, octave_as_written_before);
}
