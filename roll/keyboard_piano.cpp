/*
 * Plays previews from piano key presses and keeps the view's highlights in step. A press stores
 * its voice, shifted key and track in the held slot of its key, and the release stops what that
 * slot names. The octave flags shift only later presses, and losing the keyboard empties every
 * slot and both flags.
 */
#include "roll/keyboard_piano.h"

#include <algorithm>

#include "base/preferences.h"
#include "model/song.h"
#include "roll/key_codes.h"
#include "roll/piano_keys.h"
#include "roll/roll_state.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "view/renderer.h"
#include "view/view_host.h"
#include "view/view_state.h"

namespace {

PianoState& K() { return TheRoll().piano; }

// Tab alone gives 12, Shift alone -12, both together 0.
int OctaveShift() { return 12 * (K().octave_up - K().octave_down); }

bool KeyboardLocked() { return TheTransport().playing && !EnablePlaying; }

void ClearHighlights() { TheView().ClearPressedKeys(); }

void PressPianoKey(int index) {
  HeldPianoKey& held = K().held[index];
  const int voice = K().voice_toggle;
  // Presses alternate between voices 0 and 1, so two held keys can have a voice each and a third
  // press uses the first one's again.
  K().voice_toggle = 1 - voice;
  held.voice = voice;
  held.key = OctaveShift() + index;
  held.track = TheSong().current_track;
  StartPreview(held.key, held.track, 1000, voice);
  TheView().pressed_keys[held.key] = 1;
  RefreshView(ClientArea());
}

// The key the press started stops, whatever the octave keys or the current
// track did meanwhile.
void ReleasePianoKey(int index) {
  HeldPianoKey& held = K().held[index];
  // A negative voice marks a slot as not held, so a release whose press was ignored does nothing.
  if (held.voice < 0) return;
  StopPreview(held.key, held.track, held.voice);
  TheView().pressed_keys[held.key] = 0;
  held.voice = -1;
  RefreshView(ClientArea());
}

void OctaveKeyDown(int32_t& flag) {
  flag = 1;
  StopAllSounds();
}

void OctaveKeyUp(int32_t& flag) {
  // Cleared even while the keyboard is locked, or the shift would last into later presses.
  flag = 0;
  if (KeyboardLocked()) return;
  ClearHighlights();
  RefreshView(ClientArea());
  StopAllSounds();
}

}  // namespace

bool OnKeyDown(int code, bool repeat) {
  const int index = PianoIndexOfCode(code);
  if (code == KEY_TAB || code == KEY_SHIFT || index != PIANO_KEY_NONE) {
    // Repeats and locked presses are still reported as handled, but start nothing.
    if (repeat || KeyboardLocked()) return true;
    if (code == KEY_TAB) OctaveKeyDown(K().octave_up);
    if (code == KEY_SHIFT) OctaveKeyDown(K().octave_down);
    if (index != PIANO_KEY_NONE) PressPianoKey(index);
    return true;
  }
  return false;
}

// A key pressed before playback started is released even while the keyboard
// is locked, or it would sound until Stop; only the octave keys' stopping of
// every sound waits for an unlocked keyboard.
bool OnKeyUp(int code) {
  const int index = PianoIndexOfCode(code);
  if (code != KEY_TAB && code != KEY_SHIFT && index == PIANO_KEY_NONE) return false;
  if (index != PIANO_KEY_NONE) ReleasePianoKey(index);
  if (code == KEY_TAB) OctaveKeyUp(K().octave_up);
  if (code == KEY_SHIFT) OctaveKeyUp(K().octave_down);
  return true;
}

void ReleaseHeldKeys() {
  const ViewState& view = TheView();
  bool any = false;
  for (HeldPianoKey& held : K().held) {
    if (held.voice < 0) continue;
    StopPreview(held.key, held.track, held.voice);
    held.voice = -1;
    any = true;
  }
  // Reset before the early return, since an octave key may be down with no note held.
  K().octave_up = 0;
  K().octave_down = 0;
  const bool lit = std::any_of(std::begin(view.pressed_keys), std::end(view.pressed_keys),
                               [](int32_t p) { return p != 0; });
  if (!any && !lit) return;
  ClearHighlights();
  RefreshView(ClientArea());
}
