/*
 * Carries out the commands that start, open, save and recover a song, all working on one shared
 * Document that holds the path, the untitled flag and the modified mark. New, Open, the recent
 * files and dropped songs first pass ConfirmUnsaved, which may itself save; then the path is set,
 * the song replaced, and the title, bars and view brought up to date. UpdateTitle reads the path
 * and the untitled flag, so both must be settled before it runs.
 */
#include "shell/document.h"

#include <filesystem>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "base/paths.h"
#include "base/preferences.h"
#include "files/midi_options.h"
#include "files/song_file.h"
#include "files/song_reader.h"
#include "model/song.h"
#include "model/undo.h"
#include "shell/bars_ui.h"
#include "shell/command_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/file_choosers_ui.h"
#include "shell/file_messages.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"
#include "shell/midi_import_command.h"
#include "shell/player.h"
#include "shell/recent_files.h"
#include "shell/recovery.h"
#include "shell/recovery_state.h"
#include "sound/sequencer.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/selection_view.h"

Document::Document() : recovery_clock(SteadyRecoveryClock) {}
Document::~Document() = default;
Document& Document::operator=(Document&&) = default;

void Document::Reset() {
  // Recovery ends while the current state still exists; the assignment then puts every member back
  // to its initial value, the clock included.
  EndRecovery();
  *this = Document();
}

Document& TheDocument() {
  // Built on the first call. Reset assigns into this same object, so references to it stay valid.
  static Document document;
  return document;
}

namespace {

void ClearUndoHistory() {
  TheSong().ClearHistory();
  // With the history empty there is nothing to undo or redo, so both menu items go off with it.
  TheMenus().EnableMenuItem(CMD_UNDO, false);
  TheMenus().EnableMenuItem(CMD_REDO, false);
}

void ResetMidiPrograms() {
  for (uint8_t& program : TheMidiOptions().midi_program) program = MIDI_PROGRAM_FROM_WAVE;
}

void RenderAndRepaint() {
  RenderView();
  TheMainWindow().RepaintView();
}

// Clears the history, replaces the song by the file at song_path and names the
// document after it. A load that fails leaves the empty song untitled, so the
// next Save asks for a name instead of writing the empty song over the file
// that could not be read; the name stays only as Save As's proposal.
void ReplaceSongFromPath() {
  RecoveryBeforeReplace();
  ClearUndoHistory();
  TheSong().Reset();
  // The flag is the negated load result and has to be set before UpdateTitle, which picks the
  // untitled text or the path by it.
  TheDocument().song_untitled = !ShowFileResult(Load(TheSong(), TheDocument().song_path.c_str()));
  UpdateTitle(false);
  ShowSongWait();
}

// Open step 3, shared by Open and the recent files.
void LoadSequence() {
  ReplaceSongFromPath();
  ClearCopyBarStatus();
  ClearSelection();
  RenderAndRepaint();
  ResetMidiPrograms();
}

// Open from its question on, the chooser starting in `start_folder` ("" =
// the chooser's own choice).
void OpenChosenSong(const std::string& start_folder) {
  if (!ConfirmUnsaved(SongLeaving::OPENING)) return;
  // Goes in as the starting folder and comes back as the chosen path.
  std::string chosen = start_folder;
  if (TheFileChoosers().ChooseOpenPath(TEXT_OPEN_CHOOSER_TITLE, chosen) != CHOOSE_OK) {
    // The user may have answered Discard just before, which told recovery the changes were given
    // up. A chooser left without a file keeps the modified song, so recovery is told that too.
    RecoveryChangesKept();
    return;
  }
  TheDocument().song_path = chosen;
  LoadSequence();
}

// A failed save (its box shown) leaves the mark set.
bool SaveToSongPath() {
  // Recovery hears the target path before Save writes to it, and RecoverySongSaved follows only
  // when the write succeeded.
  RecoveryBeforeSave(TheDocument().song_path);
  if (!ShowFileResult(Save(TheSong(), TheDocument().song_path.c_str()))) return false;
  RecordSave();
  TheDocument().song_untitled = false;
  UpdateTitle(false);
  RecoverySongSaved();
  return true;
}

// The recent-file list outlives the folder the program was started in.
std::string AbsolutePath(const std::string& path) {
  std::error_code failed;
  // The error_code overload reports failure instead of throwing, and the path is then returned as
  // given. Normalising works on the text alone: "songs/../a" started in "/home" becomes "/home/a".
  std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  return failed ? path : absolute.lexically_normal().string();
}

}  // namespace

std::string TitleText(const std::string& path, bool is_modified) {
  // The name is cut before the asterisk is added, so a long name cannot push the modified mark out
  // of the title.
  std::string title = FileNamePart(path).substr(0, TITLE_NAME_MAX);
  if (is_modified) title += "*";
  return title + CatalogueText(TEXT_TITLE_SUFFIX);
}

