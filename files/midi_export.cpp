/*
 * Turns a song into a Standard MIDI File by writing its tracks one after another into a sink.
 * MakeMidiTimeline fixes where steps and loop passes fall in ticks, and the track functions place
 * their events by it. A melody track walks its linked list of notes once to the loop end, then
 * again from the first note inside the loop for each further pass. MelodyWriter carries velocity,
 * pan and the sounding note across passes, so nothing is reset at the loop point.
 */
#include "files/midi_export.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "files/midi_options.h"
#include "model/song.h"

namespace {

constexpr uint8_t CC_PAN = 10;
constexpr int PIPI_SHORTENING_TICKS = 20;

// Centre 6 gives 64, 0 gives 1 and 12 gives 127. Beyond 12 the result would no longer fit in 7
// bits, so callers test IsPan first.
int PanControllerValue(int pan) { return 64 + (63 * (pan - 6)) / 6; }

// Keys above 95 and pans above 12 come only from damaged files; the voices
// ignore them, and written out they would turn into status bytes.
constexpr int HIGHEST_KEY = 95;
constexpr int HIGHEST_PAN = 12;
bool IsPlayableKey(uint8_t key) { return key <= HIGHEST_KEY; }
bool IsPan(uint8_t pan) { return pan <= HIGHEST_PAN; }

void WriteConductorTrack(const Song& song, SmfTrackWriter& track) {
  const SongInfo& info = song.info;
  uint64_t quarter_steps = uint64_t(info.wait) * info.steps_per_beat;
  // A fortieth of the real tempo value, so the empty lead-in passes quickly. With wait 125 and 4
  // steps per beat, quarter_steps is 500: 12500 here against 500000 below.
  track.Tempo(quarter_steps * 25);
  if (!TheMidiOptions().midi_title.empty()) track.Meta(0x03, TheMidiOptions().midi_title);
  if (!TheMidiOptions().midi_author.empty()) track.Meta(0x02, TheMidiOptions().midi_author);
  // A fixed 24-byte text: the program's name, a zero byte, blanks.
  char text[24];
  std::memset(text, ' ', sizeof text);
  std::string_view name = CatalogueText(TEXT_CREATED_WITH);
  // Leaves room for the zero byte even when the name is longer than the field.
  size_t name_length = std::min(name.size(), sizeof text - 1);
  std::memcpy(text, name.data(), name_length);
  text[name_length] = '\0';
  track.Meta(0x01, std::string_view(text, sizeof text));
  const char time_signature[4] = {char(info.beats_per_measure), 0x02, 0x18, 0x08};
  track.Meta(0x58, std::string_view(time_signature, sizeof time_signature));
  // A damaged file's measure of no beats puts the real tempo at tick 0.
  track.At(int64_t(info.beats_per_measure - 1) * info.steps_per_beat * MIDI_TICKS_PER_STEP);
  track.Tempo(quarter_steps * 1000);
  track.EndOfTrack();
}

void WriteSystemSetupTrack(SmfTrackWriter& track) {
  track.Meta(0x03, "System Setup");
  track.EndOfTrack();
}

void WriteMelodySetup(const TrackInfo& info, int t, SmfTrackWriter& track) {
  uint8_t control = 0xB0 + t;
  // An option of 128 or more is no MIDI program and means that the song's own wave number is used,
  // cut to 7 bits.
  int program =
      TheMidiOptions().midi_program[t] < 128 ? TheMidiOptions().midi_program[t] : info.wave & 0x7F;
  // A freq of 1000 is the centre, 8192. The clamp keeps the value within 14 bits; 1100 gives 8292,
  // sent as low part 100 and high part 64.
  int bend = std::clamp(8192 + (int(info.freq) - 1000), 0, 16383);
  track.Event({control, 121, 0});
  // The four waits add up to 16 ticks, less than one step of 60, so the set-up is over before the
  // first note of any song whose measure is not empty.
  track.Wait(4);
  track.Event({control, 7, 100});
  track.Event({control, 91, 0});
  track.Event({control, 93, 0});
  track.Wait(4);
  track.Event({control, 11, 127});
  track.Wait(4);
  track.Event({uint8_t(0xC0 + t), uint8_t(program)});
  track.Wait(4);
  track.Event({uint8_t(0xE0 + t), uint8_t(bend & 0x7F), uint8_t(bend >> 7)});
}

// State carried through all passes of one melody track. The track is one
// voice: a note that starts while the one before still sounds ends it there,
// as playback does.
struct MelodyWriter {
  const MidiTimeline& timeline;
  uint8_t channel;
  bool pipi;
  int note_of_key_0;
  SmfTrackWriter& track;
  // Used until a note brings a volume of its own.
  int last_velocity = 100;
  // Matches no valid pan, so the first valid one is always written.
  int last_pan = -1;
  int sounding_note = -1;
  int64_t sounding_until = 0;

  uint8_t NoteOn() const { return uint8_t(0x90 + channel); }

