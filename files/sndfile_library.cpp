/*
 * Loads libsndfile at run time and collects the functions the program calls in a table of
 * pointers. Load tries the library names in order and then looks up each function; any error text
 * left in Loaded makes LoadSndfileLibrary return null. The handle is never closed, because the
 * pointers are valid only while the library stays loaded.
 */
#include "files/sndfile_library.h"

#include <dlfcn.h>

namespace {

// The run-time name first; the development link for builds against another
// version.
constexpr const char* LIBRARY_NAMES[] = {"libsndfile.so.1", "libsndfile.so"};

struct Loaded {
  SndfileLibrary library{};
  std::string error;
};

template <typename Function>
void Resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  // Only the first missing function is named; later ones leave the text as it is.
  if (!function && error.empty()) error = std::string("the libsndfile library lacks ") + name;
}

Loaded Load() {
  Loaded loaded;
  void* handle = nullptr;
  for (const char* name : LIBRARY_NAMES) {
    handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
  }
  if (!handle) {
    const char* why = dlerror();
    loaded.error = std::string("the libsndfile library could not be loaded") + (why ? ": " : "") + (why ? why : "");
    return loaded;
  }
  SndfileLibrary& sf = loaded.library;
  Resolve(handle, "sf_open", sf.open, loaded.error);
  Resolve(handle, "sf_open_virtual", sf.open_virtual, loaded.error);
  Resolve(handle, "sf_close", sf.close, loaded.error);
  Resolve(handle, "sf_error", sf.error, loaded.error);
  Resolve(handle, "sf_strerror", sf.strerror, loaded.error);
  Resolve(handle, "sf_command", sf.command, loaded.error);
  Resolve(handle, "sf_set_string", sf.set_string, loaded.error);
  Resolve(handle, "sf_writef_short", sf.writef_short, loaded.error);
  return loaded;
}

}  // namespace

const SndfileLibrary* LoadSndfileLibrary(std::string* error) {
  // A static local is initialized once even when threads race to it. A failure is kept as well, so
  // later calls report the same error without trying again.
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}
