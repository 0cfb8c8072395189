// The File menu's exports: MIDI through its save chooser, audio through its
// options dialog and a render that runs beside the window.
#pragma once

void ExportMidiCommand();
void ExportAudioCommand();
