// Exporting the rendered song: the plan checked against the limits first,
// then the frames rendered straight into the audio file writer.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/free_space.h"
#include "base/interruption.h"
#include "files/audio_export.h"
#include "files/audio_file_writer.h"
#include "files/sndfile_library.h"
#include "sound/sound_device.h"

namespace {

// FLAC's header counts frames in 36 bits, a WAV loop mark in 32.
constexpr uint64_t MAX_FLAC_FRAMES = (uint64_t(1) << 36) - 1;
constexpr uint64_t MAX_WAV_LOOP_FRAME = 0xFFFFFFFFull;

// Returns false so that a caller can report and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// h:mm:ss, hours unbounded.
std::string Duration(double seconds) {
  // The cap keeps a huge value within the integer's range. 3725 seconds come out as 1:02:05.
  const uint64_t whole = uint64_t(std::min(seconds, 1e15));
  char text[64];
  std::snprintf(text, sizeof text, "%llu:%02u:%02u", (unsigned long long)(whole / 3600),
                unsigned(whole / 60 % 60), unsigned(whole % 60));
  return text;
}

std::string Hours(double seconds) {
  char text[32];
  // %g drops trailing zeros: 86400 seconds print as 24, 5400 as 1.5.
  std::snprintf(text, sizeof text, "%g", seconds / 3600);
  return text;
}

// Why a render of this plan cannot go into a file of this type, "" when it can.
std::string PlanRefusal(const RenderPlan& plan, AudioFileType type,
                        const AudioRenderOptions& options) {
  if (plan.seconds > options.max_seconds) {
    return "the render would last " + Duration(plan.seconds) +
           " (h:mm:ss), longer than the limit of " + Hours(options.max_seconds) + " hours";
  }
  if (type == AudioFileType::FLAC && plan.frames > MAX_FLAC_FRAMES) {
    return "the render would last " + Duration(plan.seconds) +
           " (h:mm:ss), longer than a FLAC file can hold";
  }
  if (type == AudioFileType::WAV && options.loop && plan.frames > MAX_WAV_LOOP_FRAME) {
    return "the loop would end " + Duration(plan.seconds) +
           " (h:mm:ss) in, later than a WAV loop mark can say";
  }
  return "";
}

// Well above what the encoder makes at the quality it is set to (about 200
// kbit/s for a busy song), so the estimate errs on the side of room.
constexpr uint64_t MAX_OGG_BYTES_PER_SECOND = 512000 / 8;
constexpr uint64_t HEADER_ROOM_BYTES = 64 * 1024;
constexpr uint64_t BYTES_PER_FRAME = 4;  // 16-bit stereo

}  // namespace

uint64_t PlannedFileBytes(const RenderPlan& plan, AudioFileType type, uint32_t rate) {
  const uint64_t pcm = plan.frames > (UINT64_MAX - HEADER_ROOM_BYTES) / BYTES_PER_FRAME
                           ? UINT64_MAX - HEADER_ROOM_BYTES
                           : plan.frames * BYTES_PER_FRAME;
  if (type != AudioFileType::OGG) return pcm + HEADER_ROOM_BYTES;
  const uint64_t seconds = rate ? (plan.frames + rate - 1) / rate : 0;
  return std::min(pcm, seconds * MAX_OGG_BYTES_PER_SECOND) + HEADER_ROOM_BYTES;
}

bool ExportAudio(const char* path, AudioFileType type, const AudioRenderOptions& options,
                 std::string* error) {
  Mixer* mixer = SoundMixer();
  if (!mixer) return Fail(error, "no offline mixer is open");
  const RenderPlan plan = PlanRender(options, mixer->OutputRate());
  if (std::string refusal = PlanRefusal(plan, type, options); !refusal.empty()) {
    return Fail(error, std::string("cannot render ") + path + ": " + refusal);
  }
  if (!options.ignore_free_space) {
    std::string refusal = FreeSpaceRefusal(path, PlannedFileBytes(plan, type, mixer->OutputRate()));
    if (!refusal.empty()) {
      return Fail(error,
                  std::string("cannot render ") + path + ": " + refusal +
                      (options.free_space_hint.empty() ? "" : "; " + options.free_space_hint));
    }
  }
  AudioFileWriter file;
  if (!file.Open(path, type, mixer->OutputRate(), plan.frames)) return Fail(error, file.Error());
  RenderResult rendered;
  if (!RenderSongAudio(options, file, &rendered)) {
    if (!file.Error().empty()) return Fail(error, file.Error());
    return Fail(error,
                std::string("cannot render ") + path + ": " +
                    (InterruptionRequested() ? "interrupted" : "the song cannot be rendered"));
  }
  if (!file.Finish(rendered)) return Fail(error, file.Error());
  return true;
}

bool AudioFileSeconds(const char* path, double* seconds) {
  const SndfileLibrary* sf = LoadSndfileLibrary(nullptr);
  if (!sf) return false;
  SF_INFO info{};
  SNDFILE* file = sf->open(path, SFM_READ, &info);
  if (!file) return false;
  sf->close(file);
  if (info.samplerate <= 0) return false;
  *seconds = double(info.frames) / info.samplerate;
  return true;
}
