// The import: the channels' notes on the grid, streams onto tracks, records
// into the pools.
#include "files/midi_import.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "base/catalogue_ids.h"
#include "files/midi_import_drums.h"
#include "files/midi_import_streams.h"
#include "files/midi_import_timing.h"
#include "files/midi_options.h"
#include "model/song.h"

namespace {

constexpr int HIGHEST_KEY = 95;
constexpr int LONGEST_NOTE = 255;
constexpr int DRUM_TRACK_COUNT = TRACK_COUNT - MELODY_TRACK_COUNT;
// Leaves room for the longest note, so a step plus its length still fits in an int32_t.
constexpr int64_t LAST_STEP = INT32_MAX - LONGEST_NOTE;
constexpr int FREQ_CENTRE = 1000;
constexpr int BEND_CENTRE = 8192;
constexpr int GM_FAMILY_SIZE = 8;

// The first waveform of a chart row for each General MIDI family of eight programs.
constexpr uint8_t WAVE_OF_GM_FAMILY[16] = {
    70,  // piano: FM
    0,   // chromatic percussion: sine
    40,  // organ
    20,  // guitar: saw
    10,  // bass: triangle
    50,  // strings: brass and string
    50,  // ensemble
    50,  // brass
    60,  // reed: vowel
    0,   // pipe: sine
    30,  // synth lead: pulse
    60,  // synth pad: vowel
    90,  // synth effects: special
    70,  // ethnic: FM
    80,  // percussive: stepped
    90,  // sound effects: special
};

// A note already on the grid: x and length are in steps, the length from 1 to 255. The place keeps
// the original tick, channel and note for the report.
struct PlacedNote {
  int32_t x;
  int length;
  int key;
  int volume;
  int pan;
  ImportPlace place;
};

// One track being filled: notes in order of x.
struct Lane {
  std::vector<PlacedNote> notes;
  // In file ticks, not steps, so that notes which overlap only through rounding can be told from
  // real chords.
  int64_t last_off_tick = INT64_MIN;
};

// The whole result is gathered here before the song is touched. wave_set tells a chosen wave 0
// from a track that received no instrument and keeps the song's own.
struct TrackPlan {
  Lane lanes[TRACK_COUNT];
  uint8_t wave[TRACK_COUNT] = {};
  bool wave_set[TRACK_COUNT] = {};
  int freq[TRACK_COUNT] = {};
};

class Importer {
 public:
  Importer(const MidiFileContent& content, const MidiImportOptions& options,
           MidiImportReport& report)
      : content_(content), options_(options), report_(report) {}

  // The order matters: timing needs the onsets of all channels, and both planning steps need the
  // timing and the key offset. Melody and drums fill separate lanes, and Fill alone changes the
  // song.
  void Run(Song& song) {
    report_.from_kantiva = IsKantivaExport(content_);
    ImportStreams streams = CollectStreams(content_, report_.from_kantiva, report_);
    std::vector<int64_t> onsets;
    for (const ChannelStream& s : streams.channels) {
      for (const ImportedNote& n : s.notes) onsets.push_back(n.on);
    }
    timing_ =
        ChooseTiming(content_, report_.from_kantiva, onsets, options_.steps_per_beat, report_);
    note_of_key_0_ =
        options_.octave_as_written_before ? EARLIER_MIDI_NOTE_OF_KEY_0 : MIDI_NOTE_OF_KEY_0;
    PlanMelody(streams);
    PlanDrums(streams.channels[PERCUSSION_CHANNEL]);
    Fill(song);
  }

 private:
  // Channels are counted from 0 here and from 1 in the report.
  ImportPlace PlaceOf(const ImportedNote& n) const { return {n.on, n.channel + 1, n.note}; }

