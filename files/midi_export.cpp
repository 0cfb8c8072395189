#include "files/midi_export.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "base/atomic_file.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "base/catalogue.h"
#include "base/message_box.h"

namespace {

constexpr uint8_t CC_PAN = 10;
constexpr int64_t MELODY_SETUP_END_TICK = 16;
constexpr int PIPI_SHORTENING_TICKS = 20;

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
  track.Delta(0, 0);
  track.Tempo(quarter_steps * 25);
  if (!midi_title.empty()) {
    track.Delta(0, 0);
    track.Meta(0x03, midi_title);
  }
  if (!midi_author.empty()) {
    track.Delta(0, 0);
    track.Meta(0x02, midi_author);
  }
  // A fixed 24-byte text: the program's name, a zero byte, blanks.
  char text[24];
  std::memset(text, ' ', sizeof text);
  std::string_view name = CatalogueText(114);
  size_t name_length = std::min(name.size(), sizeof text - 1);
  std::memcpy(text, name.data(), name_length);
  text[name_length] = '\0';
  track.Delta(0, 0);
  track.Meta(0x01, std::string_view(text, sizeof text));
  track.Delta(0, 0);
  track.Bytes({0xFF, 0x58, 0x04, info.beats_per_measure, 0x02, 0x18, 0x08});
  track.Delta(0, int64_t(info.beats_per_measure - 1) * info.steps_per_beat * MIDI_TICKS_PER_STEP);
  track.Tempo(quarter_steps * 1000);
  track.Delta(0, 0);
  track.EndOfTrack();
}

void WriteSystemSetupTrack(SmfTrackWriter& track) {
  track.Delta(0, 0);
  track.Meta(0x03, "System Setup");
  track.Delta(0, 0);
  track.EndOfTrack();
}

void WriteMelodySetup(const TrackInfo& info, int t, SmfTrackWriter& track) {
  uint8_t control = 0xB0 + t;
  int program = midi_program[t] < 128 ? midi_program[t] : info.wave & 0x7F;
  int bend = std::clamp(8192 + (int(info.freq) - 1000), 0, 16383);
  track.Delta(0, 0);
  track.Bytes({control, 121, 0});
  track.Delta(0, 4);
  track.Bytes({control, 7, 100});
  track.Delta(0, 0);
  track.Bytes({control, 91, 0});
  track.Delta(0, 0);
  track.Bytes({control, 93, 0});
  track.Delta(0, 4);
  track.Bytes({control, 11, 127});
  track.Delta(0, 4);
  track.Bytes({uint8_t(0xC0 + t), uint8_t(program)});
  track.Delta(0, 4);
  track.Bytes({uint8_t(0xE0 + t), uint8_t(bend & 0x7F), uint8_t(bend >> 7)});
}

// State carried through all passes of one melody track.
struct MelodyWriter {
  const MidiTimeline& timeline;
  int channel;
  bool pipi;
  SmfTrackWriter& track;
  int64_t time_reference = MELODY_SETUP_END_TICK;
  int last_velocity = 100;
  int last_pan = -1;
  bool status_written = false;

  void WriteNote(const Note& r, int64_t pass_offset) {
    int64_t on_tick = timeline.StepTick(r.x, pass_offset);
    uint8_t note_on = 0x90 + channel;
    if (IsPan(r.pan) && r.pan != last_pan) {
      track.Delta(time_reference, on_tick);
      track.Bytes({uint8_t(0xB0 + channel), CC_PAN, uint8_t(PanControllerValue(r.pan))});
      last_pan = r.pan;
      track.Delta(0, 0);
      track.Byte(note_on);
      status_written = true;
    } else {
      track.Delta(time_reference, on_tick);
      if (!status_written) track.Byte(note_on);
      status_written = true;
    }
    if (r.volume != NO_CHANGE) last_velocity = r.volume / 2;
    uint8_t note = r.key + 12;
    track.Bytes({note, uint8_t(last_velocity)});
    int32_t end_step = int32_t(std::min<int64_t>(int64_t(r.x) + r.length, timeline.loop_end));
    int64_t off_tick = timeline.StepTick(end_step, pass_offset) - (pipi ? PIPI_SHORTENING_TICKS : 0);
    track.Delta(on_tick, off_tick);
    track.Bytes({note, 0});
    time_reference = off_tick;
  }
};

void WriteMelodyTrack(const Song& song, const MidiTimeline& timeline, int t, SmfTrackWriter& track) {
  const TrackInfo& info = song.info.tracks[t];
  std::string name = "TRACK_" + std::string(1, char('1' + t));
  if (!info.first) name += " empty";
  track.Delta(0, 0);
  track.Meta(0x03, name);
  WriteMelodySetup(info, t, track);

  MelodyWriter writer{timeline, t, info.pipi != 0, track};
  // A track with nothing at or after the loop start has nothing to repeat.
  const Note* repeat_start = nullptr;
  const Note* r = info.first;
  int64_t pass_offset = 0;
  for (int pass = 1; pass <= timeline.repeat_count; ++pass) {
    for (; r && r->x < timeline.loop_end; r = r->next) {
      if (pass == 1 && !repeat_start && r->x >= timeline.loop_start) repeat_start = r;
      if (IsPlayableKey(r->key)) writer.WriteNote(*r, pass_offset);
    }
    if (!repeat_start) break;
    r = repeat_start;
    pass_offset += timeline.PassTicks();
  }
  track.Delta(0, 0);
  track.EndOfTrack();
}

}  // namespace

MidiTimeline MakeMidiTimeline(const Song& song, int repeat_count) {
  const SongInfo& info = song.info;
  return MidiTimeline{int64_t(info.beats_per_measure) * info.steps_per_beat * MIDI_TICKS_PER_STEP,
                      info.loop_start, info.loop_end, std::max(repeat_count, 1)};
}

std::vector<uint8_t> BuildStandardMidi(const Song& song, int repeat_count) {
  LoadStringCatalogue();
  MidiTimeline timeline = MakeMidiTimeline(song, repeat_count);
  std::vector<uint8_t> file;
  AppendHeaderChunk(file, 1, MIDI_TRACK_COUNT, song.info.steps_per_beat * MIDI_TICKS_PER_STEP);
  SmfTrackWriter conductor;
  WriteConductorTrack(song, conductor);
  AppendTrackChunk(file, conductor);
  SmfTrackWriter setup;
  WriteSystemSetupTrack(setup);
  AppendTrackChunk(file, setup);
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    SmfTrackWriter melody;
    WriteMelodyTrack(song, timeline, t, melody);
    AppendTrackChunk(file, melody);
  }
  SmfTrackWriter drums;
  WriteDrumTrack(song, timeline, drums);
  AppendTrackChunk(file, drums);
  return file;
}

bool Song::ExportMidi(const char* path, int repeat_count) {
  std::vector<uint8_t> file = BuildStandardMidi(*this, repeat_count);
  WriteFailure failure;
  if (!WriteFileAtomically(path, file, &failure)) {
    // An interrupted command line says so itself.
    if (failure.error != EINTR) ShowMessageWithReason(nullptr, 46, 11, FileReasonText(path, failure.reason));
    return false;
  }
  return true;
}
