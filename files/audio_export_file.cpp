// Writing the rendered song through libsndfile: into a temporary file beside
// the target, loop tags added, flushed, then renamed over the target.
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "files/audio_export.h"
#include "files/audio_loop_tags.h"
#include "sound/sound_device.h"

namespace {

std::string Lowercase(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

class SndfileSink : public RenderSink {
 public:
  explicit SndfileSink(SNDFILE* file) : file_(file) {}
  bool Write(const int16_t* interleaved, size_t frames) override {
    return sf_writef_short(file_, interleaved, sf_count_t(frames)) == sf_count_t(frames);
  }

 private:
  SNDFILE* file_;
};

int SndfileFormat(AudioFileType type) {
  switch (type) {
    case AudioFileType::FLAC:
      return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFileType::OGG:
      return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFileType::WAV:
      break;
  }
  return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

bool ReadWhole(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

bool MarkLoop(const std::string& path, AudioFileType type, uint32_t rate, const RenderResult& rendered) {
  if (type == AudioFileType::WAV) {
    return AppendWavLoopChunk(path.c_str(), rate, rendered.loop_start_frame, rendered.loop_length_frames);
  }
  std::vector<uint8_t> bytes;
  if (!ReadWhole(path, &bytes)) return false;
  bool tagged = type == AudioFileType::FLAC
                    ? AddFlacLoopComments(bytes, rendered.loop_start_frame, rendered.loop_length_frames)
                    : AddOggLoopComments(bytes, rendered.loop_start_frame, rendered.loop_length_frames);
  return tagged && WriteWhole(path, bytes);
}

bool SyncFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool Fail(std::string* error, const std::string& why, const std::string& temporary) {
  if (!temporary.empty()) std::remove(temporary.c_str());
  if (error) *error = why;
  return false;
}

}  // namespace

bool AudioFileTypeFromPath(const std::string& path, AudioFileType* type) {
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string extension = Lowercase(path.substr(dot + 1));
  if (extension == "wav") {
    *type = AudioFileType::WAV;
  } else if (extension == "flac") {
    *type = AudioFileType::FLAC;
  } else if (extension == "ogg" || extension == "oga") {
    *type = AudioFileType::OGG;
  } else {
    return false;
  }
  return true;
}

bool ExportAudio(const char* path, AudioFileType type, const AudioRenderOptions& options, std::string* error) {
  Mixer* mixer = SoundMixer();
  if (!mixer) return Fail(error, "no offline mixer is open", "");
  std::string temporary = std::string(path) + ".partial-" + std::to_string(::getpid());
  SF_INFO info{};
  info.samplerate = int(mixer->OutputRate());
  info.channels = 2;
  info.format = SndfileFormat(type);
  SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
  if (!file) return Fail(error, std::string("cannot write ") + path + ": " + sf_strerror(nullptr), "");
  if (type == AudioFileType::OGG) {
    double quality = 0.4;  // libsndfile's scale runs from 0 (best) to 1 (smallest)
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  sf_set_string(file, SF_STR_SOFTWARE, "Kantiva");
  SndfileSink sink(file);
  RenderResult rendered;
  bool ok = RenderSongAudio(options, sink, &rendered);
  std::string write_error = ok ? "" : sf_strerror(file);
  if (sf_close(file) != 0 && ok) {
    ok = false;
    write_error = "the file could not be completed";
  }
  if (!ok) return Fail(error, std::string("cannot render ") + path + ": " + write_error, temporary);
  if (options.loop && !MarkLoop(temporary, type, mixer->OutputRate(), rendered)) {
    return Fail(error, std::string("cannot mark the loop in ") + path, temporary);
  }
  if (!SyncFile(temporary) || std::rename(temporary.c_str(), path) != 0) {
    return Fail(error, std::string("cannot write ") + path, temporary);
  }
  return true;
}
