// The drum track of the MIDI export. Steps are walked from 0 to loop_end and
// then over the loop range once per further pass; each hit is a one-step note.
// Instead of a fixed grid of steps the walk follows each drum track's list with
// a cursor, so a song of any length exports its drums as far as its melody, and
// empty stretches are skipped rather than visited step by step.
#include <algorithm>

#include "files/midi_export.h"
#include "model/song.h"

const uint8_t DRUM_MIDI_NOTES[42] = {
    36, 36, 38, 38, 0,  42, 46, 57, 76, 77, 35, 0,  35, 36,  // 0..13
    40, 38, 42, 46, 42, 46, 57, 55, 51, 0,  0,  35, 81, 58,  // 14..27
    36, 36, 40, 69, 38, 0,  46, 42, 39, 75, 70, 36, 60, 42,  // 28..41
};

namespace {

constexpr int DRUM_VOICES = 8;
constexpr uint8_t CRASH_KEY = 57;
constexpr uint8_t LOW_CRASH_KEY = 49;

int TomNote(int key) {
  if (key <= 18) return 41;
  if (key <= 26) return 43;
  if (key <= 33) return 45;
  if (key <= 39) return 47;
  if (key <= 46) return 48;
  return 50;
}

bool IsExportedHit(const Note& r) { return r.key != NO_CHANGE && r.volume >= 1 && r.volume <= 254; }

void WriteDrumSetup(SmfTrackWriter& track) {
  track.Meta(0x03, "DRUMS");
  track.Meta(0x21, std::string_view("\0", 1));  // MIDI port 0
  track.Wait(4);
  track.Event({0xB9, 121, 0});
  track.Wait(4);
  track.Event({0xB9, 7, 100});
  track.Event({0xB9, 91, 80});
  track.Wait(4);
  track.Event({0xB9, 11, 127});
}

class DrumWalk {
 public:
  DrumWalk(const Song& song, const MidiTimeline& timeline, SmfTrackWriter& track)
      : song_(song), timeline_(timeline), track_(track) {}

  void Run() {
    SeekAll(0);
    int32_t s = 0;
    int64_t pass_offset = 0;
    int pass = 1;
    while (!track_.Failed()) {
      if (s >= timeline_.loop_end) {
        // An empty loop range repeats nothing.
        if (pass >= timeline_.repeat_count || timeline_.loop_start >= timeline_.loop_end) return;
        ++pass;
        pass_offset += timeline_.PassTicks();
        s = timeline_.loop_start;
        SeekAll(s);
        continue;
      }
      WriteNoteOffs();
      bool started = WriteNoteOns(s, pass_offset);
      s = started ? s + 1 : NextHitStep(s);
    }
  }

 private:
  void SeekAll(int32_t step) {
    for (int d = 0; d < DRUM_VOICES; ++d) {
      const Note* r = song_.info.tracks[MELODY_TRACK_COUNT + d].first;
      while (r && r->x < step) r = r->next;
      cursor_[d] = r;
    }
  }

  void WriteNoteOffs() {
    bool first = true;
    for (int d = 0; d < DRUM_VOICES; ++d) {
      if (pending_note_[d] < 0) continue;
      if (first) track_.Wait(MIDI_TICKS_PER_STEP);
      track_.Event({0x89, uint8_t(pending_note_[d]), 0});
      pending_note_[d] = -1;
      first = false;
    }
  }

  // The hit of drum voice d at step s: of the records there, the last that is exported.
  const Note* TakeHitAt(int d, int32_t s) {
    const Note* hit = nullptr;
    const Note*& r = cursor_[d];
    while (r && r->x < s) r = r->next;
    for (; r && r->x == s; r = r->next) {
      if (IsExportedHit(*r)) hit = r;
    }
    return hit;
  }

  bool WriteNoteOns(int32_t s, int64_t pass_offset) {
    bool started = false;
    for (int d = 0; d < DRUM_VOICES; ++d) {
      const Note* hit = TakeHitAt(d, s);
      if (!hit) continue;
      int note = DrumMidiNote(song_.info.tracks[MELODY_TRACK_COUNT + d].wave, hit->key);
      if (note < 0) continue;
      track_.At(timeline_.StepTick(s, pass_offset));
      track_.Event({0x99, uint8_t(note), uint8_t(hit->volume / 2)});
      pending_note_[d] = note;
      started = true;
    }
    return started;
  }

  int32_t NextHitStep(int32_t s) const {
    int32_t next = timeline_.loop_end;
    for (const Note* r : cursor_) {
      if (r) next = std::min(next, std::max(r->x, s + 1));
    }
    return std::max(next, s + 1);
  }

  const Song& song_;
  const MidiTimeline& timeline_;
  SmfTrackWriter& track_;
  const Note* cursor_[DRUM_VOICES] = {};
  int pending_note_[DRUM_VOICES] = {-1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace

int DrumMidiNote(int drum, int key) {
  if (drum < 0 || drum >= int(std::size(DRUM_MIDI_NOTES))) return -1;
  int note = DRUM_MIDI_NOTES[drum];
  if (note == 0) return TomNote(key);
  if (note == CRASH_KEY && key < 36) return LOW_CRASH_KEY;
  return note;
}

void WriteDrumTrack(const Song& song, const MidiTimeline& timeline, SmfTrackWriter& track) {
  WriteDrumSetup(track);
  DrumWalk(song, timeline, track).Run();
  track.EndOfTrack();
}
