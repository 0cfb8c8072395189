// Exporting to a file: the planned size checked against the limit and the
// free space first, then the file streamed through the atomic writer.
#include <algorithm>
#include <cerrno>
#include <string>

#include "base/atomic_file.h"
#include "base/catalogue_ids.h"
#include "base/free_space.h"
#include "files/midi_export.h"
#include "model/song.h"

namespace {

// Passes counted before the size of each further pass is known.
constexpr int COUNTED_PASSES = 3;

// Runs the real writer into a sink that is asked only for its size, so the plan follows the same
// code as the export.
uint64_t CountedBytes(const Song& song, int repeat_count) {
  SmfCountingSink sink;
  WriteStandardMidi(song, repeat_count, sink);
  return sink.Size();
}

// "2,147,483,648"
std::string GroupedDigits(uint64_t value) {
  std::string digits = std::to_string(value);
  // Commas go in from the right, so positions further left stay valid: 1234567 becomes 1234,567
  // and then 1,234,567.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), 1, ',');
  return digits;
}

}  // namespace

// Writing every pass just to measure would cost time in proportion to the repeats, so passes
// beyond the third are taken to be as large as the third. With 900 bytes for two passes and 1200
// for three, ten passes give 1200 + 7 * 300 = 3300. A repeat count below 1 is planned as 1.
uint64_t PlannedMidiBytes(const Song& song, int repeat_count) {
  repeat_count = std::max(repeat_count, 1);
  if (repeat_count <= COUNTED_PASSES) return CountedBytes(song, repeat_count);
  uint64_t before_last = CountedBytes(song, COUNTED_PASSES - 1);
  uint64_t counted = CountedBytes(song, COUNTED_PASSES);
  return counted + uint64_t(repeat_count - COUNTED_PASSES) * (counted - before_last);
}

// Returns the reason to refuse, or an empty string when the export may go ahead.
std::string MidiExportRefusal(const Song& song, int repeat_count, const char* path) {
  const uint64_t planned = PlannedMidiBytes(song, repeat_count);
  const std::string size = "cannot write " + std::string(path) + ": the file would be " +
                           GroupedDigits(planned) + " bytes";
  if (planned > MIDI_MAX_FILE_BYTES) {
    return size + ", more than the limit of " + GroupedDigits(MIDI_MAX_FILE_BYTES) + " bytes";
  }
  // When the free space cannot be found out, the export is not refused for it.
  if (uint64_t free = 0; FreeBytesFor(path, &free) && planned > free) {
    return size + ", more than the " + GroupedDigits(free) + " bytes free on its disk";
  }
  return "";
}

FileResult ExportMidi(const Song& song, const char* path, int repeat_count) {
  constexpr FileOperation EXPORT = FileOperation::EXPORT_MIDI;
  // Refusing comes before Open, so a refused export starts no file.
  if (std::string refusal = MidiExportRefusal(song, repeat_count, path); !refusal.empty()) {
    return FileResult::Failed(EXPORT, FileFailure::REFUSED, path, FileResult::NO_TEXT, refusal);
  }
  AtomicFileWriter file;
  bool written = false;
  bool interrupted = false;
  if (file.Open(path)) {
    SmfFileSink sink(file);
    WriteStandardMidi(song, repeat_count, sink);
    interrupted = sink.Interrupted();
    // Commit runs only after a sink without failure, so a partly written stream is not committed.
    written = !sink.Failed() && file.Commit();
  }
  if (written) return FileResult::Done(EXPORT, path);
  // Reached after a failed Open as well. The error is read after this call, so Discard has to
  // leave it in place.
  file.Discard();
  // An interrupted command line says so itself.
  if (interrupted || file.Error() == EINTR) {
    return FileResult::Failed(EXPORT, FileFailure::INTERRUPTED, path, FileResult::NO_TEXT);
  }
  return FileResult::Failed(EXPORT, FileFailure::CANNOT_WRITE, path, TEXT_CANNOT_ACCESS_FILE,
                            file.Error() ? file.ErrorText() : WriteErrorText(0));
}
