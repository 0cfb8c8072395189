/*
 * Passes recovery jobs from callers to one worker thread through a single slot guarded by mutex_.
 * wake_ tells the worker of a job or of the end, and idle_ tells waiting callers that it is done.
 * The mutex is free while a song is encoded and written, so Submit does not wait for the disk.
 */
#include "files/recovery_writer.h"

#include "files/song_writer.h"

// thread_ is declared last, so every member Work uses exists before the thread starts.
RecoveryWriter::RecoveryWriter(RecoveryStore& store) : store_(store), thread_([this] { Work(); }) {}

RecoveryWriter::~RecoveryWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void RecoveryWriter::Submit(RecoveryJob job) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(job);
  }
  wake_.notify_one();
}

void RecoveryWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void RecoveryWriter::DropWaiting() {
  std::unique_lock lock(mutex_);
  waiting_.reset();
  idle_.wait(lock, [this] { return !busy_; });
}

void RecoveryWriter::Work() {
  store_.Lock();
  std::unique_lock lock(mutex_);
  busy_ = false;
  idle_.notify_all();
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    // Testing the slot rather than stopping_ lets a last job still be written.
    if (!waiting_) return;
    RecoveryJob job = std::move(*waiting_);
    waiting_.reset();
    busy_ = true;
    lock.unlock();
    int error = 0;
    const bool ok = store_.Write(job.token, job.song_path, EncodeSong(job.song), &error);
    if (!ok) last_error_ = error;
    failures_in_a_row_ = ok ? 0 : failures_in_a_row_ + 1;
    if (ok) ++written_;
    lock.lock();
    busy_ = false;
    if (!waiting_) idle_.notify_all();
  }
}
