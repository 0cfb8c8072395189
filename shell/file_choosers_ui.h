// What the shell logic asks of the file choosers: a song to open, a name to
// save under, and the MIDI export's name with its options.
#pragma once

#include <string>

// File chooser results.
constexpr int CHOOSE_CANCELLED = 1;
constexpr int CHOOSE_EXISTS = 2;
constexpr int CHOOSE_OK = 3;

class FileChoosersUi {
 public:
  virtual ~FileChoosersUi() = default;

  // On CHOOSE_OK `path` holds the chosen path. `path` comes in as the
  // proposed name for the save chooser, and as the folder to start in for the
  // open chooser ("" = its own choice).
  virtual int ChooseOpenPath(int title_id, std::string& path) {
    (void)title_id;
    (void)path;
    return CHOOSE_CANCELLED;
  }
  virtual int ChooseSavePath(int title_id, std::string& path) {
    (void)title_id;
    (void)path;
    return CHOOSE_CANCELLED;
  }
  // The MIDI export's save chooser with its options panel; on CHOOSE_OK the
  // options have been stored (files/midi_options.h).
  virtual int ChooseMidiPath(int title_id, std::string& path) {
    (void)title_id;
    (void)path;
    return CHOOSE_CANCELLED;
  }
  // Import MIDI File's open chooser with its choice of the earlier octave;
  // on CHOOSE_OK `path` is a readable file.
  virtual int ChooseMidiImportPath(std::string& path, bool& octave_as_written_before) {
    (void)path;
    (void)octave_as_written_before;
    return CHOOSE_CANCELLED;
  }
};

// The installed file choosers (do-nothing ones until SetFileChoosersUi).
FileChoosersUi& TheFileChoosers();
// Installs `ui` (null restores the do-nothing one); returns the previous one.
FileChoosersUi* SetFileChoosersUi(FileChoosersUi* ui);
