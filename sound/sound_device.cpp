#include "sound/sound_device.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "resources/sound_resources.h"
#include "sound/audio_output.h"
#include "sound/device_fallback.h"
#include "sound/one_shot.h"
#include "sound/voice_state.h"
#include "sound/voices.h"

namespace {

struct OpenSound {
  std::unique_ptr<Mixer> mixer;
  std::unique_ptr<AudioOutput> output;
  std::unique_ptr<OneShotPlayer> one_shots;
  SoundOutputKind kind = SoundOutputKind::NONE;
  AudioSettings running;  // what the card opened with, while kind is DEVICE
};

// Changed only by SoundInit*/SoundShutdown, from the user-interface thread.
OpenSound open_sound;

// A sound card being opened on a thread of its own. The thread writes
// `opening`, then sets `done`; the user-interface thread reads it only after
// it has seen `done`, and joins the thread then.
struct PendingDevice {
  std::thread thread;
  std::atomic<bool> done{false};
  DeviceOpening opening;
};
PendingDevice pending;
SoundDeviceState device_state = SoundDeviceState::FAILED;
// The user-interface thread's copy of the last settled opening.
DeviceOpening last_opening;

constexpr const char* ONE_SHOT_SOUNDS[] = {"METRO01", "METRO02", "CAT"};

void Install(std::unique_ptr<Mixer> mixer, std::unique_ptr<AudioOutput> output,
             SoundOutputKind kind) {
  auto one_shots = std::make_unique<OneShotPlayer>(mixer.get());
  for (const char* name : ONE_SHOT_SOUNDS) one_shots->Load(name, FindSoundResource(name));
  {
    // SoundShutdown has already released the old voice buffers, so overwriting the whole state
    // loses none.
    std::lock_guard<std::mutex> hold(VoiceLock());
    Voices() = VoiceState();
    Voices().mixer = mixer.get();
  }
  open_sound.one_shots = std::move(one_shots);
  open_sound.output = std::move(output);
  open_sound.mixer = std::move(mixer);
  open_sound.kind = kind;
}

// Speaks once per process: a second failed init stays quiet even when its reason differs.
void SayRunningSilently(const std::string& reason) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "kantiva: no sound device could be opened%s%s; running without sound\n",
               reason.empty() ? "" : ": ", reason.c_str());
}

// What the settings ask, then the system's defaults, as the environment leaves them.
std::vector<AudioSettings> StartingChain() {
  return FallbackChain({WithEnvironment(TheAudioSettings()), WithEnvironment(AudioSettings{})});
}

uint32_t StartingRate() { return WithEnvironment(TheAudioSettings()).rate; }

// Takes a settled opening over: the card pulls from its next chunk on, at
// its own rate, or the null output goes on. The null output must be stopped.
SoundDeviceState TakeOver(DeviceOpening opening) {
  SoundDeviceState state = SoundDeviceState::FAILED;
  if (opening.output) {
    open_sound.mixer->SetOutputRate(opening.settings.rate);
    if (opening.output->Resume()) {
      open_sound.output = std::move(opening.output);
      open_sound.kind = SoundOutputKind::DEVICE;
      open_sound.running = opening.settings;
      state = SoundDeviceState::OPENED;
    } else {
      opening.failures.push_back({opening.settings, opening.output->FailureReason()});
      opening.output.reset();
      opening.opened = false;
    }
  }
  if (state != SoundDeviceState::OPENED) {
    open_sound.output->Start(open_sound.mixer.get());
    if (opening.no_sound_chosen) {
      state = SoundDeviceState::NO_SOUND_CHOSEN;
    } else {
      SayRunningSilently(opening.failures.empty() ? "" : opening.failures.back().reason);
    }
  } else if (!opening.failures.empty()) {
    std::fprintf(stderr, "kantiva: %s\n", DescribeOpening(opening).c_str());
  }
  last_opening = std::move(opening);
  return state;
}

}  // namespace

