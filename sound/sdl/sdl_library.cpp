/*
 * Loads SDL2 at run time and fills a table of function pointers from it. Load and Resolve record
 * failures as text, and an empty text means success. LoadSdlLibrary keeps the first outcome, so a
 * failure is not retried.
 */
#include "sound/sdl/sdl_library.h"

#include <dlfcn.h>

namespace {

// The run-time name first; the development link for builds against an SDL
// of another minor version.
constexpr const char* LIBRARY_NAMES[] = {"libSDL2-2.0.so.0", "libSDL2.so"};

struct Loaded {
  SdlLibrary library{};
  std::string error;
};

// Function is deduced from the table's field, which gives the untyped dlsym result its type. Only
// the first missing name is reported.
template <typename Function>
void Resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function && error.empty()) error = std::string("the SDL2 library lacks ") + name;
}

Loaded Load() {
  Loaded loaded;
  void* handle = nullptr;
  for (const char* name : LIBRARY_NAMES) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call.
    handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
  }
  if (!handle) {
    // Describes the last name tried. dlerror clears its message when read, so it is called once.
    const char* why = dlerror();
    loaded.error = std::string("the SDL2 library could not be loaded") + (why ? ": " : "") + (why ? why : "");
    return loaded;
  }
  SdlLibrary& sdl = loaded.library;
  Resolve(handle, "SDL_setenv", sdl.setenv, loaded.error);
  Resolve(handle, "SDL_SetHint", sdl.SetHint, loaded.error);
  Resolve(handle, "SDL_InitSubSystem", sdl.InitSubSystem, loaded.error);
  Resolve(handle, "SDL_QuitSubSystem", sdl.QuitSubSystem, loaded.error);
  Resolve(handle, "SDL_OpenAudioDevice", sdl.OpenAudioDevice, loaded.error);
  Resolve(handle, "SDL_PauseAudioDevice", sdl.PauseAudioDevice, loaded.error);
  Resolve(handle, "SDL_CloseAudioDevice", sdl.CloseAudioDevice, loaded.error);
  Resolve(handle, "SDL_GetError", sdl.GetError, loaded.error);
  return loaded;
}

}  // namespace

const SdlLibrary* LoadSdlLibrary(std::string* error) {
  // Concurrent first callers wait for one Load. The handle is never closed, so the pointers stay
  // valid.
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}
