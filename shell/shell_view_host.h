// What the desktop program does with the view's requests: they reach the
// windows through the shell's window interfaces.
#pragma once

#include "view/view_host.h"

class ShellViewHost : public ViewHost {
 public:
  void Invalidate(const PixelRect& area) override;
  void UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) override;
  void ShowViewPosition(int32_t measure, int32_t step) override;
  void SetCopyBarStatus(const char* text) override;
  void SetCopyBarHint(const char* text) override;
  void SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) override;
  void ReloadButtonImages() override;
};
