/*
 * Keeps a recovery copy of the open song while it is edited. A change goes through
 * RecoverySongChanged to the schedule and the window's timer; once the copy is due,
 * RecoveryTimerFired lets SubmitCopy hand a snapshot to the writer. Leaving the song ends in
 * CloseCopy, which keeps the copy without an owner or removes it. The state hangs on
 * TheDocument().recovery and is tested for null before use, except in TheRecoveryStore, which
 * needs a running recovery.
 */
#include "shell/recovery.h"

#include <unistd.h>

#include <memory>
#include <vector>

#include "base/atomic_file.h"
#include "base/message_box.h"
#include "files/recovery_store.h"
#include "files/recovery_writer.h"
#include "files/song_versions.h"
#include "files/song_writer.h"
#include "model/song.h"
#include "model/song_snapshot.h"
#include "shell/document.h"
#include "shell/leftover_scan.h"
#include "shell/main_window_ui.h"
#include "shell/recovery_schedule.h"
#include "shell/recovery_state.h"

namespace {

using Ms = std::chrono::milliseconds;

// The open document's recovery, null until StartRecovery.
std::unique_ptr<RecoveryState>& Running() { return TheDocument().recovery; }

void SubmitCopy() {
  // An untitled song is submitted with an empty path, by which the start-up question recognises
  // it. The schedule is then no longer pending, so a timer that still fires does nothing.
  Running()->writer.Submit({Running()->token,
                            TheDocument().song_untitled ? std::string() : TheDocument().song_path,
                            TakeSongSnapshot(TheSong())});
  Running()->schedule.Taken();
}

// Once per run of failures: a full disk must not interrupt every pause.
void ReportFailedCopies() {
  // A successful write clears the flag, so a later run of failures is reported again.
  if (Running()->writer.FailuresInARow() == 0) {
    Running()->failure_reported = false;
    return;
  }
  if (Running()->failure_reported) return;
  Running()->failure_reported = true;
  ShowMessageText(
      nullptr,
      "The recovery copy of this song could not be written to " + Running()->store.Folder() + " (" +
          WriteErrorText(Running()->writer.LastError()) + "). Save the song to keep your changes.",
      "Recovery Copy", MSG_OK | MSG_ICONWARNING);
}

// The copy of the song being closed: kept for the next start-up, without an
// owner, or removed; a copy still waiting to be written is not written then.
void CloseCopy() {
  if (TheDocument().modified && !Running()->discarded) {
    SubmitCopy();
    // The copy has to be on disk before its owner is cleared. The new token then keeps the next
    // song from overwriting it.
    Running()->writer.Flush();
    Running()->store.SetOwner(Running()->token, 0);
    Running()->token = Running()->store.NewToken();
  } else {
    // Dropped before the removal, or a waiting copy could be written afterwards and bring the file
    // back.
    Running()->writer.DropWaiting();
    Running()->store.Remove(Running()->token);
  }
  Running()->discarded = false;
  Running()->schedule.Taken();
}

}  // namespace

Ms SteadyRecoveryClock() {
  return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch());
}

void StartRecovery(const std::string& folder, int versions) {
  Running() = std::make_unique<RecoveryState>(folder);  // its writer takes the lock
  Running()->token = Running()->store.NewToken();
  Running()->versions = versions;
}

bool RecoveryRunning() { return Running() != nullptr; }

void EndRecovery() {
  if (!Running()) return;
  Running()->scan.reset();
  CloseCopy();
  // The lock is held until CloseCopy has finished with the store.
  Running()->store.Unlock();
  Running().reset();
}

RecoveryStore& TheRecoveryStore() { return Running()->store; }

void RecoverySongChanged() {
  if (!Running()) return;
  // Changes made after a Discard (say, at an Open that was then cancelled)
  // were never let go.
  Running()->discarded = false;
  const Ms now = TheDocument().recovery_clock();
  Running()->schedule.Changed(now);
  TheMainWindow().StartRecoveryTimer(static_cast<int>(Running()->schedule.DueIn(now).count()));
}

void RecoveryTimerFired() {
  if (!Running() || !Running()->schedule.Pending()) return;
  // A timer may fire before the copy is due. With changes at 0 and 2000 ms and a quiet time of
  // 3000 ms, the copy is due at 5000, so a timer firing at 3000 is set again for 2000.
  const Ms left = Running()->schedule.DueIn(TheDocument().recovery_clock());
  if (left > Ms{0}) {
    TheMainWindow().StartRecoveryTimer(static_cast<int>(left.count()));
    return;
  }
  // This reports on earlier copies; the one submitted next is written in the background and its
  // result is not known yet.
  ReportFailedCopies();
  SubmitCopy();
}

void RecoveryBeforeSave(const std::string& path) {
  // A count of zero or less turns the keeping of versions off.
  if (!Running() || Running()->versions <= 0) return;
  KeepSongVersion(Running()->store.Folder() + "/versions", path, Running()->versions,
                  EncodeSong(TheSong()));
}

void RecoverySongSaved() {
  if (!Running()) return;
  Running()->discarded = false;
  SubmitCopy();
}

void RecoveryChangesDiscarded() {
  if (Running()) Running()->discarded = true;
}

void RecoveryChangesKept() {
  if (Running()) Running()->discarded = false;
}

void RecoveryBeforeReplace() {
  if (Running()) CloseCopy();
}

bool TakeRecoveryCopy(const std::string& token, std::string& copy_path) {
  if (!Running()) return false;
  // The left-over copy is about to take this program's token, so the program's own copy is
  // finished and removed first.
  Running()->writer.Flush();
  Running()->store.Remove(Running()->token);
  if (!Running()->store.Take(token, Running()->token)) return false;
  RecoveryCopy taken;
  if (!Running()->store.Read(Running()->token, taken)) return false;
  copy_path = taken.copy_path;
  return true;
}

void ReleaseRecoveryCopy() {
  if (!Running()) return;
  Running()->store.SetOwner(Running()->token, 0);
  Running()->token = Running()->store.NewToken();
}

void FlushRecovery() {
  if (Running()) Running()->writer.Flush();
}

void SetRecoveryClock(Ms (*now)()) {
  TheDocument().recovery_clock = now ? now : SteadyRecoveryClock;
}

void StartLeftoverScan() {
  if (Running()) Running()->scan = std::make_unique<LeftoverScan>(Running()->store.Folder());
}

bool LeftoverScanFinished() {
  return !Running() || !Running()->scan || Running()->scan->Finished();
}

LeftoverCopies TakeLeftoverCopies() {
  if (!Running()) return {};
  if (!Running()->scan) StartLeftoverScan();
  LeftoverCopies found = Running()->scan->Take();
  Running()->scan.reset();
  return found;
}
