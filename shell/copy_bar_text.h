// The copy toolbar's texts: the status line that describes the selection and
// the last toolbar operation, the three mode indicators, and the hint line
// the shell writes (menu hints, zoom scale, refused drops).
#pragma once

#include <string>

#include "shell/tool_window_state.h"

// Stores and shows the status line.
void SetCopyBarStatus(const std::string& text);
// Empties the status line and removes the selection.
void ClearCopyBarStatus();
// "Current", "Grid" and "Drag" from AlwaysCurrent, GridMode and DragMode.
void UpdateCopyBarIndicators();
void SetCopyBarHint(const std::string& text);
