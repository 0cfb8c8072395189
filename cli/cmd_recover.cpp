// kantiva-cli recover --list | recover N -o OUT.kan: the recovery copies of
// unsaved songs, found and extracted without the desktop program.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "cli/command.h"
#include "files/recovery_store.h"

namespace {

// Shown when the arguments match neither accepted form; RunRecover tests for exact argument
// counts, so an extra word also ends here.
constexpr char USAGE[] = "Usage: kantiva-cli recover --list | recover N -o OUT.kan\n";

// Missing and damaged are tested first, so the owner is looked up only for a copy that could be
// extracted.
const char* StateOf(const RecoveryStore& store, const RecoveryCopy& copy) {
  if (copy.missing) return "missing";
  if (copy.damaged) return "damaged";
  return store.IsOwnerRunning(copy.owner) ? "in use" : "left over";
}

// A copy that was never written has no time of its own.
std::string TimeOf(const RecoveryCopy& copy) {
  return copy.missing ? std::string("(missing)") : CopyTimeText(copy.written);
}

// A folder or record that cannot be read is said, and fails the command: an
// empty list would tell the user there is nothing to recover.
bool SayUnreadable(const RecoveryListing& listing) {
  for (const std::string& what : listing.unreadable)
    std::fprintf(stderr, "kantiva-cli recover: could not read %s\n", what.c_str());
  return listing.unreadable.empty();
}

int List(const RecoveryStore& store) {
  const RecoveryListing listing = store.Scan();
  const std::vector<RecoveryCopy>& copies = listing.copies;
  std::printf("recovery folder: %s\n", store.Folder().c_str());
  // With no copies but something unreadable this line stays out, since copies may exist that the
  // scan could not see; SayUnreadable then reports it and the exit code becomes 1.
  if (copies.empty() && listing.unreadable.empty()) std::printf("no recovery copies\n");
  for (size_t i = 0; i < copies.size(); ++i) {
    const RecoveryCopy& copy = copies[i];
    // Numbers start at 1 and Extract subtracts the 1 again: "recover 2" takes copies[1].
    std::printf(
        "%zu  %-19s  %-9s  %s\n   copy: %s\n", i + 1, TimeOf(copy).c_str(), StateOf(store, copy),
        copy.song_path.empty() ? "(untitled)" : copy.song_path.c_str(), copy.copy_path.c_str());
  }
  const bool all_read = SayUnreadable(listing);
  // The flush brings a failed write to stdout to light here, so it can count towards the exit
  // code.
  return std::fflush(stdout) == 0 && all_read ? 0 : 1;
}

int Extract(const RecoveryStore& store, const std::string& number, const std::string& out) {
  // The folder is scanned afresh, so N counts in the listing of this moment; a copy that came or
  // went since --list can shift the numbers.
  const RecoveryListing listing = store.Scan();
  const std::vector<RecoveryCopy>& copies = listing.copies;
  char* end = nullptr;
  long n = std::strtol(number.c_str(), &end, 10);
  // With three copies "3" passes, while "0", "4" and "2x" are refused. A number too large for long
  // comes back from strtol as LONG_MAX and fails the size test.
  if (number.empty() || *end != '\0' || n < 1 || n > static_cast<long>(copies.size())) {
    // The wanted copy may be absent because its record could not be read, so those records are
    // named first.
    SayUnreadable(listing);
    std::fprintf(stderr, "kantiva-cli recover: no recovery copy %s (see recover --list)\n",
                 number.c_str());
    return 1;
  }
  const RecoveryCopy& copy = copies[n - 1];
  // Such copies keep their place in the numbering but cannot be extracted.
  if (copy.missing || copy.damaged) {
    std::fprintf(stderr, "kantiva-cli recover: copy %ld is %s\n", n,
                 copy.missing ? "missing" : "damaged");
    return 1;
  }
  std::vector<uint8_t> image;
  // The whole copy is read into memory before OUT is written, so a failed read leaves an existing
  // OUT as it was.
  if (!ReadRecoveryCopy(copy.copy_path, image)) {
    std::fprintf(stderr, "kantiva-cli recover: could not read %s\n", copy.copy_path.c_str());
    return 1;
  }
  int error = 0;
  if (!WriteFileAtomically(out.c_str(), image, &error)) {
    std::fprintf(stderr, "kantiva-cli recover: could not write %s: %s\n", out.c_str(),
                 WriteErrorText(error).c_str());
    return 1;
  }
  return 0;
}

int RunRecover(const std::vector<std::string>& args) {
  RecoveryStore store(RecoveryFolderPath());
  if (args.size() == 1 && args[0] == "--list") return List(store);
  if (args.size() == 3 && args[1] == "-o") return Extract(store, args[0], args[2]);
  std::fprintf(stderr, "%s", USAGE);
  return 1;
}

const bool registered = RegisterCliCommand(
    {"recover", "--list | N -o OUT.kan",
     "List the recovery copies of unsaved songs, newest first, or write copy N to OUT.kan.",
     RunRecover});

}  // namespace
