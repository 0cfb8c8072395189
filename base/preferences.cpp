#include "base/preferences.h"

int GridMode;
int AlwaysCurrent;
int DrawDouble;
int DragMode;
int EnablePlaying;
int QuitMessage;
int SlideOverlapNoteMode;
int EnablePressNoteStretch;
int NoteEnlarge;
int Metronome;
int SmoothScroll;
int autosave;

namespace {

struct PreferenceDefault {
  int* flag;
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
