// The screens as the window placement sees them, and the conversions between
// its rectangles and Qt's.
#pragma once

#include <vector>

#include <QRect>
#include <QWidget>

#include "shell/window_placement.h"

std::vector<ScreenArea> ScreenAreas();
// A saved rectangle (device pixels) as a window geometry inside one screen:
// the frame's top-left corner and the size inside the frame.
QRect RestoredGeometry(const ScreenRect& saved, const FrameMargins& frame = {},
                       WindowSize least = {});
// What the window system draws around the window, as far as it is known yet
// (often nothing before the window is first shown).
FrameMargins FrameMarginsOf(const QWidget* window);
// A window geometry (logical pixels) as the device pixels to save.
ScreenRect SavedGeometry(const QRect& logical);
ScreenRect RectOf(const QRect& r);
// Moves a window that is not maximised, and shrinks it if need be, so that
// its frame lies inside its screen's available area.
void KeepOnScreen(QWidget* window);