  // The note-off is a note-on of velocity 0, in running status after its note.
  void EndSoundingNote(int64_t at_latest) {
    if (sounding_note < 0) return;
    // The note ends at its own end or at the start of the next one, whichever comes first.
    track.At(std::min(sounding_until, at_latest));
    track.RunningEvent({NoteOn(), uint8_t(sounding_note), 0});
    sounding_note = -1;
  }

  void WriteNote(const Note& r, int64_t pass_offset) {
    int64_t on_tick = timeline.StepTick(r.x, pass_offset);
    // Must come before anything is placed at on_tick, since the pending note-off lies at or before
    // that tick.
    EndSoundingNote(on_tick);
    track.At(on_tick);
    if (IsPan(r.pan) && r.pan != last_pan) {
      track.Event({uint8_t(0xB0 + channel), CC_PAN, uint8_t(PanControllerValue(r.pan))});
      last_pan = r.pan;
    }
    // Halving brings a byte into the 7 bits of a velocity: 200 becomes 100. The value also holds
    // for later notes that leave the volume unchanged.
    if (r.volume != NO_CHANGE) last_velocity = r.volume / 2;
    uint8_t note = uint8_t(r.key + note_of_key_0);
    track.RunningEvent({NoteOn(), note, uint8_t(last_velocity)});
    // Added in 64 bits so that a huge length cannot overflow, then cut at the loop end so that no
    // note sounds into the next pass.
    int32_t end_step = int32_t(std::min<int64_t>(int64_t(r.x) + r.length, timeline.loop_end));
    sounding_note = note;
    sounding_until = timeline.StepTick(end_step, pass_offset) - (pipi ? PIPI_SHORTENING_TICKS : 0);
  }
};

void WriteMelodyTrack(const Song& song, const MidiTimeline& timeline, int t,
                      SmfTrackWriter& track) {
  const TrackInfo& info = song.info.tracks[t];
  std::string name = "TRACK_" + std::string(1, char('1' + t));
  if (!info.first) name += " empty";
  track.Meta(0x03, name);
  WriteMelodySetup(info, t, track);

  int note_of_key_0 = TheMidiOptions().midi_octave_as_written_before ? EARLIER_MIDI_NOTE_OF_KEY_0
                                                                     : MIDI_NOTE_OF_KEY_0;
  MelodyWriter writer{timeline, uint8_t(t), info.pipi != 0, note_of_key_0, track};
  // A track with nothing at or after the loop start has nothing to repeat.
  const Note* repeat_start = nullptr;
  const Note* r = info.first;
  int64_t pass_offset = 0;
  for (int pass = 1; pass <= timeline.repeat_count && !track.Failed(); ++pass) {
    for (; r && r->x < timeline.loop_end; r = r->next) {
      // Looked for before the key test, so a note that is not played can still mark where the
      // repeat begins. The walk relies on notes being in order of x.
      if (pass == 1 && !repeat_start && r->x >= timeline.loop_start) repeat_start = r;
      if (IsPlayableKey(r->key)) writer.WriteNote(*r, pass_offset);
    }
    if (!repeat_start) break;
    r = repeat_start;
    // For a loop from step 16 to 80 this adds 64 * 60 = 3840 ticks, which puts step 16 of the next
    // pass exactly where step 80 of this one would be.
    pass_offset += timeline.PassTicks();
  }
  // No later note can cut the last one short, so it keeps its full length.
  writer.EndSoundingNote(INT64_MAX);
  track.EndOfTrack();
}

}  // namespace

MidiTimeline MakeMidiTimeline(const Song& song, int repeat_count) {
  const SongInfo& info = song.info;
  // 4 beats of 4 steps make a lead-in of 960 ticks. A repeat count below 1 is raised to one pass.
  return MidiTimeline{int64_t(info.beats_per_measure) * info.steps_per_beat * MIDI_TICKS_PER_STEP,
                      info.loop_start, info.loop_end, std::max(repeat_count, 1)};
}

void WriteStandardMidi(const Song& song, int repeat_count, SmfSink& sink) {
  // Comes first because the conductor track takes a text from the catalogue.
  LoadStringCatalogue();
  MidiTimeline timeline = MakeMidiTimeline(song, repeat_count);
  // The track count is announced up front, so it must equal the tracks written below: conductor,
  // set-up, the melodies and drums. Each is finished before the next begins, as they share one
  // sink.
  WriteHeaderChunk(sink, 1, MIDI_TRACK_COUNT, song.info.steps_per_beat * MIDI_TICKS_PER_STEP);
  SmfTrackWriter conductor(sink);
  WriteConductorTrack(song, conductor);
  conductor.Finish();
  SmfTrackWriter setup(sink);
  WriteSystemSetupTrack(setup);
  setup.Finish();
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    SmfTrackWriter melody(sink);
    WriteMelodyTrack(song, timeline, t, melody);
    melody.Finish();
  }
  SmfTrackWriter drums(sink);
  WriteDrumTrack(song, timeline, drums);
  drums.Finish();
}

std::vector<uint8_t> BuildStandardMidi(const Song& song, int repeat_count) {
  SmfMemorySink sink;
  WriteStandardMidi(song, repeat_count, sink);
  return std::move(sink.bytes());
}