  // The note's step and length on the grid; false (counted) when it cannot be a record.
  bool OnGrid(const ImportedNote& n, PlacedNote& out) {
    int64_t x = timing_.StepOf(n.on);
    if (x < 0) {
      report_.Count(ImportLoss::BEFORE_START, PlaceOf(n));
      return false;
    }
    if (x > LAST_STEP) {
      report_.Count(ImportLoss::TRACK_FULL, PlaceOf(n));
      return false;
    }
    // Both ends go onto the grid and the length is their difference, so an end on step 14 after a
    // start on step 10 gives 4. A note whose ends share a step would get 0 and is raised to 1.
    int64_t length = std::max<int64_t>(timing_.StepOf(n.off) - x, 1);
    if (length > LONGEST_NOTE) {
      report_.Count(ImportLoss::TOO_LONG, PlaceOf(n));
      length = LONGEST_NOTE;
    }
    // The key is left at 0 for the caller to set, since melody and drums derive it differently.
    out = {int32_t(x), int(length), 0, n.volume, n.pan, PlaceOf(n)};
    return true;
  }

  // A recognised export carries the wave number itself as its program, with 0 for one out of
  // range. For other files program 33 belongs to family 33 / 8 = 4, which gives wave 10. A stream
  // without a program gets wave 0.
  uint8_t WaveOf(const ChannelStream& stream) const {
    if (stream.program < 0) return 0;
    if (report_.from_kantiva) return uint8_t(stream.program < WAVE_COUNT ? stream.program : 0);
    return WAVE_OF_GM_FAMILY[stream.program / GM_FAMILY_SIZE];
  }

  int FreqOf(const ChannelStream& stream) const {
    // A negative bend means none was given. Otherwise the distance from the bend centre is added
    // to 1000: 8292 gives 1100, while 0 would give -7192 and is raised to 1.
    return stream.bend < 0 ? FREQ_CENTRE : std::max(1, stream.bend - BEND_CENTRE + FREQ_CENTRE);
  }

  void PlanMelody(const ImportStreams& streams) {
    std::vector<int> channels;
    for (int ch = 0; ch < MIDI_CHANNELS; ++ch) {
      if (ch != PERCUSSION_CHANNEL && !streams.channels[ch].notes.empty()) channels.push_back(ch);
    }
    // The busiest channels choose first, so when tracks run out the streams with the fewest notes
    // go without. Equal counts keep channel order.
    std::stable_sort(channels.begin(), channels.end(), [&](int a, int b) {
      return streams.channels[a].notes.size() > streams.channels[b].notes.size();
    });
    // The primary track of each stream first, so that chords take only what no stream needs.
    int primary[MIDI_CHANNELS];
    std::fill(std::begin(primary), std::end(primary), -1);
    bool taken[MELODY_TRACK_COUNT] = {};
    int next_track = 0;
    for (int ch : channels) {
      // Notes of a recognised export return to the track with their channel's number. Other
      // channels take the lowest track that is neither taken nor reserved for such a channel.
      if (report_.from_kantiva && ch < MELODY_TRACK_COUNT) {
        primary[ch] = ch;
      } else {
        while (next_track < MELODY_TRACK_COUNT &&
               (taken[next_track] || KantivaChannelKeeps(streams, next_track)))
          ++next_track;
        if (next_track < MELODY_TRACK_COUNT) primary[ch] = next_track;
      }
      if (primary[ch] >= 0) taken[primary[ch]] = true;
    }
    for (int ch : channels) PlanStream(streams.channels[ch], primary[ch], taken);
    // An export sets up every melody track, the empty ones too.
    for (int t = 0; report_.from_kantiva && t < MELODY_TRACK_COUNT; ++t) {
      // The wave_set test protects an instrument already given to the track, such as that of a
      // chord which took it as a spare.
      if (!plan_.wave_set[t] && streams.channels[t].program >= 0)
        SetInstrument(t, streams.channels[t]);
    }
  }

  void SetInstrument(int track, const ChannelStream& stream) {
    plan_.wave[track] = WaveOf(stream);
    plan_.freq[track] = FreqOf(stream);
    plan_.wave_set[track] = true;
  }

