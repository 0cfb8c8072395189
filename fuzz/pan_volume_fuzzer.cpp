// Feeds arbitrary bytes to the ".pvi" reader. Whatever it reads, at most 32
// numbers, must come back unchanged from the file the writer makes of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "files/pan_volume_file.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string input = ScratchPath("input.pvi"), again = ScratchPath("again.pvi");
  if (!WriteScratchFile(input, data, size)) std::abort();
  PanVolumeNumbers numbers{}, reread{};
  int count = -1, recount = -1;
  if (!ReadPanVolumeFile(input, numbers, count)) std::abort();  // a regular file always opens
  if (count < 0 || count > PAN_VOLUME_NUMBERS) std::abort();
  if (!WritePanVolumeFile(again, numbers)) std::abort();
  if (!ReadPanVolumeFile(again, reread, recount) || recount != PAN_VOLUME_NUMBERS) std::abort();
  for (int i = 0; i < count; ++i) {
    if (reread[i] != numbers[i]) std::abort();
  }
  return 0;
}
