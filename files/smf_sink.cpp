/*
 * Puts Standard MIDI File bytes into memory or a file and later fills in lengths that were unknown
 * at first. size_ counts appended bytes only, so patching leaves it alone.
 */
#include "files/smf_sink.h"

#include "base/atomic_file.h"
#include "base/interruption.h"

void BigEndian32(uint32_t value, uint8_t out[4]) {
  // The shifts are 24, 16, 8 and 0: 0x00000102 becomes 00 00 01 02.
  for (int i = 0; i < 4; ++i) out[i] = uint8_t(value >> (24 - 8 * i));
}

void SmfMemorySink::Put(const uint8_t* data, size_t size) {
  bytes_.insert(bytes_.end(), data, data + size);
  size_ += size;
}

void SmfMemorySink::Patch32(uint64_t offset, uint32_t value) {
  BigEndian32(value, bytes_.data() + offset);
}

void SmfFileSink::Put(const uint8_t* data, size_t size) {
  if (failed_) return;
  if (InterruptionRequested()) {
    interrupted_ = failed_ = true;
    return;
  }
  failed_ = !file_.Write(data, size);
  size_ += size;
}

void SmfFileSink::Patch32(uint64_t offset, uint32_t value) {
  if (failed_) return;
  uint8_t bytes[4];
  BigEndian32(value, bytes);
  // The last seek returns to the end; without it the next Put would overwrite the track's body.
  failed_ = !file_.Seek(offset) || !file_.Write(bytes, sizeof bytes) || !file_.Seek(size_);
}