  // In a Kantiva export a channel's own track stays free for it.
  bool KantivaChannelKeeps(const ImportStreams& streams, int track) const {
    return report_.from_kantiva && !streams.channels[track].notes.empty();
  }

  // Spreads one stream over its own track and any spares it claims. Each note tries a lane that is
  // free, then a new track, then a lane whose last note can be cut short, and is counted as lost
  // if all three fail. A claimed track stays with this stream, and later notes can reuse it.
  void PlanStream(const ChannelStream& stream, int primary, bool (&taken)[MELODY_TRACK_COUNT]) {
    if (primary < 0) {
      for (const ImportedNote& n : stream.notes)
        report_.Count(ImportLoss::NO_MELODY_TRACK, PlaceOf(n));
      return;
    }
    std::vector<int> lanes{primary};
    SetInstrument(primary, stream);
    // Onset order, the highest note of a chord first so that it keeps the stream's own track.
    std::vector<ImportedNote> notes = stream.notes;
    std::stable_sort(notes.begin(), notes.end(), [](const ImportedNote& a, const ImportedNote& b) {
      return a.on != b.on ? a.on < b.on : a.note > b.note;
    });
    for (const ImportedNote& n : notes) {
      int key = n.note - note_of_key_0_;
      // Checked before the grid, so a note dropped for its key is not counted for its timing as
      // well.
      if (key < 0 || key > HIGHEST_KEY) {
        report_.Count(ImportLoss::KEY_OUT_OF_RANGE, PlaceOf(n));
        continue;
      }
      PlacedNote placed;
      if (!OnGrid(n, placed)) continue;
      placed.key = key;
      Lane* lane = FreeLane(lanes, n, placed.x);
      if (!lane) {
        // For a chord of 67, 64 and 60 on one step, 67 takes the stream's own track if that is
        // free and the others claim a spare each. With no spare left they are lost, because a note
        // on the same step cannot be trimmed.
        int spare = SpareTrack(taken);
        if (spare >= 0) {
          taken[spare] = true;
          lanes.push_back(spare);
          SetInstrument(spare, stream);
          lane = &plan_.lanes[spare];
        }
      }
      // The loss is counted inside this call, but the shortening itself is done by Append.
      if (!lane) lane = TrimmableLane(lanes, placed.x);
      if (!lane) {
        report_.Count(ImportLoss::CHORD_NO_SPARE_TRACK, PlaceOf(n));
        continue;
      }
      Append(*lane, placed, n.off);
    }
  }

  // A lane whose last note has ended in the file before n starts and lies on an earlier step.
  Lane* FreeLane(const std::vector<int>& lanes, const ImportedNote& n, int32_t x) {
    for (int track : lanes) {
      Lane& lane = plan_.lanes[track];
      // The step test is needed as well as the tick test: two notes apart in the file can round to
      // the same step, and a lane must hold at most one note per step.
      if (lane.notes.empty() || (lane.last_off_tick <= n.on && lane.notes.back().x < x))
        return &lane;
    }
    return nullptr;
  }

  // With no track left, the lane whose last note can end where this one starts.
  Lane* TrimmableLane(const std::vector<int>& lanes, int32_t x) {
    for (int track : lanes) {
      Lane& lane = plan_.lanes[track];
      // back() needs a note to be there, and it is: FreeLane would already have returned an empty
      // lane. The loss is charged to the earlier note, the one that gets shorter.
      if (lane.notes.back().x < x) {
        report_.Count(ImportLoss::CHORD_TRIMMED, lane.notes.back().place);
        return &lane;
      }
    }
    return nullptr;
  }

  static int SpareTrack(const bool (&taken)[MELODY_TRACK_COUNT]) {
    for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
      if (!taken[t]) return t;
    }
    return -1;
  }

