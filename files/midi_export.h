// The Standard MIDI File of a song: format 1, a conductor track, "System
// Setup", eight melody tracks on channels 1-8 and the drums on channel 10. The
// loop is unrolled: step 0 to loop_end once, then the loop range once per
// further pass. Every note is one measure late; that measure carries the set-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_result.h"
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
  int repeat_count;  // passes, at least 1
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

// The whole file into `sink`, using the export options; it stops early once
// the sink has failed.
void WriteStandardMidi(const Song& song, int repeat_count, SmfSink& sink);
// The same in memory.
std::vector<uint8_t> BuildStandardMidi(const Song& song, int repeat_count);

// The file's size in bytes, known before it is written: the first passes are
// counted and every further pass adds what the third one added, since from
// then on each pass starts in the state the one before started in.
uint64_t PlannedMidiBytes(const Song& song, int repeat_count);

// A MIDI file larger than this is refused: it is far more than players load,
// and the limit keeps every track chunk within the 32 bits of its length.
constexpr uint64_t MIDI_MAX_FILE_BYTES = uint64_t(2) << 30;
// Why the export of `song` to `path` is refused before a byte is written
// ("cannot write PATH: the file would be N bytes, more than ..."), "" when it
// may go ahead: a file larger than MIDI_MAX_FILE_BYTES or than the free space
// beside the target.
std::string MidiExportRefusal(const Song& song, int repeat_count, const char* path);

// The export to a new file at `path` through the atomic writer; refused (and
// nothing written) as MidiExportRefusal says, no partial file left otherwise.
FileResult ExportMidi(const Song& song, const char* path, int repeat_count);
