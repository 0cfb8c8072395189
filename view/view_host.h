// What the view needs from the window around it: repainting, the scroll bars,
// the bars' texts and the zoom menu items. The desktop program installs its
// host; without one every call does nothing, which is what tests and the
// headless program want.
#pragma once

#include <cstdint>

#include "view/geometry.h"
#include "view/pixel_buffer.h"

enum class ScrollBarKind { Horizontal, Vertical };

class ViewHost {
 public:
  virtual ~ViewHost() = default;
  // Repaint this part of the client area from the finished picture (PaintView).
  virtual void Invalidate(const PixelRect& area) { (void)area; }
  // Mirror the scroll bar's range, page and position.
  virtual void UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) {
    (void)bar;
    (void)state;
  }
  // Player bar: measure (edit 1006) and step within it (edit 1005).
  virtual void ShowViewPosition(int32_t measure, int32_t step) {
    (void)measure;
    (void)step;
  }
  // Copy bar: status line (control 1074) and hint line (control 1117).
  virtual void SetCopyBarStatus(const char* text) { (void)text; }
  virtual void SetCopyBarHint(const char* text) { (void)text; }
  // Menu items Zoom In and Zoom Out: false = greyed.
  virtual void SetZoomMenuState(bool zoom_in_enabled, bool zoom_out_enabled) {
    (void)zoom_in_enabled;
    (void)zoom_out_enabled;
  }
  // The theme changed: give the tool bars' buttons their images again (LoadButtonImage).
  virtual void ReloadButtonImages() {}
};

// Installs the host (null restores the silent one); returns the previous one.
ViewHost* SetViewHost(ViewHost* host);
ViewHost& TheViewHost();

// The whole client area, as a rectangle.
PixelRect ClientArea();
// The note area and everything below it right of the key column (x >= 64).
PixelRect NoteAreaColumns();
