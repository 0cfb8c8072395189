/*
 * Keeps each unsaved song as a pair of files in one folder, a small text record and the song copy
 * it names, and uses lock files to decide which pairs still have a running owner. Lock has to run
 * before this process writes copies. ReadCopy is the common way from a token to its copy: Scan
 * builds its listing with it, LeftOver filters that listing by owner, and Write, SetOwner, Take
 * and Remove use it to find what a record holds before they change it. Threads of this process
 * share the token counter, which is atomic; programs share only the files.
 */
#include "files/recovery_store.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "files/song_reader.h"
#include "model/song.h"

namespace fs = std::filesystem;

namespace {

constexpr char INFO_SUFFIX[] = ".info";
constexpr char LOCK_SUFFIX[] = ".lock";
constexpr char SET_ASIDE_SUFFIX[] = ".damaged";
constexpr size_t LARGEST_RECORD = 64 * 1024;  // a record or a lock is a few lines

bool WriteText(const std::string& path, const std::string& text, int* error = nullptr) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return WriteFileAtomically(path.c_str(), std::span<const uint8_t>(bytes, text.size()), error);
}

// Only regular files are read: a FIFO of a copy's name never holds up start-up.
std::string ReadText(const std::string& path) {
  std::string text;
  return ReadRegularTextFile(path.c_str(), LARGEST_RECORD, text) ? text : std::string();
}

// "key=value" lines.
std::string Field(const std::string& text, const std::string& key) {
  // The first line with the key wins, and only its first "=" separates: for key "song",
  // "song=/a/b=c.kan" gives "/a/b=c.kan". A missing key and an empty value both give "".
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
  }
  return "";
}

std::string InfoText(const std::string& copy_name, long owner, const std::string& song_path) {
  return "copy=" + copy_name + "\nowner=" + std::to_string(owner) + "\nsong=" + song_path + "\n";
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

// The names in a folder; a folder that does not exist yet holds nothing.
struct FolderNames {
  std::vector<std::string> names;
  int error = 0;
};

FolderNames ListFolder(const std::string& folder) {
  FolderNames listed;
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    if (errno != ENOENT) listed.error = errno;
    return listed;
  }
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared again after each name because storing the name may have changed it.
    listed.names.emplace_back(entry->d_name);
    errno = 0;
  }
  if (errno != 0) listed.error = errno;
  closedir(dir);
  return listed;
}

std::vector<std::string> InfoTokens(const std::vector<std::string>& names) {
  std::vector<std::string> tokens;
  const size_t suffix = std::strlen(INFO_SUFFIX);
  for (const std::string& name : names) {
    // "12-3.info" gives the token "12-3". A record set aside ends in ".info.damaged", so it yields
    // no token and drops out of every scan.
    if (EndsWith(name, INFO_SUFFIX)) tokens.push_back(name.substr(0, name.size() - suffix));
  }
  return tokens;
}

// The dash is part of the prefix so that process 12 does not take the files of process 123 for its
// own.
std::string ThisProcessPrefix() { return std::to_string(getpid()) + "-"; }

std::time_t ModificationTimeOf(const std::string& path) {
  struct stat info;
  // A record that vanished since the listing gets time 0 and so ranks as the oldest.
  return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

std::string ReasonText(int error) {
  return error != 0 ? std::strerror(error) : std::string("not a recovery record");
}

bool IsWholeSong(const std::string& path) {
  std::vector<uint8_t> image;
  return ReadRecoveryCopy(path, image) && CheckSongImage(image, NOTES_PER_TRACK) != 0;
}

}  // namespace

bool ReadRecoveryCopy(const std::string& path, std::vector<uint8_t>& image) {
  return ReadRegularFile(path.c_str(), LargestSongFile(NOTES_PER_TRACK), image) && !image.empty();
}

std::string RecoveryCopyName(const std::string& token, const std::string& song_path) {
  std::string name = song_path.empty() ? std::string("Untitled.kan") : FileNamePart(song_path);
  // A song's name may take all NAME_MAX bytes; with the token before it the
  // copy's must fit all the same (the record keeps the song's whole path).
  return token + "." + NameCutTo(name, NAME_MAX - token.size() - 1);
}

std::string RecoveryStore::InfoPath(const std::string& token) const {
  return folder_ + "/" + token + INFO_SUFFIX;
}

std::string RecoveryStore::LockPath(long pid) const {
  return folder_ + "/" + std::to_string(pid) + LOCK_SUFFIX;
}

