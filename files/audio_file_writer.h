// An audio file written by libsndfile through the atomic writer: libsndfile
// sees the temporary file through its virtual I/O, so every byte goes through
// AtomicFileWriter and a failure says what the system said (a full disk).
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <string>

#include "base/atomic_file.h"
#include "files/audio_export.h"
#include "files/sndfile_library.h"

// A WAV's RIFF sizes are 32-bit: past this many data bytes it must be RF64.
constexpr uint64_t MAX_RIFF_DATA_BYTES = 0xFFFFFFFFull - 4096;

class AudioFileWriter : public RenderSink {
 public:
  AudioFileWriter() = default;
  ~AudioFileWriter() override;  // an unfinished file is discarded
  AudioFileWriter(const AudioFileWriter&) = delete;
  AudioFileWriter& operator=(const AudioFileWriter&) = delete;

  // 16-bit stereo at `rate`. planned_frames, the most frames that will be
  // written, chooses RF64 for a WAV whose sizes would not fit RIFF's.
  bool Open(const char* path, AudioFileType type, uint32_t rate, uint64_t planned_frames);
  bool Write(const int16_t* interleaved, size_t frames) override;
  // Completes the file (the loop marked when loop_length_frames > 0) and
  // renames it over the target.
  bool Finish(const RenderResult& rendered);
  // Why the last call failed.
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const std::string& what, const char* library_error);
  bool MarkLoop(const RenderResult& rendered);
  void CloseSndfile();

  AtomicFileWriter file_;
  const SndfileLibrary* sf_ = nullptr;  // loaded by the first Open
  SNDFILE* sndfile_ = nullptr;
  AudioFileType type_ = AudioFileType::WAV;
  uint32_t rate_ = 0;
  uint64_t frames_written_ = 0;
  bool riff_limited_ = false;  // a plain WAV: its 32-bit sizes bound what may be written
  std::string path_;
  std::string error_;
};
