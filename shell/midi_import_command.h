// File > Import MIDI File... and a ".mid" dropped on the window: after the
// unsaved-changes question the file becomes a new untitled song named after
// it, so that Ctrl+S proposes "NAME.kan", and the report of what could not be
// kept is shown in a box.
#pragma once

#include <string>

// "" asks for the file with the import chooser; a path is a dropped file.
void ImportMidiCommand(const std::string& dropped_path = "");
// A dropped file that is imported rather than opened: ".mid" or ".midi", any case.
bool IsMidiFileName(const std::string& path);
