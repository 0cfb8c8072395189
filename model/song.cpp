/*
 * Holds the song's settings and note lists and tells a host about changes to them. SetInfo copies
 * the groups of fields its flags select, and Reset builds on it: it writes defaults into info,
 * then passes info to SetInfo as its own source. The pools belong to storage_, and the tracks only
 * point into them.
 */
#include "model/song.h"

#include <algorithm>

#include "model/song_storage.h"

namespace {

// Used when no host is set, so host_ is never null and notices go out without a check.
SongHost& NullHost() {
  static SongHost host;
  return host;
}

constexpr uint8_t DRUM_TRACK_WAVES[TRACK_COUNT - MELODY_TRACK_COUNT] = {0, 2, 5, 6, 4, 8, 0, 0};

}  // namespace

// Default-initialised on purpose: the undo slots are written before they are
// read, so a new song does not touch their 24 MB.
Song::Song() : storage_(new Storage), host_(&NullHost()) {
  for (int t = 0; t < TRACK_COUNT; ++t) {
    info.tracks[t].pool = storage_->pools.Pool(t);
    info.tracks[t].first = nullptr;
    default_pan[t] = 6;
    default_volume[t] = 200;
  }
}

Song::~Song() = default;

// The host is not owned: it must stay alive until another one, or null, is set.
void Song::SetHost(SongHost* host) { host_ = host ? host : &NullHost(); }

void Song::Reset() {
  info.notes_per_track = NOTES_PER_TRACK;
  current_track = 0;
  info.wait = 128;
  info.beats_per_measure = 4;
  info.steps_per_beat = 4;
  info.loop_start = 0;
  info.loop_end = 16384;
  for (int t = 0; t < TRACK_COUNT; ++t) {
    info.tracks[t].freq = 1000;
    info.tracks[t].wave = 0;
    info.tracks[t].pipi = 0;
    default_pan[t] = 6;
    default_volume[t] = 200;
  }
  // Source and target are the same object here, so the copies change nothing, but the allocation
  // step sets every wave to 0. The starting waves therefore have to be assigned after this call.
  SetInfo(info, SET_ALL);
  // Melody tracks start 11 waveforms apart: 0, 11, 22 and so on.
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) info.tracks[t].wave = static_cast<uint8_t>(11 * t);
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t) {
    info.tracks[t].wave = DRUM_TRACK_WAVES[t - MELODY_TRACK_COUNT];
  }
  // SetInfo's own notice went out while all waves were 0, so the host needs a second one.
  host_->VoicesChanged(*this);
}

void Song::GetInfo(SongInfo& out) const { CopyHeaderFields(info, out); }

bool Song::SetInfo(const SongInfo& source, unsigned flags) {
  if (flags & SET_GRID) {
    info.steps_per_beat = source.steps_per_beat;
    info.beats_per_measure = source.beats_per_measure;
    host_->GridChanged(*this);
  }
  if (flags & SET_ALLOC) {
    // The pools are fixed blocks of NOTES_PER_TRACK records; a larger count
    // would let FindFreeRecord run past them.
    info.notes_per_track = std::min<uint16_t>(source.notes_per_track, NOTES_PER_TRACK);
    for (int t = 0; t < TRACK_COUNT; ++t) {
      storage_->pools.Refresh(t);
      info.tracks[t].wave = 0;
      // The refresh wipes the records, so a list head left in place would point at a free one.
      info.tracks[t].first = nullptr;
    }
    // Every track on waveform 0 and drum 0.
    host_->VoicesChanged(*this);
    current_track = 0;
  }
  if (flags & SET_WAIT) {
    info.wait = source.wait;
    host_->WaitChanged(*this);
  }
  if (flags & SET_LOOP) {
    info.loop_start = source.loop_start;
    info.loop_end = source.loop_end;
  }
  if (flags & SET_FREQ) {
    // Drum tracks keep their freq, whatever the source holds.
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) info.tracks[t].freq = source.tracks[t].freq;
  }
  // No notice is sent for waves copied here; a caller has to see to that, as Reset does.
  if (flags & SET_WAVE) {
    for (int t = 0; t < TRACK_COUNT; ++t) info.tracks[t].wave = source.tracks[t].wave;
  }
  if (flags & SET_PIPI) {
    for (int t = 0; t < TRACK_COUNT; ++t) info.tracks[t].pipi = source.tracks[t].pipi;
  }
  return true;
}

Song& TheSong() {
  static Song song;
  return song;
}
