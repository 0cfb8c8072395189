// The view's requests, answered by the windows themselves: the piano roll's
// picture and scroll bars, the zoom menu items, the player bar's position and
// the copy bar's lines, the bars' button images.
#pragma once

#include "shell/gui/program_windows.h"
#include "view/view_host.h"

class QtBars;

class QtViewHost : public ViewHost {
 public:
  QtViewHost(const ProgramWindows& windows, QtBars& bars) : w_(windows), bars_(bars) {}

  void Invalidate(const PixelRect& area) override;
  void UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) override;
  void ShowViewPosition(int32_t measure, int32_t step) override;
  void SetCopyBarStatus(const char* text) override;
  void SetCopyBarHint(const char* text) override;
  void SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) override;
  void ReloadButtonImages() override;

 private:
  const ProgramWindows& w_;
  // The bars may not be made yet; they keep what they are told until then.
  QtBars& bars_;
};
