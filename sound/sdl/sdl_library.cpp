/*
 * Fills a table of SDL function pointers by name at run time, so callers go through the table
 * rather than linking to SDL. Load does the work once and keeps either a complete table or the
 * error text, which LoadSdlLibrary then hands out.
 */
#include "sound/sdl/sdl_library.h"

#include "base/shared_library.h"

namespace {

struct Loaded {
  SdlLibrary library{};
  std::string error;
};

Loaded Load() {
  SharedLibrary library({"libSDL2-2.0.so.0", "libSDL2.so"}, "the SDL2 library");
  Loaded loaded;
  SdlLibrary& sdl = loaded.library;
  library.Resolve("SDL_SetHint", sdl.SetHint);
  library.Resolve("SDL_SetHintWithPriority", sdl.SetHintWithPriority);
  library.Resolve("SDL_InitSubSystem", sdl.InitSubSystem);
  library.Resolve("SDL_QuitSubSystem", sdl.QuitSubSystem);
  library.Resolve("SDL_OpenAudioDevice", sdl.OpenAudioDevice);
  library.Resolve("SDL_PauseAudioDevice", sdl.PauseAudioDevice);
  library.Resolve("SDL_CloseAudioDevice", sdl.CloseAudioDevice);
  library.Resolve("SDL_GetAudioDeviceStatus", sdl.GetAudioDeviceStatus);
  library.Resolve("SDL_GetError", sdl.GetError);
  library.Resolve("SDL_GetCurrentAudioDriver", sdl.GetCurrentAudioDriver);
  library.Resolve("SDL_WasInit", sdl.WasInit);
  library.Resolve("SDL_GetNumAudioDrivers", sdl.GetNumAudioDrivers);
  library.Resolve("SDL_GetAudioDriver", sdl.GetAudioDriver);
  library.Resolve("SDL_AudioInit", sdl.AudioInit);
  library.Resolve("SDL_AudioQuit", sdl.AudioQuit);
  library.Resolve("SDL_GetNumAudioDevices", sdl.GetNumAudioDevices);
  library.Resolve("SDL_GetAudioDeviceName", sdl.GetAudioDeviceName);
  // Asked after the last Resolve, so one check covers the opening and every lookup.
  loaded.error = library.Error();
  return loaded;
}

}  // namespace

const SdlLibrary* LoadSdlLibrary(std::string* error) {
  // A function-local static is initialised once even when threads race to it. A failure is kept
  // too: later calls report the same error without trying again.
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}
