#include "files/sndfile_library.h"

#include "base/shared_library.h"

namespace {

struct Loaded {
  SndfileLibrary library{};
  std::string error;
};

Loaded Load() {
  SharedLibrary library({"libsndfile.so.1", "libsndfile.so"}, "the libsndfile library");
  Loaded loaded;
  SndfileLibrary& sf = loaded.library;
  library.Resolve("sf_open", sf.open);
  library.Resolve("sf_open_virtual", sf.open_virtual);
  library.Resolve("sf_close", sf.close);
  library.Resolve("sf_error", sf.error);
  library.Resolve("sf_strerror", sf.strerror);
  library.Resolve("sf_command", sf.command);
  library.Resolve("sf_set_string", sf.set_string);
  library.Resolve("sf_writef_short", sf.writef_short);
  loaded.error = library.Error();
  return loaded;
}

}  // namespace

const SndfileLibrary* LoadSndfileLibrary(std::string* error) {
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}