  // A note that still reaches this one's step on the grid ends there: the
  // grid's rounding, or a trimmed chord.
  static void Append(Lane& lane, const PlacedNote& placed, int64_t off_tick) {
    if (!lane.notes.empty()) {
      PlacedNote& last = lane.notes.back();
      // With the last note at step 10 for 6 steps and the new one at step 13, the last is cut to
      // 3. Callers pass only lanes whose last note lies on an earlier step, so the length stays at
      // least 1.
      last.length = std::min<int64_t>(last.length, int64_t(placed.x) - last.x);
    }
    lane.notes.push_back(placed);
    lane.last_off_tick = off_tick;
  }

  // One drum sound per drum track, the busiest eight.
  void PlanDrums(const ChannelStream& percussion) {
    // Hits are collected before tracks are given out, because the count of every sound must be
    // known to find the busiest.
    std::vector<std::pair<PlacedNote, int>> hits;  // the hit and its drum sound
    int per_drum[DRUM_COUNT] = {};
    for (const ImportedNote& n : percussion.notes) {
      DrumHit drum;
      if (!DrumOfPercussionKey(n.note, drum)) {
        report_.Count(ImportLoss::NO_DRUM_SOUND, PlaceOf(n));
        continue;
      }
      PlacedNote placed;
      if (!OnGrid(n, placed)) continue;
      placed.length = 1;
      placed.key = drum.key;
      hits.push_back({placed, drum.drum});
      ++per_drum[drum.drum];
    }
    std::vector<int> drums;
    for (int d = 0; d < DRUM_COUNT; ++d) {
      if (per_drum[d] > 0) drums.push_back(d);
    }
    // Sounds with equal counts keep their numeric order, so the choice of tracks is the same on
    // each import.
    std::stable_sort(drums.begin(), drums.end(),
                     [&](int a, int b) { return per_drum[a] > per_drum[b]; });
    int track_of_drum[DRUM_COUNT];
    // -1 marks a sound that gets no track; its hits are counted as lost below.
    std::fill(std::begin(track_of_drum), std::end(track_of_drum), -1);
    for (size_t i = 0; i < drums.size() && i < DRUM_TRACK_COUNT; ++i) {
      int track = MELODY_TRACK_COUNT + int(i);
      track_of_drum[drums[i]] = track;
      plan_.wave[track] = uint8_t(drums[i]);
      plan_.wave_set[track] = true;
    }
    // Sorting by step lets the check for a doubled hit look at the lane's last note alone. Being
    // stable, it keeps the first of several hits of one sound on a step.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
    for (const auto& [hit, drum] : hits) {
      int track = track_of_drum[drum];
      if (track < 0) {
        report_.Count(ImportLoss::NO_DRUM_TRACK, hit.place);
        continue;
      }
      Lane& lane = plan_.lanes[track];
      if (!lane.notes.empty() && lane.notes.back().x == hit.x) {
        report_.Count(ImportLoss::DRUM_SAME_STEP, hit.place);
        continue;
      }
      lane.notes.push_back(hit);
    }
  }

