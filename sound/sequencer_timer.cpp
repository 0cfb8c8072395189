// The periodic timer is the open output's step clock: steps run on the
// rendering thread at exact sample positions, so every note starts on its
// sample however busy the machine is. With no sound card the null output's
// steady-clock thread renders, and the same clock runs there.
#include "sound/sequencer.h"
#include "sound/sound_device.h"

namespace {

void RunSequencerStep(void*) { SequencerTick(); }

}  // namespace

bool TimerInit() { return SoundMixer() != nullptr; }

bool TimerStart(int wait) {
  Mixer* mixer = SoundMixer();
  // A period of 0 ms is no period: the song does not advance.
  if (!mixer || wait <= 0) return false;
  // The first step plays in the next block the output renders, so the first
  // notes sound as the key goes down rather than one wait later; the steps
  // after it keep their places, one wait apart, as in the offline render.
  mixer->StartStepClock(uint32_t(wait), RunSequencerStep, nullptr, true);
  return true;
}

bool TimerStop() {
  if (Mixer* mixer = SoundMixer()) mixer->StopStepClock();
  return true;
}
