// Making a track current, from the track bar, the menu keys, the side mouse
// buttons and a right click on another track's note.
#pragma once

constexpr const char* TRACK_LETTERS = "12345678QWERTYUI";

// Track t becomes current and moves to the front of its group; a short preview
// sounds when playback is stopped; an existing selection follows the track
// when AlwaysCurrent is on.
void SelectTrack(int t);
// The next (+1) or previous (-1) track, wrapping from 15 to 0 and back.
void StepTrack(int delta);