bool SoundInit() {
  SoundShutdown();
  auto mixer = std::make_unique<Mixer>(StartingRate());
  DeviceOpening opening = OpenFirstDevice(RegisteredAudioDevice(), mixer.get(), StartingChain());
  if (opening.output) mixer->SetOutputRate(opening.settings.rate);
  Mixer* pulled = mixer.get();
  bool opened = opening.output && opening.output->Resume();
  std::unique_ptr<AudioOutput> output;
  if (opened) {
    output = std::move(opening.output);
    open_sound.running = opening.settings;
    if (!opening.failures.empty())
      std::fprintf(stderr, "kantiva: %s\n", DescribeOpening(opening).c_str());
  } else {
    if (!opening.no_sound_chosen)
      SayRunningSilently(opening.failures.empty() ? "" : opening.failures.back().reason);
    opening.output.reset();
    opening.opened = false;
    output = MakeNullOutput();
    output->Start(pulled);
  }
  // The output already pulls frames; the voices join a mixer that is silent so far.
  Install(std::move(mixer), std::move(output),
          opened ? SoundOutputKind::DEVICE : SoundOutputKind::NULL_OUTPUT);
  device_state = opened                    ? SoundDeviceState::OPENED
                 : opening.no_sound_chosen ? SoundDeviceState::NO_SOUND_CHOSEN
                                           : SoundDeviceState::FAILED;
  last_opening = std::move(opening);
  return opened;
}

void SoundInitSilently() {
  SoundShutdown();
  auto mixer = std::make_unique<Mixer>(StartingRate());
  Mixer* pulled = mixer.get();
  std::unique_ptr<AudioOutput> silent = MakeNullOutput();
  silent->Start(pulled);
  Install(std::move(mixer), std::move(silent), SoundOutputKind::NULL_OUTPUT);
  if (!RegisteredAudioDevice()) {
    SayRunningSilently("");
    device_state = SoundDeviceState::FAILED;
    return;
  }
  device_state = SoundDeviceState::PENDING;
}

namespace {

void OpenInBackground(AudioDeviceFactory device, std::vector<AudioSettings> chain) {
  Mixer* pulled = open_sound.mixer.get();
  pending.done.store(false);
  pending.thread = std::thread([device, pulled, chain = std::move(chain)] {
    pending.opening = OpenFirstDevice(device, pulled, chain);
    pending.done.store(true, std::memory_order_release);
  });
}

}  // namespace

void OpenSoundDeviceInBackground() {
  AudioDeviceFactory device = RegisteredAudioDevice();
  if (device_state != SoundDeviceState::PENDING || pending.thread.joinable() || !device) return;
  OpenInBackground(device, StartingChain());
}

namespace {

bool ReopenDown(std::vector<AudioSettings> chain) {
  if (!open_sound.mixer || open_sound.kind == SoundOutputKind::OFFLINE) return false;
  if (device_state == SoundDeviceState::PENDING) return false;
  // The card is closed before the next opens (a driver cannot start while
  // another runs); meanwhile the null output pulls, so the step clock and
  // the song's position go on as if nothing happened, silently.
  open_sound.output->Stop();
  open_sound.output = MakeNullOutput();
  open_sound.output->Start(open_sound.mixer.get());
  open_sound.kind = SoundOutputKind::NULL_OUTPUT;
  open_sound.running = {};
  device_state = SoundDeviceState::PENDING;
  OpenInBackground(RegisteredAudioDevice(), FallbackChain(std::move(chain)));
  return true;
}

}  // namespace

bool ReopenSoundDevice() {
  std::vector<AudioSettings> chain = {WithEnvironment(TheAudioSettings())};
  if (open_sound.kind == SoundOutputKind::DEVICE) chain.push_back(open_sound.running);
  return ReopenDown(std::move(chain));
}

bool SoundDeviceLost() {
  return open_sound.kind == SoundOutputKind::DEVICE && device_state == SoundDeviceState::OPENED &&
         open_sound.output->Lost();
}

