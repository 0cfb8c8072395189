// Preference flags, ints 0 or 1 named after their settings keys. They live in the
// core because the model and the editing code read them; the settings file and
// the menu check marks set them.
#pragma once

extern int GridMode;
extern int AlwaysCurrent;
extern int DrawDouble;
extern int DragMode;
extern int EnablePlaying;
extern int QuitMessage;
extern int SlideOverlapNoteMode;
extern int EnablePressNoteStretch;
extern int NoteEnlarge;
extern int Metronome;
extern int SmoothScroll;
extern int autosave;

// Puts every flag back to the value a missing settings file gives it.
void ResetPreferencesToDefaults();
