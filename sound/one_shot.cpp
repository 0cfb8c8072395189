/*
 * Turns RIFF WAVE images into mixer buffers and plays them by name, one at a time. Load fills a
 * buffer before adding it to the list, and Play and Stop work on that list and on the current
 * sound under the same lock. The player releases its buffers when destroyed, so the mixer must
 * outlive it.
 */
#include "sound/one_shot.h"

#include <strings.h>

#include <cstring>

namespace {

uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool ParseRiffWave(std::span<const uint8_t> image, PcmFormat* format,
                   std::span<const uint8_t>* samples) {
  if (image.size() < 12 || std::memcmp(image.data(), "RIFF", 4) != 0 ||
      std::memcmp(image.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool have_format = false, have_data = false;
  size_t at = 12;
  // Ends as soon as both chunks are found, so whatever follows them is not examined.
  while (at + 8 <= image.size() && !(have_format && have_data)) {
    const uint8_t* chunk = image.data() + at;
    size_t size = Read32(chunk + 4);
    // The loop condition guarantees at + 8 <= image.size(), so the subtraction cannot wrap.
    if (size > image.size() - at - 8) return false;
    // A view, not a copy: *samples is valid only while the image's bytes are.
    auto body = image.subspan(at + 8, size);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      have_format = ParsePcmFormat(body, format);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      *samples = body;
      have_data = true;
    }
    // A chunk of size 5 advances by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  return have_format && have_data;
}

OneShotPlayer::~OneShotPlayer() {
  for (const Sound& sound : sounds_) mixer_->ReleaseBuffer(sound.buffer);
}

bool OneShotPlayer::Load(const char* name, std::span<const uint8_t> riff_wave) {
  PcmFormat format;
  std::span<const uint8_t> samples;
  if (!ParseRiffWave(riff_wave, &format, &samples)) return false;
  SoundBuffer buffer = mixer_->CreateBuffer(static_cast<uint32_t>(samples.size()), format);
  if (buffer == NO_SOUND_BUFFER) return false;
  mixer_->WriteBuffer(buffer, 0, samples);
  // Locking only now keeps Play from waiting for the parsing and copying above.
  std::lock_guard<std::mutex> hold(lock_);
  sounds_.push_back({name, buffer});
  return true;
}

bool OneShotPlayer::Play(const char* name) {
  std::lock_guard<std::mutex> hold(lock_);
  for (const Sound& sound : sounds_) {
    // The search runs in load order, so of two sounds with the same name the first is played.
    if (strcasecmp(sound.name.c_str(), name) != 0) continue;
    mixer_->Stop(playing_);
    mixer_->SetPosition(sound.buffer, 0);
    mixer_->Play(sound.buffer, false);
    playing_ = sound.buffer;
    return true;
  }
  return false;
}

void OneShotPlayer::Stop() {
  std::lock_guard<std::mutex> hold(lock_);
  mixer_->Stop(playing_);
  playing_ = NO_SOUND_BUFFER;
}