void UpdateTitle(bool is_modified) {
  TheDocument().modified = is_modified;
  TheMainWindow().SetTitle(TitleText(
      TheDocument().song_untitled ? CatalogueText(TEXT_UNTITLED) : TheDocument().song_path,
      TheDocument().modified));
}

std::string UnsavedChangesQuestion(SongLeaving next, const std::string& next_song) {
  const std::string name = TheDocument().song_untitled ? std::string(CatalogueText(TEXT_UNTITLED))
                                                       : FileNamePart(TheDocument().song_path);
  std::string what = "quitting";
  if (next == SongLeaving::STARTING_NEW) what = "starting a new song";
  // next_song counts only when opening: "/music/b" gives: opening "b". The other two cases ignore
  // it.
  if (next == SongLeaving::OPENING)
    what =
        next_song.empty() ? "opening another song" : "opening \"" + FileNamePart(next_song) + "\"";
  return "Save the changes to \"" + name + "\" before " + what + "?";
}

// True means the caller may replace or leave the song. An unmodified song passes without a
// question.
bool ConfirmUnsaved(SongLeaving next, const std::string& next_song) {
  if (!TheDocument().modified) return true;
  // Without the question nothing was chosen: the recovery copy stays.
  if (!QuitMessage) return true;
  const int caption = next == SongLeaving::QUITTING       ? CAPTION_UNSAVED_QUITTING
                      : next == SongLeaving::STARTING_NEW ? CAPTION_UNSAVED_STARTING_NEW
                                                          : CAPTION_UNSAVED_OPENING;
  int answer = ShowMessageText(nullptr, UnsavedChangesQuestion(next, next_song), caption,
                               MSG_SAVEDISCARDCANCEL | MSG_ICONWARNING);
  // Saving counts as consent only if it worked: a cancelled Save As or a failed write returns
  // false and stops the caller.
  if (answer == MSG_RESULT_SAVE) return SaveCommand();
  // Whatever is neither Save nor Discard is taken as Cancel.
  if (answer != MSG_RESULT_DISCARD) return false;
  RecoveryChangesDiscarded();
  return true;
}

void EnableBars(bool enable) { TheBars().EnableBars(enable); }

void ShowSongWait() {
  TheBars().SetTrackBarWait(std::to_string(static_cast<int>(TheSong().info.wait)));
  TheBars().SetTrackBarTrack("1");
}

void ResetDocumentState() {
  // Sets the fields only; the window title and the song itself are not touched.
  TheDocument().song_path = CatalogueText(TEXT_UNTITLED);
  TheDocument().song_untitled = true;
  TheDocument().modified = false;
}

void NewCommand() {
  if (!ConfirmUnsaved(SongLeaving::STARTING_NEW)) return;
  RecoveryBeforeReplace();
  ClearUndoHistory();
  // The untitled text doubles as the path, so Save As later proposes it as the file name.
  TheDocument().song_path = CatalogueText(TEXT_UNTITLED);
  TheSong().Reset();
  SeekPlayPosition(0);
  SetScrollX(0);
  TheBars().SetTrackBarWait("128");
  TheBars().SetTrackBarTrack("1");
  ShowPlayerPositionZero();
  TheDocument().song_untitled = true;
  UpdateTitle(false);
  ClearCopyBarStatus();
  ClearSelection();
  RenderAndRepaint();
  ResetMidiPrograms();
}

void OpenCommand() { OpenChosenSong(""); }

void OpenExampleCommand() {
  const std::string examples = ExamplesFolder();
  if (examples.empty()) {
    ShowMessageText(nullptr, "The example songs are not installed beside this program.",
                    "Open Example", MSG_OK | MSG_ICONINFORMATION);
    return;
  }
  OpenChosenSong(examples);
}

void OpenRecentCommand(int slot) {
  // The range is tested first, so IsEmptyRecentSlot is not asked about a slot outside the list.
  if (slot < 0 || slot >= RECENT_FILE_COUNT || IsEmptyRecentSlot(slot)) return;
  if (!ConfirmUnsaved(SongLeaving::OPENING, TheRecentFiles().recent_files[slot])) return;
  TheDocument().song_path = TheRecentFiles().recent_files[slot];
  LoadSequence();
}

// An untitled song has no file of its own yet, so Save goes through the chooser.
bool SaveCommand() { return TheDocument().song_untitled ? SaveAsCommand() : SaveToSongPath(); }

