// Where the mixer's frames go. An output pulls frames from one mixer with
// Mixer::Render on its own thread from Start() until Stop() returns. The core
// knows only this interface; the sound-card output lives in sound/sdl/ and
// registers itself when a program links it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/audio_settings.h"
#include "sound/output_health.h"

class Mixer;

// What an output was asked for, or what it got. Empty texts: the system's choice.
struct OutputFormat {
  std::string driver;
  std::string device;
  uint32_t rate = 0;
  uint32_t frames = 0;  // per period: one pull of the mixer
  uint32_t channels = 0;
};

// How long one period of the format lasts, in milliseconds: what a sound
// started now waits at most before the device takes it (0 without a rate).
double PeriodMilliseconds(const OutputFormat& format);

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts pulling frames from `mixer`; false when the output cannot run.
  virtual bool Start(Mixer* mixer) = 0;
  // Start in two halves, for a device that is slow to open: Open readies the
  // output without pulling a frame yet (any one thread may call it), Resume
  // then starts pulling. An output without the split opens in Resume.
  virtual bool Open(Mixer* mixer) {
    opened_for_ = mixer;
    return true;
  }
  virtual bool Resume() { return Start(opened_for_); }
  // Returns once no Render call is running or will be made.
  virtual void Stop() = 0;
  virtual const char* Name() const = 0;
  // Why the last Start() failed, when the output knows.
  virtual std::string FailureReason() const { return {}; }
  // The frames it pulls at a time, as the device granted them while running
  // (0 when stopped): what a sound started now may wait, at most, besides the
  // device's own buffering.
  virtual size_t FramesPerPull() const { return 0; }
  // The format of the last Open or Start: asked, and obtained (empty while
  // the output is not open).
  virtual OutputFormat Asked() const { return {}; }
  virtual OutputFormat Obtained() const { return {}; }
  // Measured while it pulls; the counts start again at each open.
  virtual HealthFigures Health() const { return {}; }
  // The device went away while open (unplugged): it pulls no more. Any
  // thread may ask; it never waits.
  virtual bool Lost() const { return false; }

 private:
  Mixer* opened_for_ = nullptr;
};

// The sound-card output a program linked, or null. It opens with `settings`
// (the environment already applied), the rate among them being the mixer's.
using AudioDeviceFactory = std::unique_ptr<AudioOutput> (*)(const AudioSettings& settings);
void RegisterAudioDevice(AudioDeviceFactory factory);
AudioDeviceFactory RegisteredAudioDevice();

// One driver the sound-card output offers, and its output devices when it
// started here ("System default" is not among them: it is always there).
struct AudioDriverListing {
  std::string driver;
  bool started = false;
  std::string reason;  // why it did not start
  std::vector<std::string> devices;
};
// Lists what the sound-card output offers. It may start each driver in turn,
// so it runs only while no output opens or runs on another thread.
using AudioDeviceLister = std::vector<AudioDriverListing> (*)();
void RegisterAudioDeviceLister(AudioDeviceLister lister);
// Empty when the program linked no sound-card output.
std::vector<AudioDriverListing> ListAudioDevices();

// Receives each chunk a real-time output pulled, on the output's thread.
using FrameSink = void (*)(void* context, const int16_t* interleaved, size_t frames);

// Pulls 256-frame chunks in real time from a steady clock and discards them
// (after handing them to `sink`, if given), so the step clock and the voices
// behave as with a device while nothing sounds.
std::unique_ptr<AudioOutput> MakeNullOutput(FrameSink sink = nullptr, void* context = nullptr);