// Call this before the first Write or Take. The loop clears the owner of every readable record
// under this id's prefix that names this process, so a later call would disown this process's live
// copies too. The clearing comes before the lock is written: once the lock exists, this id counts
// as running, and LeftOver would hold back whatever still names it.
bool RecoveryStore::Lock() {
  const std::vector<std::string> names = ListFolder(folder_).names;
  CountTokensFrom(names);
  const std::string prefix = ThisProcessPrefix();
  for (const std::string& token : InfoTokens(names)) {
    RecoveryCopy copy;
    if (StartsWith(token, prefix) && ReadCopy(token, copy, false) && copy.owner == getpid())
      SetOwner(token, 0);
  }
  return MakeFolders(folder_) &&
         WriteText(LockPath(getpid()), FormatProcessIdentity(ThisProcess()) + "\n");
}

void RecoveryStore::Unlock() { unlink(LockPath(getpid()).c_str()); }

bool RecoveryStore::IsOwnerRunning(long pid) const {
  if (pid <= 0) return false;
  // The lock holds the start tick and boot id as well as the number, so a process that merely got
  // the same id does not pass for the owner. A lock that is missing or does not parse gives pid 0,
  // which never equals the positive pid asked for.
  ProcessIdentity who = ParseProcessIdentity(ReadText(LockPath(pid)));
  return who.pid == pid && IsProcessRunning(who);
}

bool RecoveryStore::ReadCopy(const std::string& token, RecoveryCopy& copy, bool whole) const {
  std::string info;
  errno = 0;
  if (!ReadRegularTextFile(InfoPath(token).c_str(), LARGEST_RECORD, info)) return false;
  // From here on a false return means the record was read but makes no sense. With errno at 0,
  // Scan reports it as "not a recovery record" rather than with a leftover system error.
  errno = 0;
  std::string name = Field(info, "copy");
  // The name is joined to the folder, and Remove and Write unlink the resulting path, so a name
  // with a slash could reach a file in some other folder.
  if (name.empty() || name.find('/') != std::string::npos) return false;
  copy.token = token;
  copy.copy_path = folder_ + "/" + name;
  copy.song_path = Field(info, "song");
  copy.owner = std::atol(Field(info, "owner").c_str());
  struct stat file;
  copy.missing = stat(copy.copy_path.c_str(), &file) != 0;
  copy.written = copy.missing ? 0 : file.st_mtime;
  // A missing file is not also called damaged, and without `whole` the flag stays false because
  // the song was not looked at.
  copy.damaged = whole && !copy.missing && !IsWholeSong(copy.copy_path);
  return true;
}

bool RecoveryStore::Read(const std::string& token, RecoveryCopy& copy) const {
  return ReadCopy(token, copy, true);
}

