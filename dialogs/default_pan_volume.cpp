/*
 * Moves default pans and volumes between the song, 32 text fields and a file of numbers. The
 * fields are the working state: the buttons rewrite their text, loading replaces it, and only
 * StorePanVolume writes to the song. Texts become numbers through PanVolumeFieldNumber alone, so
 * OK, saving and the buttons read a field alike.
 */
#include "dialogs/default_pan_volume.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/atomic_file.h"
#include "base/catalogue_ids.h"
#include "edit/random.h"
#include "files/pan_volume_file.h"

namespace {

// Longer than the three characters of the edit dialogs, so a volume typed as 1234 is read whole
// and refused; cut to 123 it would pass.
constexpr size_t FIELD_READ_CHARS = 31;
constexpr int MAX_PAN = 12;
constexpr int MAX_VOLUME = 254;
DialogMessage FileError(const std::string& path, const std::string& reason) {
  return {TEXT_CANNOT_ACCESS_FILE, CAPTION_FILE_ERROR, FileReasonText(path, reason)};
}

constexpr std::array<int, TRACK_COUNT> PRESET1_PAN = {6, 6, 5, 4, 8, 9, 3, 7,
                                                      6, 7, 5, 5, 6, 6, 8, 4};
constexpr std::array<int, TRACK_COUNT> PRESET1_VOLUME = {180, 210, 170, 150, 150, 190, 120, 140,
                                                         180, 190, 225, 230, 195, 200, 180, 190};

// Box-Muller, sine branch, on the program's generator; u1 is never 0, so the
// logarithm stays finite.
double StandardNormal() {
  double u1 = 0.0;
  while (u1 == 0.0) u1 = NextRandom() / 32767.0;
  const double u2 = NextRandom() / 32767.0;
  return std::sin(2.0 * std::numbers::pi * u2) * std::sqrt(-2.0 * std::log(u1));
}

// The cast drops the fraction before clamping: a draw of 1.3 with centre 6 and spread 2 gives 8.6,
// so 8.
int RandomAround(double centre, double spread, int top) {
  return std::clamp(static_cast<int>(StandardNormal() * spread + centre), 0, top);
}

}  // namespace

int PanVolumeFieldNumber(const std::string& text) { return LeadingNumber(text, FIELD_READ_CHARS); }

PanVolumeFields PrefillPanVolume(const Song& song) {
  PanVolumeFields f;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    f.pan[t] = std::to_string(song.default_pan[t]);
    f.volume[t] = std::to_string(song.default_volume[t]);
  }
  return f;
}

// Reads and checks every field before the first write, so a bad value on the last track leaves the
// song as it was. The range checks also make the casts to a byte lossless.
DialogMessage StorePanVolume(Song& song, const PanVolumeFields& fields) {
  std::array<int, TRACK_COUNT> pan{};
  std::array<int, TRACK_COUNT> volume{};
  for (int t = 0; t < TRACK_COUNT; ++t) {
    pan[t] = PanVolumeFieldNumber(fields.pan[t]);
    if (pan[t] < 0 || pan[t] > MAX_PAN) return {TEXT_PAN_RANGE, CAPTION_PAN_RANGE};
    volume[t] = PanVolumeFieldNumber(fields.volume[t]);
    if (volume[t] < 0 || volume[t] > MAX_VOLUME) return {TEXT_VOLUME_RANGE, CAPTION_VOLUME_RANGE};
  }
  for (int t = 0; t < TRACK_COUNT; ++t) {
    song.default_pan[t] = static_cast<uint8_t>(pan[t]);
    song.default_volume[t] = static_cast<uint8_t>(volume[t]);
  }
  return {};
}

void CopyTrack1ToAll(PanVolumeFields& fields) {
  const std::string pan = std::to_string(PanVolumeFieldNumber(fields.pan[0]));
  const std::string volume = std::to_string(PanVolumeFieldNumber(fields.volume[0]));
  fields.pan.fill(pan);
  fields.volume.fill(volume);
}

void ApplyPreset1(PanVolumeFields& fields) {
  for (int t = 0; t < TRACK_COUNT; ++t) {
    fields.pan[t] = std::to_string(PRESET1_PAN[t]);
    fields.volume[t] = std::to_string(PRESET1_VOLUME[t]);
  }
}

void ScaleVolumesTo95(PanVolumeFields& fields) {
  for (std::string& volume : fields.volume) {
    // A field may hold a number up to INT_MAX, so the product needs the wider type. The division
    // drops the fraction: 200 gives 190, 7 gives 6.
    const long long v = PanVolumeFieldNumber(volume);
    volume = std::to_string(v * 95 / 100);
  }
}

void RandomizePans(PanVolumeFields& fields) {
  for (std::string& pan : fields.pan) pan = std::to_string(RandomAround(6.0, 2.0, MAX_PAN));
}

// 253, not 254: the dialog's random volumes stay below the top.
void RandomizeVolumes(PanVolumeFields& fields) {
  for (std::string& volume : fields.volume)
    volume = std::to_string(RandomAround(185.0, 18.0, MAX_VOLUME - 1));
}

void ResetPanVolume(PanVolumeFields& fields) {
  fields.pan.fill("6");
  fields.volume.fill("200");
}

DialogMessage LoadPanVolumeFields(const std::string& path, PanVolumeFields& fields) {
  PanVolumeNumbers numbers{};
  int count = 0;
  std::string why;
  if (!ReadPanVolumeFile(path, numbers, count, &why)) return FileError(path, why);
  // A file without numbers leaves the fields untouched and gives no message; returning here also
  // keeps count - 1 below from becoming -1.
  if (count == 0) return {};
  // With only 6, 200 and 5 in the file, track 1 gets pan 6 and volume 200, and everything after
  // that gets 5.
  for (int i = count; i < PAN_VOLUME_NUMBERS; ++i) numbers[i] = numbers[count - 1];
  for (int t = 0; t < TRACK_COUNT; ++t) {
    fields.pan[t] = std::to_string(numbers[2 * t]);
    fields.volume[t] = std::to_string(numbers[2 * t + 1]);
  }
  return {};
}

DialogMessage SavePanVolumeFields(const std::string& path, const PanVolumeFields& fields) {
  PanVolumeNumbers numbers{};
  for (int t = 0; t < TRACK_COUNT; ++t) {
    // Pan and volume alternate track by track, the order loading expects.
    numbers[2 * t] = PanVolumeFieldNumber(fields.pan[t]);
    numbers[2 * t + 1] = PanVolumeFieldNumber(fields.volume[t]);
  }
  std::string why;
  return WritePanVolumeFile(path, numbers, &why) ? DialogMessage{} : FileError(path, why);
}
