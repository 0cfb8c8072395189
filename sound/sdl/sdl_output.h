// The sound card, through SDL2. Linking kantiva_sdl registers it, so that
// SoundInit() opens it. The environment can steer it:
//   KANTIVA_AUDIO_DRIVER  SDL audio driver to use (else SDL's own SDL_AUDIODRIVER, else SDL's choice)
//   KANTIVA_AUDIO_DEVICE  output device name as SDL lists it (else the default device)
//   KANTIVA_AUDIO_FRAMES  frames per callback, 16..8192 (else 256)
#pragma once

#include <memory>

#include "sound/audio_output.h"

constexpr int SDL_DEFAULT_FRAMES = 256;

std::unique_ptr<AudioOutput> MakeSdlOutput();
