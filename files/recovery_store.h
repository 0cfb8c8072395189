// The recovery folder: the copies of unsaved songs and the locks of the
// programs that write them.
//
// Each copy has a token ("<pid>-<n>", unique in the folder) and two files: the
// song, "<token>.<song's file name>", byte for byte what a save would write,
// and its record "<token>.info" with the song's own path and the owner's
// process id (0 once nobody owns it). A running program holds "<pid>.lock" with
// its identity; a copy whose owner holds no lock of a running process is left
// over and may be offered, one owned by a running program never is.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "files/process_identity.h"

struct RecoveryCopy {
  std::string token;
  std::string copy_path;  // the song file of the copy
  std::string song_path;  // where the song belongs, "" for an untitled song
  long owner = 0;
  std::time_t written = 0;  // when the copy was last written
  bool missing = false;     // the record names no file (a first write never finished)
  bool damaged = false;     // a file that is not a whole song file
};

// What a look through the folder found.
struct RecoveryListing {
  std::vector<RecoveryCopy> copies;
  // What could not be read, each as "what: why"; the folder itself first.
  std::vector<std::string> unreadable;
  // The records in the folder, read or not (more than were read when capped).
  size_t records = 0;
};

constexpr size_t ALL_RECORDS = std::numeric_limits<size_t>::max();

// One object may be used from several threads at once (the user-interface
// thread, the copy writer, the look for left-over copies): it holds nothing
// but its folder and the counter of this process's tokens.
class RecoveryStore {
 public:
  explicit RecoveryStore(std::string folder) : folder_(std::move(folder)) {}
  const std::string& Folder() const { return folder_; }

  // This process's lock; false when the folder cannot take it. Copies that
  // name this process as their owner were left by an earlier process with the
  // same id (after a restart ids come round again): they lose their owner.
  // Only the records of this id are read, so a folder of thousands of them
  // costs one listing.
  bool Lock();
  void Unlock();
  // Whether the program with this id that wrote a lock here still runs.
  bool IsOwnerRunning(long pid) const;

  // Every copy, newest first, and what could not be read. At most `most`
  // records are read: those written last. Once *stop is set, no more are.
  RecoveryListing Scan(size_t most = ALL_RECORDS, const std::atomic<bool>* stop = nullptr) const;
  std::vector<RecoveryCopy> List() const { return Scan().copies; }
  // The copies nobody running owns, oldest first, of the `most` records
  // written last: what start-up offers.
  std::vector<RecoveryCopy> LeftOver(size_t most = ALL_RECORDS,
                                     const std::atomic<bool>* stop = nullptr) const;
  // One copy by its token; false when its record cannot be read.
  bool Read(const std::string& token, RecoveryCopy& copy) const;

  // A token no copy in the folder uses, for this process. The folder is
  // listed once, at Lock or the first call; later tokens count on from there.
  std::string NewToken() const;
  // Writes the copy of `token` for the song at song_path ("" = untitled) as
  // this process's. Only the atomic writer writes: a refused write leaves the
  // previous copy whole. A renamed song's older copy goes once the new is in.
  // A failure's errno in *error when given.
  bool Write(const std::string& token, const std::string& song_path, std::span<const uint8_t> image,
             int* error = nullptr);
  bool SetOwner(const std::string& token, long owner);
  // The copy of `token` becomes this process's copy `new_token`, unless
  // another program took it first: then false, and nothing of it changed.
  // Two programs offered the same left-over copy at once never both get it.
  bool Take(const std::string& token, const std::string& new_token);
  // Removes the copy and its record.
  void Remove(const std::string& token);
  // A damaged copy's record is renamed aside so it is noted only once.
  void SetAside(const std::string& token);
  // Removes the locks of programs that no longer run.
  void RemoveStaleLocks();

  std::string InfoPath(const std::string& token) const;
  std::string LockPath(long pid) const;

 private:
  // `whole`: also read the song file to tell a damaged copy.
  bool ReadCopy(const std::string& token, RecoveryCopy& copy, bool whole) const;
  void CountTokensFrom(const std::vector<std::string>& names) const;
  std::string folder_;
  // The number of this process's last token; 0 until the folder was listed.
  mutable std::atomic<long> last_token_{0};
};

// A copy's song file, read only when it is a regular file of a song's size at
// most; false when it cannot be read or is empty.
bool ReadRecoveryCopy(const std::string& path, std::vector<uint8_t>& image);
// The file name a copy of this song gets ("Untitled.kan" for none).
std::string RecoveryCopyName(const std::string& token, const std::string& song_path);
// When a copy was written, as the list and the restore question show it:
// local time, "YYYY-MM-DD HH:MM:SS".
std::string CopyTimeText(std::time_t time);
