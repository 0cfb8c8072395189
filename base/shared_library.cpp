/*
 * Loads the first name that opens and looks symbols up in it, gathering failures into one error
 * text to check after resolving.
 */
#include "base/shared_library.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names, const char* label)
    : label_(label) {
  for (const char* name : names) {
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
  }
  const char* why = dlerror();
  error_ = label_ + " could not be loaded" + (why ? ": " : "") + (why ? why : "");
}

void* SharedLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  void* symbol = dlsym(handle_, name);
  // A later miss leaves the first one's name in place.
  if (!symbol && error_.empty()) error_ = label_ + " lacks " + name;
  return symbol;
}
