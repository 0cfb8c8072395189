// The one song of the program: header, sixteen fixed note pools threaded by
// position-ordered lists, and the whole-song undo ring kept inside the object.
// Its members are what model/ defines; the layers above work on it through
// functions of their own that take the song: the range operations, volume
// shaping, resolution change and note primitives in edit/, the song file and
// the MIDI export in files/.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "model/song_host.h"

constexpr int TRACK_COUNT = 16;
constexpr int MELODY_TRACK_COUNT = 8;
constexpr int NOTES_PER_TRACK = 4096;
constexpr uint8_t NO_CHANGE = 255;
constexpr int WAVE_COUNT = 100;
constexpr int DRUM_COUNT = 42;
constexpr int UNDO_SLOTS = 32;

// SetInfo flags, applied in a fixed order (grid, alloc, wait, loop, freq, wave, pipi).
constexpr unsigned SET_WAIT = 0x01;
constexpr unsigned SET_GRID = 0x02;
constexpr unsigned SET_ALLOC = 0x04;
constexpr unsigned SET_LOOP = 0x08;
constexpr unsigned SET_FREQ = 0x10;
constexpr unsigned SET_WAVE = 0x20;
constexpr unsigned SET_PIPI = 0x40;
constexpr unsigned SET_ALL = 0x7f;

struct Note {
  Note* prev = nullptr;
  Note* next = nullptr;
  int32_t x = 0;            // step from the start of the song
  uint8_t length = 0;       // 1..255 in use, 0 = free record
  uint8_t key = NO_CHANGE;  // 0..95, or NO_CHANGE for a pan/volume event
  uint8_t volume = NO_CHANGE;
  uint8_t pan = NO_CHANGE;
};

struct TrackInfo {
  uint16_t freq = 1000;
  uint8_t wave = 0;
  uint8_t pipi = 0;
  Note* pool = nullptr;   // live song only
  Note* first = nullptr;  // live song only
};

struct SongInfo {
  uint16_t wait = 128;
  uint8_t beats_per_measure = 4;
  uint8_t steps_per_beat = 4;
  uint16_t notes_per_track = NOTES_PER_TRACK;
  int32_t loop_start = 0;
  int32_t loop_end = 16384;
  TrackInfo tracks[TRACK_COUNT];
};

// The parameter record of every range operation: steps from..to inclusive.
struct EditRange {
  int8_t track = 0;
  int32_t from = 0;
  int32_t to = 0;
  uint8_t value = 0;  // amount, or the destination track of a copy or swap
  uint8_t mode = 0;   // 0 = up/add, other = down/subtract; volume modes and curves
  int32_t dest_x = 0;
  int32_t times = 0;
};

class Song {
 public:
  Song();
  ~Song();
  Song(const Song&) = delete;
  Song& operator=(const Song&) = delete;

  // Where the song's calls into the view, the shell and the sequencer go.
  // Without one they do nothing.
  void SetHost(SongHost* host);
  SongHost& Host() { return *host_; }

  void Reset();
  void GetInfo(SongInfo& out) const;
  bool SetInfo(const SongInfo& source, unsigned flags);

  bool RemoveNoteAt(int32_t x, uint8_t key);
  bool RemoveRecordAt(int32_t x);
  int FindTrackWithNoteAt(int32_t x, uint8_t key, int preferred_track) const;
  int FindNoteSpanAt(int32_t x, uint8_t key, int32_t& first_step, int32_t& last_step,
                     int preferred_track) const;
  int HeadDistanceAt(int32_t x, int max_distance) const;
  Note* FindFreeRecord(Note* pool) const;
  uint16_t CountRecords(int track, const EditRange* range = nullptr) const;
  void CountPoolUsage(int track, int& used, int& free) const;

  // Undo ring: results as documented on each (0, 1 or 2).
  int PushUndo();
  int Undo();
  int Redo();
  int DropLastUndo();
  void ClearHistory();

  void RebuildNoteMemory();

  SongInfo info;  // header block with the sixteen pool and first values
  int8_t current_track = 0;
  // Set by the track bar while the song plays and read by the sequencer's step
  // on the audio thread, hence atomic. Neither the file nor the undo history
  // holds them.
  std::atomic<uint8_t> mute[TRACK_COUNT] = {};
  uint8_t default_pan[TRACK_COUNT];
  uint8_t default_volume[TRACK_COUNT];

  int32_t undo_index = 0;
  int32_t undo_oldest = 0;
  int32_t undo_top = 0;
  bool can_undo = false;
  bool can_redo = false;
  // History index whose state matches the song file on disk (the state of the
  // last ClearHistory, or of the last save); -1 once no index holds it any more.
  int32_t saved_index = 0;
  bool AtSavedState() const { return undo_index == saved_index; }

 private:
  struct Storage;
  void SaveSnapshot(int32_t index);
  void RestoreSnapshot(int32_t index);

  std::unique_ptr<Storage> storage_;  // the pools and the undo slots, allocated once
  SongHost* host_;
};

// The program's one song; constructed before any window and alive until exit.
Song& TheSong();
