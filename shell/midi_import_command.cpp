/*
 * Turns a MIDI file into the open song in two stages. ImportMidiCommand settles the unsaved
 * changes, the path and the reading, and can back out at each of them; ReplaceSongByImport then
 * empties the song, fills it and brings the document, the play position and the view in line.
 * Reading goes into a separate MidiFileContent, so the song is first touched after the last early
 * return.
 */
#include "shell/midi_import_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/message_box.h"
#include "files/midi_import.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "shell/command_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/document.h"
#include "shell/file_choosers_ui.h"
#include "shell/file_messages.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"
#include "shell/player.h"
#include "shell/recovery.h"
#include "sound/sequencer.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/selection_view.h"

namespace {

constexpr const char* REPORT_CAPTION = "Import MIDI File";
constexpr const char* SONG_EXTENSION = ".kan";

// The file's own name with ".kan" for its extension, beside it: Save As's proposal.
std::string SongPathFor(const std::string& midi_path) {
  std::filesystem::path path(midi_path);
  return path.replace_extension(SONG_EXTENSION).string();
}

void ReplaceSongByImport(const std::string& path, const MidiFileContent& content,
                         const MidiImportOptions& options) {
  // Has to run while the old song is still in memory, because closing its recovery copy may take a
  // last snapshot of it.
  RecoveryBeforeReplace();
  Song& song = TheSong();
  song.ClearHistory();
  TheMenus().EnableMenuItem(CMD_UNDO, false);
  TheMenus().EnableMenuItem(CMD_REDO, false);
  song.Reset();
  MidiImportReport report = ImportMidiContent(song, content, options);
  TheDocument().song_path = SongPathFor(path);
  // Untitled although a path is set: for "a/tune.mid" the path "a/tune.kan" is a proposal, and
  // recovery copies carry an empty path while this flag is on.
  TheDocument().song_untitled = true;
  // Nothing of it is on disk yet: quitting asks to save it.
  UpdateTitle(true);
  ShowSongWait();
  SeekPlayPosition(0);
  SetScrollX(0);
  ShowPlayerPositionZero();
  ClearCopyBarStatus();
  ClearSelection();
  for (uint8_t& program : TheMidiOptions().midi_program) program = MIDI_PROGRAM_FROM_WAVE;
  RenderView();
  TheMainWindow().RepaintView();
  ShowMessageText(nullptr, ImportReportText(report), REPORT_CAPTION, MSG_OK | MSG_ICONINFORMATION);
}

}  // namespace

bool IsMidiFileName(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // std::tolower is undefined for negative values other than EOF, which bytes above 127 become
  // where char is signed; hence the unsigned char parameter.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension == ".mid" || extension == ".midi";
}

void ImportMidiCommand(const std::string& dropped_path) {
  if (!ConfirmUnsaved(SongLeaving::OPENING, dropped_path)) return;
  std::string path = dropped_path;
  MidiImportOptions options;
  if (path.empty() &&
      TheFileChoosers().ChooseMidiImportPath(path, options.octave_as_written_before) != CHOOSE_OK) {
    // If the question was answered Discard, the old changes were marked as let go; with the import
    // called off they count again.
    RecoveryChangesKept();
    return;
  }
  // A file that cannot be read or is refused leaves the song as it was.
  MidiFileContent content;
  if (!ShowFileResult(ReadMidiForImport(path.c_str(), content))) {
    RecoveryChangesKept();
    return;
  }
  ReplaceSongByImport(path, content, options);
}
