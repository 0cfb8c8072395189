// The open sound output behind the voices (voices.h), and what other parts of
// the program need from it: the mixer (for the step clock and offline
// rendering) and a view of the voice state for tests and tools.
//
// SoundInit() makes a mixer at the rate of TheAudioSettings() and opens the sound-card
// output the program linked (sound/sdl/); when that fails it runs the null
// output, which pulls frames in real time and discards them, says so once on
// stderr and returns false. Either way the voices, the one-shot player and
// the step clock then work. Before SoundInit and after SoundShutdown there is
// no mixer and every voice operation does nothing.
#pragma once

#include <cstdint>

#include "sound/audio_output.h"
#include "sound/audio_settings.h"
#include "sound/device_fallback.h"
#include "sound/mixer.h"

enum class SoundOutputKind { NONE, DEVICE, NULL_OUTPUT, OFFLINE };

// SoundInit in two halves, without the wait: probing the sound drivers and
// opening the card can take a tenth of a second, and longer where there is
// none. SoundInitSilently starts the program on the null output, so the
// voices, the one-shots and the step clock work at once;
// OpenSoundDeviceInBackground then opens the card on a thread of its own.
// Sound comes once PollSoundDevice, called on the user-interface thread, has
// seen the card open and handed the mixer over to it. SoundShutdown waits for
// a card still being opened.
void SoundInitSilently();
void OpenSoundDeviceInBackground();
enum class SoundDeviceState { PENDING, OPENED, FAILED, NO_SOUND_CHOSEN };
// Never waits; PENDING until the card has opened or failed, also before
// OpenSoundDeviceInBackground. FAILED (said once on stderr) leaves the null
// output running, and so does NO_SOUND_CHOSEN (the "None" driver).
SoundDeviceState PollSoundDevice();

// Closes the card and opens it again with TheAudioSettings(), falling back to
// what ran before and then to the null output, without a pause in the step
// clock: a playing song goes on from where it is. Returns at once; the new
// card takes over in PollSoundDevice as at start-up. False (nothing done)
// while a card is still being opened, offline, or with no output open.
bool ReopenSoundDevice();

// The open card went away (unplugged) and pulls no more. Never waits.
bool SoundDeviceLost();
// After a loss: the same driver's default device, then the system's
// defaults, then the null output, as ReopenSoundDevice opens them. The
// stored settings stay, for the device to be found again at the next start.
bool ReopenAfterLostDevice();

// The card opens with TheAudioSettings() (the environment winning) and, when
// they fail, with the system's defaults; a fallback is said on stderr.
// What the last settled opening tried and what it opened with.
const DeviceOpening& LastSoundOpening();
// What the open card runs with ({} when no card is open).
AudioSettings RunningAudioSettings();

// Opens the voices on a mixer that nothing pulls: the caller renders its
// frames (offline_render.h), so everything happens at exact, repeatable
// sample positions. Used by tests and by audio export. Closes any open output
// first. False only when `rate` is 0.
bool SoundInitOffline(uint32_t rate = Mixer::DEFAULT_RATE);

SoundOutputKind CurrentSoundOutput();
// The open output's name and the frames it pulls at a time (AudioOutput::
// FramesPerPull); "" and 0 offline or when none is open.
const char* SoundOutputName();
size_t SoundOutputFrames();
// What the open output asked for and obtained, and how it keeps up (all
// empty offline or when none is open). Never waits on the output's thread.
OutputFormat SoundOutputAsked();
OutputFormat SoundOutputObtained();
HealthFigures SoundOutputHealth();

// The mixer of the open output, null when none is open. It lives until
// SoundShutdown. Its step clock is the sequencer's periodic timer:
//   SoundMixer()->StartStepClock(wait, step, context);  ... StopStepClock();
Mixer* SoundMixer();

// Voice state, as the voice operations see it.
struct MelodyTrackState {
  uint8_t sounding_key = 255;
  uint8_t alternate = 0;
};
MelodyTrackState GetMelodyTrackState(int track);
SoundBuffer MelodyBuffer(int track, int octave, int alternate);
SoundBuffer DrumBuffer(int drum_voice);