bool SaveAsCommand() {
  std::string chosen = TheDocument().song_path;
  int result = TheFileChoosers().ChooseSavePath(TEXT_SAVE_CHOOSER_TITLE, chosen);
  if (result == CHOOSE_CANCELLED) return false;
  // The overwrite question comes only when the chooser reports an existing file; answering No
  // leaves the document unchanged.
  if (result == CHOOSE_EXISTS && ShowMessage(nullptr, TEXT_OVERWRITE, CAPTION_FILE_EXISTS,
                                             MSG_YESNO | MSG_ICONWARNING) == MSG_RESULT_NO)
    return false;
  // The document keeps its old name when the new file cannot be written.
  std::string previous = TheDocument().song_path;
  // SaveToSongPath takes its target from the document, so the new path must be in place before the
  // call. The untitled flag needs no restoring, as it changes only after a successful write.
  TheDocument().song_path = chosen;
  if (SaveToSongPath()) return true;
  TheDocument().song_path = previous;
  return false;
}

void DropFileCommand(const std::string& path) {
  TheMainWindow().RaiseMainWindow();
  std::string dropped = path.substr(0, SONG_PATH_MAX);
  // MIDI files go to the import command before the unsaved question below is reached.
  if (IsMidiFileName(dropped)) return ImportMidiCommand(dropped);
  if (!ConfirmUnsaved(SongLeaving::OPENING, dropped)) return;
  // Tested before the path and song are replaced, so a file of another kind leaves the current
  // song open, with a hint in place of a message box.
  if (!CheckFileMagic(dropped.c_str())) {
    RecoveryChangesKept();
    SetCopyBarHint(CatalogueText(TEXT_CANNOT_OPEN_FILE));
    return;
  }
  TheDocument().song_path = dropped;
  ReplaceSongFromPath();
  RenderAndRepaint();
}

std::string CommandLineSongPath(const std::string& command_line) {
  if (command_line.empty()) return "";
  std::string path = command_line;
  // A leading quote drops the first and last characters: five characters "a b" become the three
  // inside. A lone quote gives an empty path.
  if (path[0] == '"') path = path.size() >= 2 ? path.substr(1, path.size() - 2) : std::string();
  // Measured without the quotes; the longest path accepted has SONG_PATH_MAX - 1 characters.
  if (path.size() >= SONG_PATH_MAX) return "";
  return path;
}

bool OpenCommandLineSong(const std::string& command_line) {
  if (command_line.empty()) return false;
  // A user who named a song and got an empty window is told why; the load's
  // result has its own messages for a missing file and one that is no song.
  std::string named = CommandLineSongPath(command_line);
  std::string path = named.empty() ? named : AbsolutePath(named);
  // The length is tested again because making a short relative path absolute can push it over the
  // limit.
  if (path.empty() || path.size() >= SONG_PATH_MAX) {
    // If CommandLineSongPath gave nothing, the raw argument is shown. An argument of just two
    // quotes is stripped to nothing below and reported as a missing name.
    std::string shown = named.empty() ? command_line : path;
    if (shown.size() >= 2 && shown.front() == '"' && shown.back() == '"')
      shown = shown.substr(1, shown.size() - 2);
    ShowMessageWithReason(nullptr, TEXT_CANNOT_ACCESS_FILE, CAPTION_LOAD_ERROR,
                          shown.empty() ? std::string("no file name was given")
                                        : shown + ": the path is longer than " +
                                              std::to_string(SONG_PATH_MAX - 1) + " characters",
                          MSG_OK);
    return false;
  }
  TheDocument().song_path = path;
  if (!ShowFileResult(Load(TheSong(), TheDocument().song_path.c_str()))) {
    TheDocument().song_path = CatalogueText(TEXT_UNTITLED);
    return false;
  }
  TheDocument().song_untitled = false;
  UpdateTitle(false);
  ShowSongWait();
  ClearCopyBarStatus();
  ClearSelection();
  RenderView();
  return true;
}

bool OpenRecoveredSong(std::span<const uint8_t> image, const std::string& original_path) {
  // Checked before anything is replaced: the song on screen stays when refused.
  if (CheckSongImage(image, NOTES_PER_TRACK) == 0) return false;
  ClearUndoHistory();
  TheSong().Reset();
  if (!ShowFileResult(LoadSongImage(TheSong(), image))) return false;
  TheDocument().song_path =
      original_path.empty() ? std::string(CatalogueText(TEXT_UNTITLED)) : original_path;
  // Without an original path the song is untitled, so the next Save asks for a name.
  TheDocument().song_untitled = original_path.empty();
  // No state of the history is the file's: undoing never clears the mark.
  TheSong().saved_index = -1;
  // The recovered song starts out marked as modified, so leaving it raises the unsaved question
  // when QuitMessage is on.
  UpdateTitle(true);
  ShowSongWait();
  ClearCopyBarStatus();
  ClearSelection();
  RenderAndRepaint();
  ResetMidiPrograms();
  return true;
}
