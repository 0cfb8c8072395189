// Where the bytes of a Standard MIDI File go as they are made: memory, a
// count only (to know a file's size before writing it), or a file being
// written through the atomic writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class AtomicFileWriter;

class SmfSink {
 public:
  virtual ~SmfSink() = default;
  // Appends bytes at the end.
  virtual void Put(const uint8_t* data, size_t size) = 0;
  // Overwrites four bytes put earlier at `offset` with `value`, big-endian
  // (a chunk's length, known once its body is written).
  virtual void Patch32(uint64_t offset, uint32_t value) = 0;
  // Bytes put so far.
  uint64_t Size() const { return size_; }
  // True once a write failed; later bytes are dropped.
  virtual bool Failed() const { return false; }

 protected:
  uint64_t size_ = 0;
};

class SmfMemorySink : public SmfSink {
 public:
  void Put(const uint8_t* data, size_t size) override;
  void Patch32(uint64_t offset, uint32_t value) override;
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class SmfCountingSink : public SmfSink {
 public:
  void Put(const uint8_t*, size_t size) override { size_ += size; }
  void Patch32(uint64_t, uint32_t) override {}
};

// Into an opened AtomicFileWriter, which the caller commits. An interruption
// (base/interruption.h) is noticed at every block and fails the sink.
class SmfFileSink : public SmfSink {
 public:
  explicit SmfFileSink(AtomicFileWriter& file) : file_(file) {}
  void Put(const uint8_t* data, size_t size) override;
  void Patch32(uint64_t offset, uint32_t value) override;
  bool Failed() const override { return failed_; }
  bool Interrupted() const { return interrupted_; }

 private:
  AtomicFileWriter& file_;
  bool failed_ = false;
  bool interrupted_ = false;
};

void BigEndian32(uint32_t value, uint8_t out[4]);
