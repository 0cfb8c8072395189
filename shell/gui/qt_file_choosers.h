// The file choosers as the shell sees them, each over the main window.
#pragma once

#include "shell/file_choosers_ui.h"
#include "shell/gui/program_windows.h"

class QtFileChoosers : public FileChoosersUi {
 public:
  explicit QtFileChoosers(const ProgramWindows& windows) : w_(windows) {}

  int ChooseOpenPath(int title_id, std::string& path) override;
  int ChooseSavePath(int title_id, std::string& path) override;
  int ChooseMidiPath(int title_id, std::string& path) override;
  int ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) override;

 private:
  const ProgramWindows& w_;
};
