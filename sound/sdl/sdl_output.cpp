#include "sound/sdl/sdl_output.h"

#include <string>

#include "sound/mixer.h"
#include "sound/sdl/sdl_devices.h"
#include "sound/sdl/sdl_library.h"

namespace {

class SdlOutput : public AudioOutput {
 public:
  explicit SdlOutput(const AudioSettings& settings) : settings_(settings) {}
  ~SdlOutput() override { Stop(); }

  bool Start(Mixer* mixer) override { return Open(mixer) && Resume(); }

  // The slow half: the audio subsystem probes its drivers and opens the
  // device, which stays paused.
  bool Open(Mixer* mixer) override {
    Stop();
    sdl_ = LoadSdlLibrary(&reason_);
    if (!sdl_) return false;
    // Over SDL's own SDL_AUDIODRIVER: the settings have already taken it in.
    sdl_->SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings_.driver.c_str(), SDL_HINT_OVERRIDE);
    // Audio brings up SDL's events, which would turn Ctrl+C and TERM into
    // events nobody reads; the program keeps its signals.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const uint32_t frames = settings_.frames ? settings_.frames : DefaultFrames(settings_.driver);
    asked_ = {settings_.driver, settings_.device, settings_.rate, frames, CHANNELS};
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
    const char* device = settings_.device.empty() ? nullptr : settings_.device.c_str();
    device_ = sdl_->OpenAudioDevice(device, 0, &want, &have, 0);
    if (device_ == 0) return Fail();
    const char* driver = sdl_->GetCurrentAudioDriver();
    obtained_ = {driver ? driver : "", asked_.device, uint32_t(have.freq), have.samples,
                 have.channels};
    return true;
  }

  bool Resume() override {
    if (device_ == 0) return false;
    sdl_->PauseAudioDevice(device_, 0);
    resumed_ = true;
    return true;
  }

  void Stop() override {
    if (device_ != 0) sdl_->CloseAudioDevice(device_);  // returns after the last callback
    device_ = 0;
    resumed_ = false;
    if (initialised_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
  }

  const char* Name() const override { return "SDL"; }
  size_t FramesPerPull() const override { return device_ != 0 ? obtained_.frames : 0; }
  OutputFormat Asked() const override { return asked_; }
  OutputFormat Obtained() const override { return device_ != 0 ? obtained_ : OutputFormat{}; }
  HealthFigures Health() const override { return health_.Read(); }
  // SDL disables a device the moment it posts SDL_AUDIODEVICEREMOVED for it;
  // its status says so without an event loop to read.
  bool Lost() const override {
    return resumed_ && sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
  }
  std::string FailureReason() const override { return reason_; }

 private:
  static constexpr uint32_t CHANNELS = 2;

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

  const AudioSettings settings_;
  const SdlLibrary* sdl_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  Mixer* mixer_ = nullptr;
  OutputFormat asked_;
  OutputFormat obtained_;
  OutputHealth health_;
  bool initialised_ = false;
  bool resumed_ = false;
  std::string reason_;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlOutput(const AudioSettings& settings) {
  return std::make_unique<SdlOutput>(settings);
}

// Linking kantiva_sdl pulls this object in (see CMakeLists.txt) and so makes
// the sound card the device SoundInit() opens.
extern "C" {
extern const int kantiva_sdl_output;
const int kantiva_sdl_output =
    (RegisterAudioDevice(&MakeSdlOutput), RegisterAudioDeviceLister(&ListSdlDevices), 1);
}
