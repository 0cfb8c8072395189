// SDL2, loaded when the sound card is first opened instead of when the
// program starts: the library and the twenty it brings with it (display,
// Wayland, PulseAudio, ALSA ...) would otherwise be loaded and linked before
// the first window of every start, while the card opens on a thread of its
// own anyway.
#pragma once

#include <SDL.h>

#include <string>

struct SdlLibrary {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
  decltype(&SDL_WasInit) WasInit;
  decltype(&SDL_GetNumAudioDrivers) GetNumAudioDrivers;
  decltype(&SDL_GetAudioDriver) GetAudioDriver;
  decltype(&SDL_AudioInit) AudioInit;
  decltype(&SDL_AudioQuit) AudioQuit;
  decltype(&SDL_GetNumAudioDevices) GetNumAudioDevices;
  decltype(&SDL_GetAudioDeviceName) GetAudioDeviceName;
};

// The library, loaded on the first call from any thread and kept until the
// program ends; null when it is missing or incomplete, with `error` saying why.
const SdlLibrary* LoadSdlLibrary(std::string* error);
