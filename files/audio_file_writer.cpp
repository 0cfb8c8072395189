#include "files/audio_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "files/audio_loop_tags.h"

namespace {

// libsndfile's virtual I/O over the atomic writer's temporary file: writes go
// through the writer, which records why one failed; reads and seeks use its
// descriptor.
AtomicFileWriter& Of(void* user) { return *static_cast<AtomicFileWriter*>(user); }

sf_count_t Length(void* user) {
  struct stat info;
  return fstat(Of(user).Descriptor(), &info) == 0 ? sf_count_t(info.st_size) : -1;
}

sf_count_t SeekTo(sf_count_t offset, int whence, void* user) {
  return sf_count_t(lseek(Of(user).Descriptor(), off_t(offset), whence));
}

sf_count_t ReadBack(void* data, sf_count_t count, void* user) {
  ssize_t got;
  do {
    got = read(Of(user).Descriptor(), data, size_t(count));
  } while (got < 0 && errno == EINTR);
  return got < 0 ? 0 : sf_count_t(got);
}

// A file that failed or was given up is discarded before the encoder closes:
// what it flushes then is let through unwritten, so the library does not
// print a complaint of its own on stdout.
sf_count_t WriteOut(const void* data, sf_count_t count, void* user) {
  AtomicFileWriter& file = Of(user);
  if (file.Descriptor() < 0) return count;
  return file.Write(data, size_t(count)) ? count : 0;
}

sf_count_t Tell(void* user) { return sf_count_t(lseek(Of(user).Descriptor(), 0, SEEK_CUR)); }

SF_VIRTUAL_IO virtual_io = {Length, SeekTo, ReadBack, WriteOut, Tell};

constexpr uint64_t MAX_RIFF_FRAMES = MAX_RIFF_DATA_BYTES / 4;  // 16-bit stereo

int SndfileFormat(AudioFileType type, bool rf64) {
  switch (type) {
    case AudioFileType::FLAC: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFileType::OGG: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFileType::WAV: break;
  }
  return (rf64 ? SF_FORMAT_RF64 : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
}

// What libsndfile says went wrong, or null. Its Vorbis encoder records -1,
// which sf_strerror() would report on stdout as an invalid number.
const char* LibraryError(const SndfileLibrary& sf, SNDFILE* file) {
  return sf.error(file) > 0 ? sf.strerror(file) : nullptr;
}

}  // namespace

AudioFileWriter::~AudioFileWriter() {
  file_.Discard();
  CloseSndfile();
}

void AudioFileWriter::CloseSndfile() {
  if (sndfile_) sf_->close(sndfile_);
  sndfile_ = nullptr;
}

bool AudioFileWriter::Fail(const std::string& what, const char* library_error) {
  // The system's reason comes first: libsndfile only knows that a write failed.
  std::string why = file_.Error()   ? file_.ErrorText()
                    : library_error ? library_error
                                    : WriteErrorText(0);
  error_ = what + " " + path_ + ": " + why;
  file_.Discard();
  CloseSndfile();
  return false;
}

bool AudioFileWriter::Open(const char* path, AudioFileType type, uint32_t rate,
                           uint64_t planned_frames) {
  CloseSndfile();
  path_ = path;
  type_ = type;
  rate_ = rate;
  error_.clear();
  frames_written_ = 0;
  riff_limited_ = type == AudioFileType::WAV && planned_frames <= MAX_RIFF_FRAMES;
  std::string missing;
  sf_ = LoadSndfileLibrary(&missing);
  if (!sf_) {
    error_ = "cannot write " + path_ + ": " + missing;
    return false;
  }
  if (!file_.Open(path)) return Fail("cannot write", nullptr);
  SF_INFO info{};
  info.samplerate = int(rate);
  info.channels = 2;
  info.format = SndfileFormat(type, type == AudioFileType::WAV && !riff_limited_);
  sndfile_ = sf_->open_virtual(&virtual_io, SFM_WRITE, &info, &file_);
  if (!sndfile_) return Fail("cannot write", LibraryError(*sf_, nullptr));
  if (type == AudioFileType::OGG) {
    double quality = 0.4;  // libsndfile's scale runs from 0 (best) to 1 (smallest)
    sf_->command(sndfile_, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  sf_->set_string(sndfile_, SF_STR_SOFTWARE, "Kantiva");
  return true;
}

bool AudioFileWriter::Write(const int16_t* interleaved, size_t frames) {
  if (!sndfile_) return false;
  // Past its 32-bit sizes a RIFF header would wrap round: refused, never written.
  if (riff_limited_ && frames_written_ + frames > MAX_RIFF_FRAMES) {
    return Fail("cannot render", "the file would pass 4 GiB, more than a WAV header can say");
  }
  if (sf_->writef_short(sndfile_, interleaved, sf_count_t(frames)) != sf_count_t(frames)) {
    return Fail("cannot render", LibraryError(*sf_, sndfile_));
  }
  frames_written_ += frames;
  return true;
}

bool AudioFileWriter::MarkLoop(const RenderResult& rendered) {
  if (type_ == AudioFileType::WAV) {
    return AppendWavLoopChunk(file_, rate_, rendered.loop_start_frame, rendered.loop_length_frames);
  }
  return type_ == AudioFileType::FLAC
             ? AddFlacLoopComments(file_, rendered.loop_start_frame, rendered.loop_length_frames)
             : AddOggLoopComments(file_, rendered.loop_start_frame, rendered.loop_length_frames);
}

bool AudioFileWriter::Finish(const RenderResult& rendered) {
  if (!sndfile_) return false;
  SNDFILE* sndfile = sndfile_;
  sndfile_ = nullptr;
  if (sf_->close(sndfile) != 0) return Fail("cannot complete", "the file could not be completed");
  if (rendered.loop_length_frames > 0 && !MarkLoop(rendered))
    return Fail("cannot mark the loop in", nullptr);
  if (!file_.Commit()) return Fail("cannot write", nullptr);
  return true;
}
