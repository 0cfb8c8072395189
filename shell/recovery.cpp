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
#include "shell/recovery_schedule.h"
#include "shell/main_window_ui.h"

namespace {

using Ms = std::chrono::milliseconds;

struct RecoveryState {
  explicit RecoveryState(const std::string& folder) : store(folder), writer(store) {}
  RecoveryStore store;
  RecoveryWriter writer;
  RecoverySchedule schedule;
  std::unique_ptr<LeftoverScan> scan;
  std::string token;
  int versions = 0;
  bool discarded = false;
  bool failure_reported = false;
};

std::unique_ptr<RecoveryState> state;

Ms RealClock() {
  return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch());
}

Ms (*clock_now)() = RealClock;

void SubmitCopy() {
  state->writer.Submit({state->token, song_untitled ? std::string() : song_path,
                        TakeSongSnapshot(TheSong())});
  state->schedule.Taken();
}

// Once per run of failures: a full disk must not interrupt every pause.
void ReportFailedCopies() {
  if (state->writer.FailuresInARow() == 0) {
    state->failure_reported = false;
    return;
  }
  if (state->failure_reported) return;
  state->failure_reported = true;
  ShowMessageText(nullptr,
                  "The recovery copy of this song could not be written to " +
                      state->store.Folder() + " (" + WriteErrorText(state->writer.LastError()) +
                      "). Save the song to keep your changes.",
                  "Recovery Copy", MSG_OK | MSG_ICONWARNING);
}

// The copy of the song being closed: kept for the next start-up, without an
// owner, or removed; a copy still waiting to be written is not written then.
void CloseCopy() {
  if (modified && !state->discarded) {
    SubmitCopy();
    state->writer.Flush();
    state->store.SetOwner(state->token, 0);
    state->token = state->store.NewToken();
  } else {
    state->writer.DropWaiting();
    state->store.Remove(state->token);
  }
  state->discarded = false;
  state->schedule.Taken();
}

}  // namespace

void StartRecovery(const std::string& folder, int versions) {
  state = std::make_unique<RecoveryState>(folder);  // its writer takes the lock
  state->token = state->store.NewToken();
  state->versions = versions;
}

bool RecoveryRunning() { return state != nullptr; }

void EndRecovery() {
  if (!state) return;
  state->scan.reset();
  CloseCopy();
  state->store.Unlock();
  state.reset();
}

RecoveryStore& TheRecoveryStore() { return state->store; }

void RecoverySongChanged() {
  if (!state) return;
  // Changes made after a Discard (say, at an Open that was then cancelled)
  // were never let go.
  state->discarded = false;
  const Ms now = clock_now();
  state->schedule.Changed(now);
  TheMainWindow().StartRecoveryTimer(static_cast<int>(state->schedule.DueIn(now).count()));
}

void RecoveryTimerFired() {
  if (!state || !state->schedule.Pending()) return;
  const Ms left = state->schedule.DueIn(clock_now());
  if (left > Ms{0}) {
    TheMainWindow().StartRecoveryTimer(static_cast<int>(left.count()));
    return;
  }
  ReportFailedCopies();
  SubmitCopy();
}

void RecoveryBeforeSave(const std::string& path) {
  if (!state || state->versions <= 0) return;
  KeepSongVersion(state->store.Folder() + "/versions", path, state->versions, EncodeSong(TheSong()));
}

void RecoverySongSaved() {
  if (!state) return;
  state->discarded = false;
  SubmitCopy();
}

void RecoveryChangesDiscarded() {
  if (state) state->discarded = true;
}

void RecoveryChangesKept() {
  if (state) state->discarded = false;
}

void RecoveryBeforeReplace() {
  if (state) CloseCopy();
}

bool TakeRecoveryCopy(const std::string& token, std::string& copy_path) {
  if (!state) return false;
  state->writer.Flush();
  state->store.Remove(state->token);
  if (!state->store.Take(token, state->token)) return false;
  RecoveryCopy taken;
  if (!state->store.Read(state->token, taken)) return false;
  copy_path = taken.copy_path;
  return true;
}

void ReleaseRecoveryCopy() {
  if (!state) return;
  state->store.SetOwner(state->token, 0);
  state->token = state->store.NewToken();
}

void FlushRecovery() {
  if (state) state->writer.Flush();
}

void SetRecoveryClock(Ms (*now)()) { clock_now = now ? now : RealClock; }

void StartLeftoverScan() {
  if (state) state->scan = std::make_unique<LeftoverScan>(state->store.Folder());
}

bool LeftoverScanFinished() { return !state || !state->scan || state->scan->Finished(); }

LeftoverCopies TakeLeftoverCopies() {
  if (!state) return {};
  if (!state->scan) StartLeftoverScan();
  LeftoverCopies found = state->scan->Take();
  state->scan.reset();
  return found;
}
