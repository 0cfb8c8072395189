// The start-up question about recovery copies that no running program owns.
#include <ctime>
#include <string>
#include <vector>

#include "base/gcc_false_alarms.h"
#include "base/message_box.h"
#include "base/paths.h"
#include "files/recovery_store.h"
#include "shell/document.h"
#include "shell/recovery.h"

namespace {

constexpr char CAPTION[] = "Recover Unsaved Changes";

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  return ReadRecoveryCopy(path, bytes) ? bytes : std::vector<uint8_t>();
}

GCC12_FALSE_RESTRICT_WARNING_OFF
std::string SongName(const RecoveryCopy& copy) {
  return copy.song_path.empty() ? std::string("a new untitled song")
                                : "\"" + FileNamePart(copy.song_path) + "\" (" + copy.song_path + ")";
}
GCC12_FALSE_RESTRICT_WARNING_ON

std::string OfferText(const RecoveryCopy& copy) {
  const std::string save = copy.song_path.empty()
                               ? "Save then asks for a name"
                               : "Save then writes them to \"" + FileNamePart(copy.song_path) + "\"";
  return "Unsaved changes to " + SongName(copy) + " were kept in a recovery copy at " +
         CopyTimeText(copy.written) + ".\n\nRestore opens them as a changed song; " + save +
         ". Discard deletes the copy. Later keeps it and asks again at the next start.";
}

std::string DamagedText(const RecoveryCopy& copy) {
  return "The recovery copy " + copy.copy_path + " of " + SongName(copy) +
         " is damaged and cannot be restored. It is left in its folder and not offered again.";
}

// A copy that holds what its file holds has nothing to recover.
bool SameAsItsFile(const RecoveryCopy& copy) {
  if (copy.song_path.empty()) return false;
  std::vector<uint8_t> saved = FileBytes(copy.song_path);
  return !saved.empty() && saved == FileBytes(copy.copy_path);
}

// Taken first, so another program offered the same copy cannot restore it too.
bool Restore(const RecoveryCopy& copy) {
  RecoveryBeforeReplace();
  std::string copy_path;
  if (!TakeRecoveryCopy(copy.token, copy_path)) return false;
  if (OpenRecoveredSong(FileBytes(copy_path), copy.song_path)) return true;
  ReleaseRecoveryCopy();
  return false;
}

void Discard(RecoveryStore& store, const RecoveryCopy& copy) {
  const std::string taken = store.NewToken();
  if (store.Take(copy.token, taken)) store.Remove(taken);
}

}  // namespace

void OfferLeftoverCopies() {
  if (!RecoveryRunning()) return;
  RecoveryStore& store = TheRecoveryStore();
  for (const RecoveryCopy& copy : store.LeftOver()) {
    if (copy.missing || SameAsItsFile(copy)) {
      Discard(store, copy);
      continue;
    }
    if (copy.damaged) {
      ShowMessageText(nullptr, DamagedText(copy), CAPTION, MSG_OK | MSG_ICONWARNING);
      store.SetAside(copy.token);
      continue;
    }
    int answer = ShowMessageText(nullptr, OfferText(copy), CAPTION,
                                 MSG_RESTOREDISCARDLATER | MSG_ICONQUESTION);
    if (answer == MSG_RESULT_RESTORE && Restore(copy)) break;
    if (answer == MSG_RESULT_DISCARD) Discard(store, copy);
  }
  store.RemoveStaleLocks();
}
