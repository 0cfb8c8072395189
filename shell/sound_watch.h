// The open sound card, watched from a timer of the user-interface thread once
// the card has first settled.
#pragma once

// Hands over a card that has opened since the last look and, when the open
// card is gone (unplugged), stops playback, says so and goes on with the
// driver's default device, the system's, or no sound. Never waits on sound.
void WatchSoundDevice();

constexpr int SOUND_DEVICE_WATCH_INTERVAL_MS = 250;