  // Writes the plan into the song: timing, instruments, each track's linked list and the loop
  // range. The listeners are told last, once the song is complete.
  void Fill(Song& song) {
    SongInfo& info = song.info;
    info.wait = uint16_t(timing_.wait);
    info.beats_per_measure = uint8_t(timing_.beats_per_measure);
    info.steps_per_beat = uint8_t(timing_.steps_per_beat);
    int64_t end = 0;
    for (int t = 0; t < TRACK_COUNT; ++t) {
      TrackInfo& track = info.tracks[t];
      if (plan_.wave_set[t]) track.wave = plan_.wave[t];
      if (t < MELODY_TRACK_COUNT && plan_.wave_set[t])
        track.freq = uint16_t(std::min(plan_.freq[t], 0xFFFF));
      const std::vector<PlacedNote>& notes = plan_.lanes[t].notes;
      // The pool is indexed up to this count, so it must hold notes_per_track records. Notes
      // beyond that are counted, and they are the latest ones because lanes are in step order.
      size_t kept = std::min(notes.size(), size_t(info.notes_per_track));
      for (size_t i = kept; i < notes.size(); ++i)
        report_.Count(ImportLoss::TRACK_FULL, notes[i].place);
      Note* prev = nullptr;
      for (size_t i = 0; i < kept; ++i) {
        const PlacedNote& p = notes[i];
        Note& r = track.pool[i];
        r = Note{prev,
                 nullptr,
                 p.x,
                 uint8_t(p.length),
                 uint8_t(p.key),
                 uint8_t(p.volume),
                 uint8_t(p.pan == NO_PAN ? NO_CHANGE : p.pan)};
        // The link forward can be set only now that the next record exists; the last record keeps
        // its null.
        if (prev) prev->next = &r;
        prev = &r;
        // The latest end over all tracks, which need not belong to the last note written.
        end = std::max<int64_t>(end, int64_t(p.x) + p.length);
      }
      // A track without notes gets a null list, so notes it had before do not remain in the song.
      track.first = kept ? &track.pool[0] : nullptr;
      report_.notes_imported += int(kept);
      if (kept) ++(t < MELODY_TRACK_COUNT ? report_.melody_tracks : report_.drum_tracks);
    }
    // The loop is the whole song, in whole measures.
    int64_t measure = int64_t(timing_.beats_per_measure) * timing_.steps_per_beat;
    info.loop_start = 0;
    // Rounds up to whole measures and allows at least one. With 16 steps a measure, an end at 33
    // gives (33 + 15) / 16 = 3 measures, or 48 steps, and an empty import gives 16. The cap keeps
    // the result within an int32_t.
    info.loop_end = int32_t(std::min<int64_t>(
        std::max<int64_t>((end + measure - 1) / measure, 1) * measure, INT32_MAX));
    report_.beats_per_measure = timing_.beats_per_measure;
    report_.steps_per_beat = timing_.steps_per_beat;
    report_.wait = timing_.wait;
    SongHost& host = song.Host();
    host.VoicesChanged(song);
    host.PositionsReset(song);
    host.GridChanged(song);
  }

  const MidiFileContent& content_;
  const MidiImportOptions& options_;
  MidiImportReport& report_;
  ImportTiming timing_;
  int note_of_key_0_ = MIDI_NOTE_OF_KEY_0;
  TrackPlan plan_;
};

}  // namespace

MidiImportReport ImportMidiContent(Song& song, const MidiFileContent& content,
                                   const MidiImportOptions& options) {
  MidiImportReport report;
  // The importer holds references to its arguments and lives for this one run, so no plan carries
  // over to another import.
  Importer(content, options, report).Run(song);
  return report;
}

FileResult ReadMidiForImport(const char* path, MidiFileContent& content) {
  MidiReadResult read = ReadMidiFile(path);
  // Tested before ok(), because a file that could not be read has an error text too and would
  // otherwise be reported as corrupt.
  if (read.read_error != 0) {
    return FileResult::Failed(FileOperation::IMPORT_MIDI, FileFailure::CANNOT_READ, path,
                              TEXT_CANNOT_ACCESS_FILE, read.error);
  }
  if (!read.ok()) {
    return FileResult::Failed(FileOperation::IMPORT_MIDI, FileFailure::CORRUPT, path,
                              TEXT_FILE_CORRUPT, read.error);
  }
  // Reached only on success, so after a failure the caller's content is as it was.
  content = std::move(read.content);
  return FileResult::Done(FileOperation::IMPORT_MIDI, path);
}

FileResult ImportMidi(Song& song, const char* path, const MidiImportOptions& options,
                      MidiImportReport& report) {
  MidiFileContent content;
  FileResult result = ReadMidiForImport(path, content);
  // The file is read in full before the song is handed over, so a failed read leaves both song and
  // report unchanged.
  if (result) report = ImportMidiContent(song, content, options);
  return result;
}
