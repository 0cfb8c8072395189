// The Standard MIDI File of a song: format 1, a conductor track, "System
// Setup", eight melody tracks on channels 1-8 and the drums on channel 10. The
// loop is unrolled: step 0 to loop_end once, then the loop range once per
// further pass. Every note is one measure late; that measure carries the set-up.
#pragma once

#include <cstdint>
#include <vector>

#include "files/smf_writer.h"

class Song;

constexpr int MIDI_TICKS_PER_STEP = 60;
constexpr int MIDI_TRACK_COUNT = 11;

// General MIDI percussion key per drum sound; 0 marks a tom, keyed by pitch.
extern const uint8_t DRUM_MIDI_NOTES[42];

// Where the unrolled passes lie on the tick axis.
struct MidiTimeline {
  int64_t measure_ticks;  // the lead-in: one measure
  int32_t loop_start;
  int32_t loop_end;
  int repeat_count;       // passes, at least 1
  int64_t PassTicks() const { return (int64_t(loop_end) - loop_start) * MIDI_TICKS_PER_STEP; }
  int64_t StepTick(int32_t x, int64_t pass_offset) const {
    return int64_t(x) * MIDI_TICKS_PER_STEP + measure_ticks + pass_offset;
  }
};

MidiTimeline MakeMidiTimeline(const Song& song, int repeat_count);
// Percussion key of one drum hit: the table, toms by pitch, low crashes as crash 1.
// -1 for a drum number outside the bank.
int DrumMidiNote(int drum, int key);
void WriteDrumTrack(const Song& song, const MidiTimeline& timeline, SmfTrackWriter& track);

// The whole file, as ExportMidi writes it, using the export options.
std::vector<uint8_t> BuildStandardMidi(const Song& song, int repeat_count);
