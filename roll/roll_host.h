// What the piano roll's editing needs from the program above it: the copy
// toolbar's status line and indicators, the one preference setter, track
// selection and where the pointer is. The desktop program installs the
// shell's host; without one every call does nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// Where the pointer is over the piano roll, in client pixels, with the keys
// held (POINTER_* flags of roll/pointer_flags.h).
struct ViewPointer {
  int32_t x = 0;
  int32_t y = 0;
  unsigned held_keys = 0;
};

class RollHost {
 public:
  virtual ~RollHost() = default;
  // The copy toolbar's status line, stored and shown.
  virtual void SetCopyBarStatus(const std::string& text) { (void)text; }
  // Its "Current", "Grid" and "Drag" indicators, rewritten from the flags.
  virtual void UpdateCopyBarIndicators() {}
  // The preference setter: -1 toggles; the menu's check mark and the view follow.
  virtual void SetPreference(std::atomic<int>& flag, int value) {
    (void)flag;
    (void)value;
  }
  // Track t becomes current, as a track button makes it.
  virtual void SelectTrack(int track) { (void)track; }
  // The next (+1) or previous (-1) track.
  virtual void StepTrack(int delta) { (void)delta; }
  // False when the window cannot tell where the pointer is.
  virtual bool PointerInView(ViewPointer& at) {
    (void)at;
    return false;
  }
};

// Installs the host (null restores the silent one); returns the previous one.
RollHost* SetRollHost(RollHost* host);
RollHost& TheRollHost();
