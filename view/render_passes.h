// The steps of a full render that draw song content into back_buffer.
#pragma once

class Song;

// Both group passes: with DrawDouble the other group dimmed first, then the
// current track's group, its current track last and with its pan and volume marks.
void DrawNotes(const Song& song);
void DrawSelectionCells(const Song& song);
void DrawMeasureNumbers();
void DrawOctaveNumbers();
