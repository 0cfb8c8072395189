// The copy toolbar's buttons as the window and the keys that stand for them
// deliver them.
#pragma once

// A button of the toolbar by control id: runs it at the view's left edge,
// shows the result on the status line, repaints the note area, rewrites the
// indicators and gives the keyboard focus back to the main window.
void OnCopyBarButton(int id);
