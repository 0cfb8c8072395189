// A system library opened at run time, by the first code that needs it,
// instead of by the loader before main(): a program pays for the library and
// everything it brings only on the path that uses it.
#pragma once

#include <initializer_list>
#include <string>

// The library stays loaded until the program ends: nothing closes it, since
// the functions taken from it may be called until then.
class SharedLibrary {
 public:
  // Tries the names in turn (the run-time name first, then the development
  // link, for builds against another version). `label` names the library in
  // the errors ("the SDL2 library").
  SharedLibrary(std::initializer_list<const char*> names, const char* label);

  // Fills `function` with the symbol, or notes the first one missing.
  template <typename Function>
  void Resolve(const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(Symbol(symbol));
  }

  // Why the library cannot serve: not found, or a symbol missing; "" when it can.
  const std::string& Error() const { return error_; }

 private:
  void* Symbol(const char* name);

  void* handle_ = nullptr;
  std::string label_;
  std::string error_;
};
