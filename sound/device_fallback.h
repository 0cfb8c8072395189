// Opening the sound card down a chain of settings: what was asked, then what
// last worked (or the system's defaults), then nothing, so a device that
// fails leaves the program where it was rather than silent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/audio_output.h"
#include "sound/audio_settings.h"

struct FailedOpen {
  AudioSettings settings;
  std::string reason;
};

struct DeviceOpening {
  std::unique_ptr<AudioOutput> output;  // opened, not yet pulling; null when none opened
  bool opened = false;                  // one opened (it stays true once its output is taken over)
  AudioSettings settings;               // the candidate it opened with
  std::vector<FailedOpen> failures;     // the candidates before it, in the order tried
  bool no_sound_chosen = false;         // a candidate was the "None" driver: the chain stops there
};

// The candidates in order with repeats left out.
std::vector<AudioSettings> FallbackChain(std::vector<AudioSettings> candidates);

// Opens (AudioOutput::Open) the first candidate that opens; the chain stops at
// a "None" driver. Runs on whichever thread opens the card.
DeviceOpening OpenFirstDevice(AudioDeviceFactory device, Mixer* mixer,
                              const std::vector<AudioSettings>& chain);

// A line naming what failed and why, for each failure, then what plays now:
// "" when the first candidate opened.
std::string DescribeOpening(const DeviceOpening& opening);
// "pulseaudio, "USB Headset", 44100 Hz, 512 frames"
std::string DescribeSettings(const AudioSettings& settings);
