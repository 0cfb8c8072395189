// The sound card, through SDL2. Linking kantiva_sdl registers it, so that
// SoundInit() opens it, with the driver, device, rate and frames of its
// AudioSettings (sound/audio_settings.h: the settings file, the environment winning).
#pragma once

#include <memory>

#include "sound/audio_output.h"

std::unique_ptr<AudioOutput> MakeSdlOutput(const AudioSettings& settings);
