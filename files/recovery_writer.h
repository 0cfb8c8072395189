// The worker thread that encodes and writes recovery copies, so the
// user-interface thread only takes a snapshot and never waits on the disk.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "files/recovery_store.h"
#include "model/song_snapshot.h"

struct RecoveryJob {
  std::string token;
  std::string song_path;  // "" for an untitled song
  SongSnapshot song;
};

class RecoveryWriter {
 public:
  // Takes the store's lock on its thread before any copy: a folder of
  // thousands of records, or a slow disk, never holds up the caller.
  explicit RecoveryWriter(RecoveryStore& store);
  ~RecoveryWriter();  // writes what is still waiting, then ends the thread
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  // A job that has not started yet is replaced: only the newest state counts.
  void Submit(RecoveryJob job);
  // Returns once the lock is taken and nothing waits or is being written.
  void Flush();
  // The job not started yet is dropped; returns once the one being written,
  // if any, is on disk (a copy about to be removed).
  void DropWaiting();
  // Writes that failed in a row since the last one that succeeded.
  int FailuresInARow() const { return failures_in_a_row_; }
  // The errno of the last write that failed.
  int LastError() const { return last_error_; }
  int Written() const { return written_; }

 private:
  void Work();

  RecoveryStore& store_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<RecoveryJob> waiting_;
  bool busy_ = true;  // until the lock is taken
  bool stopping_ = false;
  std::atomic<int> failures_in_a_row_{0};
  std::atomic<int> last_error_{0};
  std::atomic<int> written_{0};
  std::thread thread_;
};
