// The main window's command numbers, shared by menu items and shortcuts.
#pragma once

constexpr int CMD_UNDO = 40106;
constexpr int CMD_REDO = 40108;
constexpr int CMD_ZOOM_IN = 40282;
constexpr int CMD_ZOOM_OUT = 40283;
