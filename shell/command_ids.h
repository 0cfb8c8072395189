// The main window's command numbers, shared by menu items and shortcuts.
#pragma once

constexpr int CMD_UNDO = 40106;
constexpr int CMD_REDO = 40108;
