// Writes the bank out: waveforms rendered as held notes, the rest as embedded.
#include "sound/bank_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/replacement_folder.h"
#include "resources/sound_bank_table.h"
#include "resources/sound_resources.h"
#include "sound/offline_render.h"

namespace {

constexpr int WAVE_COUNT = 100;
constexpr int WAVE_LENGTH = 256;
constexpr int LISTEN_RATE = 44100;
constexpr double MIDDLE_C_HZ = 261.6255653006;

// Middle C is octave 3, where the voices play every second sample of the
// cycle; the listening copy does the same, interpolating linearly, with 5 ms
// fades so the file itself does not click.
std::vector<int16_t> HeldWaveform(const int8_t* cycle) {
  // Every second of 256 samples leaves a cycle of 128 points.
  const int step = 2, length = WAVE_LENGTH / step;
  std::vector<int16_t> out(LISTEN_RATE);
  const int fade = LISTEN_RATE / 200;
  for (int i = 0; i < LISTEN_RATE; ++i) {
    // Worked out from i each time, so no rounding error builds up over the second. Frame 1 lies at
    // 261.63 * 128 / 44100 = 0.759 points into the cycle.
    double position = std::fmod(i * MIDDLE_C_HZ * length / LISTEN_RATE, length);
    // After point 127 comes point 0, so the end of the cycle blends into its start.
    int a = static_cast<int>(position), b = (a + 1) % length;
    double frac = position - a;
    double v = (1 - frac) * cycle[a * step] + frac * cycle[b * step];
    // The distance to the nearer end is 0 at the first and last frame, so both are silent; the
    // level is full from 220 frames in.
    int from_edge = std::min(i, LISTEN_RATE - 1 - i);
    if (from_edge < fade) v *= static_cast<double>(from_edge) / fade;
    // Signed 8-bit values times 256 span -32768 to 32512, which fits 16 bits.
    out[i] = static_cast<int16_t>(std::lround(v * 256));
  }
  return out;
}

// Returns false so that a caller can record the reason and fail in one statement.
bool Refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

bool CannotWrite(std::string* why, const std::string& path, int error) {
  return Refuse(why, "cannot write " + path + ": " + WriteErrorText(error));
}

bool WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size,
               std::string* why) {
  int error = 0;
  return WriteFileAtomically(path.c_str(), {data, size}, &error) ||
         CannotWrite(why, path.string(), error);
}

bool MakeDirectory(const std::filesystem::path& path, std::string* why) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Judged by the folder being there, not by the result of create_directories, which is false for
  // a folder that already existed.
  if (error || !std::filesystem::is_directory(path)) {
    return Refuse(why,
                  "cannot create the folder " + path.string() + ": " +
                      (error ? WriteErrorText(error.value()) : std::string("it is not a folder")));
  }
  return true;
}

bool WriteWaves(const std::filesystem::path& dir, std::string* why) {
  std::span<const uint8_t> table = FindSoundResource("WAVE100");
  // Checked once for all 100 * 256 = 25600 bytes, so the offsets in the loop stay inside the
  // table.
  if (table.size() < WAVE_COUNT * WAVE_LENGTH) return Refuse(why, "the waveform table is missing");
  for (int w = 0; w < WAVE_COUNT; ++w) {
    const auto* cycle = reinterpret_cast<const int8_t*>(table.data() + w * WAVE_LENGTH);
    char name[32];
    std::snprintf(name, sizeof name, "wave-%02d.wav", w);
    std::string path = (dir / name).string();
    int error = 0;
    if (!WriteWavFile(path.c_str(), HeldWaveform(cycle), LISTEN_RATE, 1, &error))
      return CannotWrite(why, path, error);
  }
  return true;
}

// Goes by exclusion: a new entry in the bank is exported as a drum unless it is named here.
bool IsDrum(const std::string& name) {
  return name != "WAVE100" && name != "METRO01" && name != "METRO02";
}

// The drums, clicks and cat are RIFF WAVE images already, written as embedded.
// "CAT" is the drum "Cat" under another spelling.
bool WriteSamples(const std::filesystem::path& dir, std::string* why) {
  for (size_t i = 0; i < SOUND_BANK_SIZE; ++i) {
    const SoundBankEntry& e = SOUND_BANK[i];
    if (IsDrum(e.name) &&
        !WriteFile(dir / "drums" / (std::string(e.name) + ".wav"), e.data, e.size, why)) {
      return false;
    }
  }
  const char* const top_level[][2] = {
      {"METRO01", "metro01.wav"}, {"METRO02", "metro02.wav"}, {"CAT", "cat.wav"}};
  for (const auto& [name, file] : top_level) {
    std::span<const uint8_t> image = FindSoundResource(name);
    // One missing sound fails the whole export instead of leaving a gap in the folder.
    if (image.empty()) return Refuse(why, std::string("the sound ") + name + " is missing");
    if (!WriteFile(dir / file, image.data(), image.size(), why)) return false;
  }
  return true;
}

}  // namespace

bool ExportSoundBank(const std::string& dir_name, std::string* why) {
  ReplacementFolder folder;
  if (!folder.Open(dir_name, why)) return false;
  std::filesystem::path dir = folder.Path();
  // The order matters: both folders must exist before files go into them. The chain stops at the
  // first failure, so *why keeps that step's reason, and Commit runs only after everything is
  // written.
  if (MakeDirectory(dir / "waves", why) && MakeDirectory(dir / "drums", why) &&
      WriteWaves(dir / "waves", why) && WriteSamples(dir, why)) {
    return folder.Commit(why);
  }
  // Reached only when a step before Commit failed; the text of a failed Commit goes back as it is.
  if (why) *why = folder.InTargetTerms(*why);
  return false;
}
