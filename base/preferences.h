// Preference flags, ints 0 or 1 named after their settings keys. They live in the
// core because the model and the editing code read them; the settings file and
// the menu check marks set them. They are atomic because the sequencer's step
// reads some of them (Metronome, SmoothScroll) on the audio thread while the
// user may toggle them; a relaxed load there is enough.
#pragma once

#include <atomic>

extern std::atomic<int> GridMode;
extern std::atomic<int> AlwaysCurrent;
extern std::atomic<int> DrawDouble;
extern std::atomic<int> DragMode;
extern std::atomic<int> EnablePlaying;
extern std::atomic<int> QuitMessage;
extern std::atomic<int> SlideOverlapNoteMode;
extern std::atomic<int> EnablePressNoteStretch;
extern std::atomic<int> NoteEnlarge;
extern std::atomic<int> Metronome;
extern std::atomic<int> SmoothScroll;
extern std::atomic<int> autosave;

// Puts every flag back to the value a missing settings file gives it.
void ResetPreferencesToDefaults();
