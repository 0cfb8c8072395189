#include "base/preferences.h"

#include <cstring>
#include <limits>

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
std::atomic<int> DockBars;

namespace {

// A flag is kept as stored: the file may hold any number.
constexpr int ANY_LOW = std::numeric_limits<int>::min();
constexpr int ANY_HIGH = std::numeric_limits<int>::max();
constexpr auto NOTHING = PreferenceRedraw::Nothing;
constexpr auto INDICATORS = PreferenceRedraw::Indicators;
constexpr auto VIEW = PreferenceRedraw::ViewAndIndicators;

const Preference PREFERENCES[PREFERENCE_COUNT] = {
    {&GridMode, "WINDOW", "GridMode", 0, ANY_LOW, ANY_HIGH, INDICATORS},
    {&AlwaysCurrent, "WINDOW", "AlwaysCurrent", 0, ANY_LOW, ANY_HIGH, INDICATORS},
    {&DrawDouble, "WINDOW", "DrawDouble", 1, ANY_LOW, ANY_HIGH, VIEW},
    {&DragMode, "WINDOW", "DragMode", 1, ANY_LOW, ANY_HIGH, VIEW},
    {&EnablePressNoteStretch, "WINDOW", "EnablePressNoteStretch", 1, ANY_LOW, ANY_HIGH, VIEW},
    {&EnablePlaying, "WINDOW", "EnablePlaying", 1, ANY_LOW, ANY_HIGH, INDICATORS},
    {&QuitMessage, "WINDOW", "QuitMessage", 1, ANY_LOW, ANY_HIGH, INDICATORS},
    {&SlideOverlapNoteMode, "WINDOW", "SlideOverlapNoteMode", 1, ANY_LOW, ANY_HIGH, VIEW},
    {nullptr, "WINDOW", "NoteWidth", 16, 4, 16, NOTHING},  // the zoom's range
    {&NoteEnlarge, "WINDOW", "NoteEnlarge", 1, ANY_LOW, ANY_HIGH, NOTHING},
    {&Metronome, "WINDOW", "Metronome", 0, ANY_LOW, ANY_HIGH, INDICATORS},
    {&SmoothScroll, "WINDOW", "SmoothScroll", 1, ANY_LOW, ANY_HIGH, INDICATORS},
    // The three bars inside the main window, below the roll, instead of windows.
    {&DockBars, "WINDOW", "DockBars", 0, ANY_LOW, ANY_HIGH, NOTHING},
    {&autosave, "INIT_PAN_VOL", "autosave", 0, ANY_LOW, ANY_HIGH, INDICATORS},
    // How many earlier versions of a song its saves keep (0 = none; the
    // versions' numbers stop at 99).
    {nullptr, "RECOVERY", "Versions", 5, 0, 99, NOTHING},
};

// The flags hold their defaults before main() runs, so code that never reads a
// settings file (the headless program, tests) sees the same values.
const bool preferences_initialised = (ResetPreferencesToDefaults(), true);

}  // namespace

std::span<const Preference> PreferenceTable() { return PREFERENCES; }

int PreferenceIndex(const char* key) {
  for (int i = 0; i < PREFERENCE_COUNT; ++i) {
    if (std::strcmp(PREFERENCES[i].key, key) == 0) return i;
  }
  return -1;
}

const Preference* FindPreference(const std::atomic<int>& flag) {
  for (const Preference& p : PREFERENCES) {
    if (p.flag == &flag) return &p;
  }
  return nullptr;
}

void ResetPreferencesToDefaults() {
  for (const Preference& p : PREFERENCES) {
    if (p.flag != nullptr) *p.flag = p.default_value;
  }
}
