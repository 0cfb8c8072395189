#include "sound/sequencer.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "base/preferences.h"
#include "sound/one_shot.h"
#include "sound/playback_display.h"
#include "sound/voices.h"

void SequencerOutput::PlayMelody(int key, int mode, int track, int freq, int pipi) {
  ::PlayMelody(key, mode, track, freq, pipi);
}
void SequencerOutput::SetMelodyPan(int pan, int track) { ::SetMelodyPan(pan, track); }
void SequencerOutput::SetMelodyVolume(int volume, int track) { ::SetMelodyVolume(volume, track); }
void SequencerOutput::PlayDrum(int key, int drum_voice) { ::PlayDrum(key, drum_voice); }
void SequencerOutput::SetDrumPan(int pan, int drum_voice) { ::SetDrumPan(pan, drum_voice); }
void SequencerOutput::SetDrumVolume(int volume, int drum_voice) {
  ::SetDrumVolume(volume, drum_voice);
}
void SequencerOutput::PlayClick(MetronomeClick click) {
  PlayOneShot(click == METRONOME_MEASURE ? "METRO01" : "METRO02");
}

namespace {

SequencerOutput voice_output;
SequencerOutput* output = &voice_output;

const Note* FirstRecordFrom(const TrackInfo& track, int32_t x) {
  const Note* r = track.first;
  while (r && r->x < x) r = r->next;
  return r;
}

void SeekCursors(const Song& song, int32_t x, const Note** cursors) {
  for (int t = 0; t < TRACK_COUNT; ++t) cursors[t] = FirstRecordFrom(song.info.tracks[t], x);
}

void WrapCursors(const Song& song) {
  int32_t loop_start = song.info.loop_start;
  if (loop_start != TheTransport().loop_start_of_cursors) {
    SeekCursors(song, loop_start, TheTransport().loop_start_cursor);
    TheTransport().loop_start_of_cursors = loop_start;
  }
  std::copy(std::begin(TheTransport().loop_start_cursor),
            std::end(TheTransport().loop_start_cursor), TheTransport().play_cursor);
}

void PlayMelodyTrack(const Song& song, int t, int32_t position) {
  const TrackInfo& track = song.info.tracks[t];
  const Note* r = TheTransport().play_cursor[t];
  if (r && r->x == position) {
    if (!song.mute[t].load(std::memory_order_relaxed) && r->key != NO_CHANGE) {
      output->PlayMelody(r->key, VOICE_PLAY, t, track.freq, track.pipi);
      TheTransport().remaining_length[t] = r->length;
    }
    if (r->pan != NO_CHANGE) output->SetMelodyPan(r->pan, t);
    if (r->volume != NO_CHANGE) output->SetMelodyVolume(r->volume, t);
    TheTransport().play_cursor[t] = r->next;
  }
  if (TheTransport().remaining_length[t] == 0)
    output->PlayMelody(0, VOICE_RELEASE, t, track.freq, track.pipi);
  if (TheTransport().remaining_length[t] > 0) --TheTransport().remaining_length[t];
}

void PlayDrumTrack(const Song& song, int j, int32_t position) {
  int d = j - MELODY_TRACK_COUNT;
  const Note* r = TheTransport().play_cursor[j];
  if (!r || r->x != position) return;
  if (r->key != NO_CHANGE && !song.mute[j].load(std::memory_order_relaxed))
    output->PlayDrum(r->key, d);
  if (r->pan != NO_CHANGE) output->SetDrumPan(r->pan, d);
  if (r->volume != NO_CHANGE) output->SetDrumVolume(r->volume, d);
  TheTransport().play_cursor[j] = r->next;
}

void FollowView(const SongInfo& info, int32_t position, int32_t steps_per_measure) {
  if (!SmoothScroll.load(std::memory_order_relaxed) &&
      !(position % steps_per_measure == 0 && int64_t(position) + 1 != info.loop_end))
    return;
  uint32_t now = TheTransport().sequencer_clock();
  if (now - TheTransport().last_follow_time < FOLLOW_THROTTLE_MS) return;
  TheTransport().playback_display.PostFollow(position == info.loop_end ? info.loop_start
                                                                       : position);
  TheTransport().last_follow_time = now;
}

void ClickMetronome(const SongInfo& info, int32_t position, int32_t steps_per_measure) {
  if (!Metronome.load(std::memory_order_relaxed) || info.wait < METRONOME_MIN_WAIT) return;
  if (position % steps_per_measure == 0) {
    output->PlayClick(METRONOME_MEASURE);
  } else if (position % info.steps_per_beat == 0) {
    output->PlayClick(METRONOME_BEAT);
  }
}

}  // namespace

void SetSequencerOutput(SequencerOutput* replacement) {
  output = replacement ? replacement : &voice_output;
}

void SeekPlayPosition(int32_t x) {
  const Song& song = TheSong();
  SeekCursors(song, x, TheTransport().play_cursor);
  TheTransport().loop_start_of_cursors = song.info.loop_start;
  SeekCursors(song, TheTransport().loop_start_of_cursors, TheTransport().loop_start_cursor);
  TheTransport().play_position.store(x, std::memory_order_relaxed);
}

void ResetFollowThrottle() { TheTransport().last_follow_time = ~0u; }

// The step runs on the audio thread while the user interface goes on. What it
// reads that the interface may change during playback, and how each crosses:
//   Song::mute[16]            mute boxes, Solo, the group buttons: atomic, relaxed
//                             (a group change may reach the step half done for
//                             one step, which nobody can hear)
//   Metronome, SmoothScroll   their menu items: atomic, relaxed
//   the voices                previews and stopping: the voice lock, then the
//                             mixer lock, each held for one short operation
//   the one-shot player       the About sound: the player's lock
//   playback_display          the Start button's zeros: atomic
// Everything else it reads (the header, the note lists, the play cursors and
// the loop-start cursors, the follow throttle, the output) changes only while
// no step runs: TimerStart and TimerStop take the mixer's step lock, which
// orders those writes before the first step and after the last.
void SequencerTick() {
  const Song& song = TheSong();
  const SongInfo& info = song.info;
  int32_t position = TheTransport().play_position.load(std::memory_order_relaxed);
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) PlayMelodyTrack(song, t, position);
  for (int j = MELODY_TRACK_COUNT; j < TRACK_COUNT; ++j) PlayDrumTrack(song, j, position);

  // A grid of zero steps (a damaged file) has no measures to show or click.
  int32_t steps_per_measure = int32_t(info.beats_per_measure) * info.steps_per_beat;
  if (steps_per_measure > 0) {
    TheTransport().playback_display.PostPosition(position / steps_per_measure,
                                                 position % steps_per_measure);
    FollowView(info, position, steps_per_measure);
    ClickMetronome(info, position, steps_per_measure);
  }

  int64_t next = int64_t(position) + 1;
  if (next >= info.loop_end) {
    next = info.loop_start;
    WrapCursors(song);
  }
  TheTransport().play_position.store(int32_t(next), std::memory_order_relaxed);
}
