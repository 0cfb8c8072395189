// Preference flags, ints 0 or 1 named after their settings keys, and the one
// table that says for each of them (and for the view's NoteWidth, which the
// settings file keeps beside them) where it is stored, what it starts as, how
// a stored value is bounded and what a change redraws. Start-up, quit, the
// settings file and the setters all read that table. The flags live at the
// bottom because the model and the editing code read them. They are atomic
// because the sequencer's step reads some of them (Metronome, SmoothScroll) on
// the audio thread while the user may toggle them; a relaxed load there is
// enough.
#pragma once

#include <atomic>
#include <span>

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
extern std::atomic<int> DockBars;

// What the shell redraws after a flag changes.
enum class PreferenceRedraw { Nothing, Indicators, ViewAndIndicators };

struct Preference {
  std::atomic<int>* flag;  // null: a value kept for its owner (the view's NoteWidth)
  const char* section;     // settings file section and key
  const char* key;
  int default_value;
  int lowest;  // a stored value is clamped to lowest .. highest when read
  int highest;
  PreferenceRedraw redraw;
};

constexpr int PREFERENCE_COUNT = 15;
// Every row, in the order the settings file writes them.
std::span<const Preference> PreferenceTable();
// The row's position in the table, -1 for a key that has none.
int PreferenceIndex(const char* key);
// The row of a flag, or null.
const Preference* FindPreference(const std::atomic<int>& flag);

// Puts every flag back to the value a missing settings file gives it.
void ResetPreferencesToDefaults();
