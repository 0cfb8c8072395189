// What the desktop program does with the piano roll's requests: the shell's
// copy toolbar texts, preference setter and track selection, and the window
// interface for the pointer's place.
#pragma once

#include "roll/roll_host.h"

class ShellRollHost : public RollHost {
 public:
  void SetCopyBarStatus(const std::string& text) override;
  void UpdateCopyBarIndicators() override;
  void SetPreference(std::atomic<int>& flag, int value) override;
  void SelectTrack(int track) override;
  void StepTrack(int delta) override;
  bool PointerInView(ViewPointer& at) override;
};
