#include "base/preferences.h"

std::atomic<int> GridMode;
std::atomic<int> AlwaysCurrent;
std::atomic<int> DrawDouble;
std::atomic<int> DragMode;
std::atomic<int> EnablePlaying;
std::atomic<int> QuitMessage;
std::atomic<int> SlideOverlapNoteMode;
std::atomic<int> EnablePressNoteStretch;
std::atomic<int> NoteEnlarge;
std::atomic<int> Metronome;
std::atomic<int> SmoothScroll;
std::atomic<int> autosave;

namespace {

struct PreferenceDefault {
  std::atomic<int>* flag;
  int value;
};

constexpr PreferenceDefault PREFERENCE_DEFAULTS[] = {
    {&GridMode, 0},       {&AlwaysCurrent, 0},          {&DrawDouble, 1},
    {&DragMode, 1},       {&EnablePlaying, 1},          {&QuitMessage, 1},
    {&SlideOverlapNoteMode, 1}, {&EnablePressNoteStretch, 1}, {&NoteEnlarge, 1},
    {&Metronome, 0},      {&SmoothScroll, 1},           {&autosave, 0},
};

// The flags hold their defaults before main() runs, so code that never reads a
// settings file (the headless program, tests) sees the same values.
const bool preferences_initialised = (ResetPreferencesToDefaults(), true);

}  // namespace

void ResetPreferencesToDefaults() {
  for (const PreferenceDefault& d : PREFERENCE_DEFAULTS) *d.flag = d.value;
}