bool ReopenAfterLostDevice() {
  AudioSettings default_device = open_sound.running;
  default_device.device.clear();
  return ReopenDown({default_device, WithEnvironment(AudioSettings{})});
}

SoundDeviceState PollSoundDevice() {
  if (device_state != SoundDeviceState::PENDING) return device_state;
  if (!pending.thread.joinable() || !pending.done.load(std::memory_order_acquire))
    return device_state;
  pending.thread.join();
  // The null output's last chunk is rendered before Stop returns; the card
  // pulls the same mixer from its next chunk on.
  open_sound.output->Stop();
  device_state = TakeOver(std::move(pending.opening));
  pending.opening = {};
  return device_state;
}

const DeviceOpening& LastSoundOpening() { return last_opening; }

AudioSettings RunningAudioSettings() {
  return open_sound.kind == SoundOutputKind::DEVICE ? open_sound.running : AudioSettings{};
}

bool SoundInitOffline(uint32_t rate) {
  // Refused before the shutdown, so a rate of 0 leaves the current output open.
  if (rate == 0) return false;
  SoundShutdown();
  Install(std::make_unique<Mixer>(rate), nullptr, SoundOutputKind::OFFLINE);
  return true;
}

void SoundShutdown() {
  // A card still being opened is waited for: it holds the mixer's address.
  if (pending.thread.joinable()) pending.thread.join();
  pending.opening = {};
  device_state = SoundDeviceState::FAILED;
  if (open_sound.output) open_sound.output->Stop();
  {
    std::lock_guard<std::mutex> hold(VoiceLock());
    ReleaseAllVoices(Voices());
    Voices().mixer = nullptr;
  }
  open_sound.one_shots.reset();
  open_sound.output.reset();
  open_sound.mixer.reset();
  open_sound.kind = SoundOutputKind::NONE;
}

SoundOutputKind CurrentSoundOutput() { return open_sound.kind; }

const char* SoundOutputName() { return open_sound.output ? open_sound.output->Name() : ""; }

size_t SoundOutputFrames() { return open_sound.output ? open_sound.output->FramesPerPull() : 0; }

OutputFormat SoundOutputAsked() {
  return open_sound.output ? open_sound.output->Asked() : OutputFormat{};
}

OutputFormat SoundOutputObtained() {
  return open_sound.output ? open_sound.output->Obtained() : OutputFormat{};
}

HealthFigures SoundOutputHealth() {
  return open_sound.output ? open_sound.output->Health() : HealthFigures{};
}

Mixer* SoundMixer() { return open_sound.mixer.get(); }

bool PlayOneShot(const char* name) {
  return open_sound.one_shots && open_sound.one_shots->Play(name);
}

void StopOneShot() {
  if (open_sound.one_shots) open_sound.one_shots->Stop();
}

MelodyTrackState GetMelodyTrackState(int track) {
  MelodyTrackState state;
  // An out-of-range track gets the defaults: key 255, alternate 0.
  if (track < 0 || track >= MELODY_TRACKS) return state;
  std::lock_guard<std::mutex> hold(VoiceLock());
  state.sounding_key = Voices().sounding_key[track];
  state.alternate = Voices().alternate[track];
  return state;
}

// The handle is a snapshot: once the lock is dropped, a later SetWaveform on this track may
// release the buffer.
SoundBuffer MelodyBuffer(int track, int octave, int alternate) {
  if (track < 0 || track >= MELODY_TRACKS || octave < 0 || octave >= OCTAVES || alternate < 0 ||
      alternate >= ALTERNATES) {
    return NO_SOUND_BUFFER;
  }
  std::lock_guard<std::mutex> hold(VoiceLock());
  return Voices().melody[track][octave][alternate];
}

SoundBuffer DrumBuffer(int drum_voice) {
  if (drum_voice < 0 || drum_voice >= DRUM_VOICES) return NO_SOUND_BUFFER;
  std::lock_guard<std::mutex> hold(VoiceLock());
  return Voices().drum[drum_voice];
}
