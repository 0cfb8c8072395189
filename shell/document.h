// The document: the current song's path, its untitled and modified state, the
// window title, and the commands that replace, load or save the song.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct RecoveryState;

// The open song's document: where it is kept, whether it has a file yet,
// whether it differs from that file, and its recovery copy (shell/recovery.h)
// while recovery runs.
struct Document {
  Document();
  ~Document();
  Document& operator=(Document&&);
  // A start with no file and no recovery: a running recovery is ended first.
  void Reset();

  std::string song_path = "Untitled";
  bool song_untitled = true;
  bool modified = false;
  std::unique_ptr<RecoveryState> recovery;
  // The clock the recovery schedule reads; tests install a fake one.
  std::chrono::milliseconds (*recovery_clock)();
};
Document& TheDocument();

constexpr int SONG_PATH_MAX = 260;
constexpr size_t TITLE_NAME_MAX = 259;

// The title for a path: its file name, "*" when modified, the catalogue's suffix.
std::string TitleText(const std::string& path, bool is_modified);
// Stores the modified state and retitles the main window; an untitled song
// is "Untitled" whatever name it keeps for Save As.
void UpdateTitle(bool is_modified);
// What follows when the song with unsaved changes is let go.
enum class SongLeaving { QUITTING, STARTING_NEW, OPENING };
// The unsaved-changes question: it names the song and what follows, so that
// it fits its buttons Save, Discard and Cancel; `next_song` is the song to be
// opened when it is known (a recent file, a drop).
std::string UnsavedChangesQuestion(SongLeaving next, const std::string& next_song = "");
// Whether to go on: asks only when QuitMessage is on and the song is modified,
// under the catalogue's "Unsaved Changes" caption of that place, with Save the
// default. Save runs Save (or Save As for an untitled song) and goes on only
// when that saved; Discard lets the changes go, recovery copy and all.
bool ConfirmUnsaved(SongLeaving next, const std::string& next_song = "");

// Disables (false) or enables the player bar, the track bar and the copy
// toolbar, in that order, around the song configuration dialogs.
void EnableBars(bool enable);
// Resets the document to a new untitled song without asking (start-up, New).
void ResetDocumentState();
void NewCommand();
void OpenCommand();
// Open with the chooser in the example songs' folder (base/paths.h).
void OpenExampleCommand();
void OpenRecentCommand(int slot);
// True when the song was written.
bool SaveCommand();
bool SaveAsCommand();
// A file dropped on the main window (the caller refuses drops while playing).
void DropFileCommand(const std::string& path);
// The song named on the command line; `command_line` is the whole line. The
// song is kept under its absolute path; a name that cannot be loaded is
// reported. True when a song was loaded.
bool OpenCommandLineSong(const std::string& command_line);
// The path the command line names after its quote rule ("" when none).
std::string CommandLineSongPath(const std::string& command_line);

// A recovery copy's image opened as a modified song that belongs at
// original_path ("" = untitled); false when the image is refused.
bool OpenRecoveredSong(std::span<const uint8_t> image, const std::string& original_path);

// The track bar's Wait field from the song, and its track field.
void ShowSongWait();
