#include "sound/sdl/sdl_output.h"

#include <cstdlib>
#include <string>

#include "sound/mixer.h"
#include "sound/sdl/sdl_devices.h"
#include "sound/sdl/sdl_library.h"

namespace {

constexpr int MIN_FRAMES = 16;
constexpr int MAX_FRAMES = 8192;

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

int FramesPerCallback() {
  const char* text = Environment("KANTIVA_AUDIO_FRAMES");
  if (!text) return SDL_DEFAULT_FRAMES;
  char* end = nullptr;
  long frames = std::strtol(text, &end, 10);
  if (*end || frames < MIN_FRAMES || frames > MAX_FRAMES) return SDL_DEFAULT_FRAMES;
  return static_cast<int>(frames);
}

class SdlOutput : public AudioOutput {
 public:
  ~SdlOutput() override { Stop(); }

  bool Start(Mixer* mixer) override { return Open(mixer) && Resume(); }

  // The slow half: the audio subsystem probes its drivers and opens the
  // device, which stays paused.
  bool Open(Mixer* mixer) override {
    Stop();
    sdl_ = LoadSdlLibrary(&reason_);
    if (!sdl_) return false;
    if (const char* driver = Environment("KANTIVA_AUDIO_DRIVER")) {
      sdl_->setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // Audio brings up SDL's events, which would turn Ctrl+C and TERM into
    // events nobody reads; the program keeps its signals.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const char* device = Environment("KANTIVA_AUDIO_DEVICE");
    asked_ = {AskedDriver(), device ? device : "", mixer->OutputRate(), uint32_t(FramesPerCallback()), CHANNELS};
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail();
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(asked_.rate);
    want.format = AUDIO_S16SYS;
    want.channels = CHANNELS;
    want.samples = static_cast<Uint16>(asked_.frames);
    want.callback = &SdlOutput::Callback;
    want.userdata = this;
    mixer_ = mixer;
    health_.Restart(asked_.rate);
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the card takes, so the mixer
    // always runs at its own rate in 16-bit stereo.
    device_ = sdl_->OpenAudioDevice(device, 0, &want, &have, 0);
    if (device_ == 0) return Fail();
    const char* driver = sdl_->GetCurrentAudioDriver();
    obtained_ = {driver ? driver : "", asked_.device, uint32_t(have.freq), have.samples, have.channels};
    return true;
  }

  bool Resume() override {
    if (device_ == 0) return false;
    sdl_->PauseAudioDevice(device_, 0);
    return true;
  }

  void Stop() override {
    if (device_ != 0) sdl_->CloseAudioDevice(device_);  // returns after the last callback
    device_ = 0;
    if (initialised_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
  }

  const char* Name() const override { return "SDL"; }
  size_t FramesPerPull() const override { return device_ != 0 ? obtained_.frames : 0; }
  OutputFormat Asked() const override { return asked_; }
  OutputFormat Obtained() const override { return device_ != 0 ? obtained_ : OutputFormat{}; }
  HealthFigures Health() const override { return health_.Read(); }
  std::string FailureReason() const override { return reason_; }

 private:
  static constexpr uint32_t CHANNELS = 2;

  static std::string AskedDriver() {
    const char* driver = Environment("KANTIVA_AUDIO_DRIVER");
    if (!driver) driver = Environment("SDL_AUDIODRIVER");
    return driver ? driver : "";
  }

  // SDL's audio thread: never allocates, never waits but on the mixer's short holds.
  static void Callback(void* self, Uint8* stream, int bytes) {
    auto* output = static_cast<SdlOutput*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (CHANNELS * sizeof(int16_t));
    HealthProbe probe(output->health_, frames);
    output->mixer_->Render(reinterpret_cast<int16_t*>(stream), frames);
  }

  bool Fail() {
    reason_ = sdl_->GetError();
    Stop();
    return false;
  }

  const SdlLibrary* sdl_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  Mixer* mixer_ = nullptr;
  OutputFormat asked_;
  OutputFormat obtained_;
  OutputHealth health_;
  bool initialised_ = false;
  std::string reason_;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlOutput() { return std::make_unique<SdlOutput>(); }

// Linking kantiva_sdl pulls this object in (see CMakeLists.txt) and so makes
// the sound card the device SoundInit() opens.
extern "C" {
extern const int kantiva_sdl_output;
const int kantiva_sdl_output = (RegisterAudioDevice(&MakeSdlOutput), RegisterAudioDeviceLister(&ListSdlDevices), 1);
}