RecoveryListing RecoveryStore::Scan(size_t most, const std::atomic<bool>* stop) const {
  RecoveryListing listing;
  FolderNames folder = ListFolder(folder_);
  if (folder.error != 0) listing.unreadable.push_back(folder_ + ": " + std::strerror(folder.error));
  std::vector<std::string> tokens = InfoTokens(folder.names);
  listing.records = tokens.size();
  // Over the cap, each record costs one stat, and only the chosen ones are opened and have their
  // songs checked. The test also guarantees that begin() + most lies inside by_time.
  if (tokens.size() > most) {
    std::vector<std::pair<std::time_t, std::string>> by_time;
    for (std::string& token : tokens)
      by_time.emplace_back(ModificationTimeOf(InfoPath(token)), token);
    std::partial_sort(by_time.begin(), by_time.begin() + most, by_time.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    tokens.clear();
    for (size_t i = 0; i < most; ++i) tokens.push_back(by_time[i].second);
  }
  for (const std::string& token : tokens) {
    if (stop && stop->load()) break;
    RecoveryCopy copy;
    if (ReadCopy(token, copy, true)) {
      listing.copies.push_back(copy);
    } else if (errno != ENOENT) {  // not one another program just took
      listing.unreadable.push_back(InfoPath(token) + ": " + ReasonText(errno));
    }
  }
  std::sort(listing.copies.begin(), listing.copies.end(),
            [](const RecoveryCopy& a, const RecoveryCopy& b) {
              // Equal times fall back to the token, which keeps the order the same from one scan
              // to the next. Missing copies have time 0 and come after those with a real date.
              return a.written != b.written ? a.written > b.written : a.token < b.token;
            });
  return listing;
}

std::vector<RecoveryCopy> RecoveryStore::LeftOver(size_t most,
                                                  const std::atomic<bool>* stop) const {
  std::vector<RecoveryCopy> left;
  std::map<long, bool> running;  // each owner's lock is read once
  for (const RecoveryCopy& copy : Scan(most, stop).copies) {
    auto known = running.find(copy.owner);
    // Owner 0 goes through the same path: IsOwnerRunning refuses ids of 0 and below, so a disowned
    // copy counts as left over.
    if (known == running.end())
      known = running.emplace(copy.owner, IsOwnerRunning(copy.owner)).first;
    if (!known->second) left.push_back(copy);
  }
  std::reverse(left.begin(), left.end());
  return left;
}

void RecoveryStore::CountTokensFrom(const std::vector<std::string>& names) const {
  const std::string prefix = ThisProcessPrefix();
  long highest = 0;
  for (const std::string& name : names) {
    if (!StartsWith(name, prefix)) continue;
    // atol stops at the first character that is no digit, so "12-7.info" and "12-7.Song.kan" both
    // count as 7. Song files and records set aside count too, which keeps their numbers from being
    // used again.
    highest = std::max(highest, std::atol(name.c_str() + prefix.size()));
  }
  long known = last_token_.load();
  // A failed exchange reloads `known`, so the loop ends as soon as another thread has stored a
  // number at least as high. The counter is never lowered.
  while (highest > known && !last_token_.compare_exchange_weak(known, highest)) {
  }
}

std::string RecoveryStore::NewToken() const {
  if (last_token_.load() == 0) CountTokensFrom(ListFolder(folder_).names);
  // The atomic increment gives two threads different numbers even when both have just listed the
  // folder.
  return ThisProcessPrefix() + std::to_string(++last_token_);
}

// The record names the new file before it exists, so no copy is ever without
// a record. A crash in between leaves a record of a missing file (nothing to
// offer) and, after a rename, the older copy, which held a state just saved.
bool RecoveryStore::Write(const std::string& token, const std::string& song_path,
                          std::span<const uint8_t> image, int* error) {
  if (!MakeFolders(folder_)) {
    if (error) *error = errno;
    return false;
  }
  RecoveryCopy previous;
  // Read before the record is rewritten, since afterwards nothing would tell the name of the older
  // copy to remove.
  bool had_copy = ReadCopy(token, previous, false);
  const std::string name = RecoveryCopyName(token, song_path);
  const std::string copy_path = folder_ + "/" + name;
  // Repeated writes of a song whose path is unchanged skip the record and replace only the song
  // file.
  if (!had_copy || previous.copy_path != copy_path || previous.song_path != song_path) {
    if (!WriteText(InfoPath(token), InfoText(name, getpid(), song_path), error)) return false;
  }
  if (!WriteFileAtomically(copy_path.c_str(), image, error)) return false;
  if (had_copy && previous.copy_path != copy_path) unlink(previous.copy_path.c_str());
  return true;
}

bool RecoveryStore::SetOwner(const std::string& token, long owner) {
  RecoveryCopy copy;
  if (!ReadCopy(token, copy, false)) return false;
  return WriteText(InfoPath(token), InfoText(FileNamePart(copy.copy_path), owner, copy.song_path));
}

// The new record is written first and the old one removed last: removing a
// file succeeds for one program only, and the loser drops its own record.
bool RecoveryStore::Take(const std::string& token, const std::string& new_token) {
  RecoveryCopy copy;
  if (!ReadCopy(token, copy, false)) return false;
  // The song file keeps the name made from the old token; only the record is new. The next Write
  // under new_token makes a different name and then removes this older file.
  const std::string name = FileNamePart(copy.copy_path);
  if (!WriteText(InfoPath(new_token), InfoText(name, getpid(), copy.song_path))) return false;
  if (unlink(InfoPath(token).c_str()) == 0) return true;
  unlink(InfoPath(new_token).c_str());
  return false;
}

void RecoveryStore::Remove(const std::string& token) {
  RecoveryCopy copy;
  // The copy goes before its record, so a stop in between leaves a record of a missing file, not a
  // song file that no record names. The record is removed even when it could not be read.
  if (ReadCopy(token, copy, false)) unlink(copy.copy_path.c_str());
  unlink(InfoPath(token).c_str());
}

void RecoveryStore::SetAside(const std::string& token) {
  std::string info = InfoPath(token);
  // Only the record is renamed, as in "12-3.info" to "12-3.info.damaged"; the song file stays
  // where it is.
  rename(info.c_str(), (info + SET_ASIDE_SUFFIX).c_str());
}

void RecoveryStore::RemoveStaleLocks() {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    std::string name = entry.path().filename().string();
    if (!EndsWith(name, LOCK_SUFFIX)) continue;
    long pid = std::atol(name.c_str());
    // A name without a leading number gives 0 and is left alone. A lock whose text does not parse
    // counts as stale, because IsOwnerRunning is false for it.
    if (pid > 0 && !IsOwnerRunning(pid)) unlink(entry.path().c_str());
  }
}

std::string CopyTimeText(std::time_t time) {
  // The text takes 19 characters and a terminating null, well within the buffer for four-digit
  // years.
  char text[32] = {};
  std::tm local{};
  localtime_r(&time, &local);
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}
