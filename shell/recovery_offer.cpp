// The start-up question about recovery copies that no running program owns.
#include <ctime>
#include <string>
#include <vector>

#include "base/gcc_false_alarms.h"
#include "base/message_box.h"
#include "base/paths.h"
#include "files/recovery_store.h"
#include "shell/document.h"
#include "shell/leftover_scan.h"
#include "shell/recovery.h"

namespace {

constexpr char CAPTION[] = "Recover Unsaved Changes";
// A folder of many damaged copies is noted in one box naming the first few.
constexpr size_t DAMAGED_NAMED = 5;

// An unreadable copy gives an empty vector, the same as an empty file, so a caller cannot tell the
// two apart.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  return ReadRecoveryCopy(path, bytes) ? bytes : std::vector<uint8_t>();
}

GCC12_FALSE_RESTRICT_WARNING_OFF
std::string SongName(const RecoveryCopy& copy) {
  // The full path follows the name so that songs of the same name in different folders can be told
  // apart.
  return copy.song_path.empty()
             ? std::string("a new untitled song")
             : "\"" + FileNamePart(copy.song_path) + "\" (" + copy.song_path + ")";
}
GCC12_FALSE_RESTRICT_WARNING_ON

std::string OfferText(const RecoveryCopy& copy) {
  const std::string save =
      copy.song_path.empty() ? "Save then asks for a name"
                             : "Save then writes them to \"" + FileNamePart(copy.song_path) + "\"";
  return "Unsaved changes to " + SongName(copy) + " were kept in a recovery copy at " +
         CopyTimeText(copy.written) + ".\n\nRestore opens them as a changed song; " + save +
         ". Discard deletes the copy. Later keeps it and asks again at the next start.";
}

std::string DamagedText(const std::vector<RecoveryCopy>& damaged) {
  if (damaged.size() == 1) {
    return "The recovery copy " + damaged[0].copy_path + " of " + SongName(damaged[0]) +
           " is damaged and cannot be restored. It is left in its folder and not offered again.";
  }
  std::string text =
      std::to_string(damaged.size()) + " recovery copies are damaged and cannot be restored:";
  // With seven damaged copies the first five are listed and "..." follows; with exactly five there
  // are no dots.
  for (size_t i = 0; i < damaged.size() && i < DAMAGED_NAMED; ++i)
    text += "\n" + damaged[i].copy_path + " of " + SongName(damaged[i]);
  if (damaged.size() > DAMAGED_NAMED) text += "\n...";
  return text + "\n\nThey are left in their folder and not offered again.";
}

// Taken first, so another program offered the same copy cannot restore it too.
bool Restore(const RecoveryCopy& copy) {
  // Has to come before the take: it closes the copy under the current token, which afterwards
  // names the copy just taken.
  RecoveryBeforeReplace();
  std::string copy_path;
  if (!TakeRecoveryCopy(copy.token, copy_path)) return false;
  // The bytes come from where the copy lies after the take, while the path passed along is that of
  // the song's original file, empty for an untitled one.
  if (OpenRecoveredSong(FileBytes(copy_path), copy.song_path)) return true;
  ReleaseRecoveryCopy();
  return false;
}

// Taking the copy under a fresh token claims it before it is deleted. If the take fails, nothing
// is removed.
void Discard(RecoveryStore& store, const RecoveryCopy& copy) {
  const std::string taken = store.NewToken();
  if (store.Take(copy.token, taken)) store.Remove(taken);
}

}  // namespace

void OfferLeftoverCopies() {
  // TheRecoveryStore needs a running recovery, so this test comes first.
  if (!RecoveryRunning()) return;
  const LeftoverCopies found = TakeLeftoverCopies();
  RecoveryStore& store = TheRecoveryStore();
  if (!found.damaged.empty()) {
    ShowMessageText(nullptr, DamagedText(found.damaged), CAPTION, MSG_OK | MSG_ICONWARNING);
    // Set aside only after the box is closed: if the program ends while it is open, the copies
    // have not been marked yet.
    for (const RecoveryCopy& copy : found.damaged) store.SetAside(copy.token);
  }
  for (const RecoveryCopy& copy : found.offer) {
    int answer = ShowMessageText(nullptr, OfferText(copy), CAPTION,
                                 MSG_RESTOREDISCARDLATER | MSG_ICONQUESTION);
    // One restored song ends the round, and the copies not yet reached stay in the store. After a
    // failed restore the next copy is offered; Later matches neither test and leaves the copy
    // alone.
    if (answer == MSG_RESULT_RESTORE && Restore(copy)) break;
    if (answer == MSG_RESULT_DISCARD) Discard(store, copy);
  }
}
