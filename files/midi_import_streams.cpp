/*
 * Turns the file's channel events into notes with an onset, an end, a volume and a pan, kept apart
 * by channel. CollectStreams sorts the events by tick and passes over them once, with a
 * ChannelState per channel that controllers change and note-ons read. A closing pass then ends the
 * notes still sounding.
 */
#include "files/midi_import_streams.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

namespace {

constexpr int NOTE_OFF = 0x80;
constexpr int NOTE_ON = 0x90;
constexpr int CONTROLLER = 0xB0;
constexpr int PROGRAM = 0xC0;
constexpr int PITCH_BEND = 0xE0;
constexpr int CC_VOLUME = 7;
constexpr int CC_PAN = 10;
constexpr int CC_EXPRESSION = 11;
constexpr int CC_RESET_ALL = 121;
// The levels the export sets up, at which a velocity becomes volume x 2.
constexpr int DEFAULT_CHANNEL_VOLUME = 100;
constexpr int DEFAULT_EXPRESSION = 127;
constexpr int BEND_CENTRE = 8192;
constexpr int HIGHEST_VOLUME = 254;
constexpr int HIGHEST_PAN = 12;
constexpr int CENTRE_PAN = 6;

// The division truncates towards zero: pan 0 gives 1, pan 3 gives 64 - 31 = 33, pan 6 gives 64 and
// pan 12 gives 127.
int ExportedPan(int pan) { return 64 + (63 * (pan - CENTRE_PAN)) / 6; }

struct ChannelState {
  int volume = DEFAULT_CHANNEL_VOLUME;
  int expression = DEFAULT_EXPRESSION;
  int pan = NO_PAN;
  bool bent = false;
  std::map<int, std::deque<size_t>> sounding;  // note -> indexes of its sounding notes
};

// Velocity 100 at the default levels gives 200. With velocity, volume and expression all 127 the
// result is 322, cut to 254.
int ScaledVolume(int velocity, const ChannelState& state) {
  int64_t volume = int64_t(velocity) * 2 * state.volume * state.expression /
                   (DEFAULT_CHANNEL_VOLUME * DEFAULT_EXPRESSION);
  return int(std::min<int64_t>(volume, HIGHEST_VOLUME));
}

}  // namespace

// Only a strictly smaller distance replaces the best, so a tie goes to the lower pan: 59 lies 5
// from both 54 (pan 5) and 64 (pan 6) and gives 5.
int PanOfController(int value) {
  int best = 0;
  for (int pan = 1; pan <= HIGHEST_PAN; ++pan) {
    if (std::abs(ExportedPan(pan) - value) < std::abs(ExportedPan(best) - value)) best = pan;
  }
  return best;
}

ImportStreams CollectStreams(const MidiFileContent& content, bool first_bend_kept,
                             MidiImportReport& report) {
  // Channel state runs across the chunks of a format 1 file, in time order.
  std::vector<MidiChannelEvent> events = content.events;
  // The sort must be stable: a controller placed before a note-on of the same tick has to take
  // effect first.
  std::stable_sort(
      events.begin(), events.end(),
      [](const MidiChannelEvent& a, const MidiChannelEvent& b) { return a.tick < b.tick; });
  ImportStreams streams;
  ChannelState states[MIDI_CHANNELS];
  int64_t last_tick = events.empty() ? 0 : events.back().tick;
  for (const MidiChannelEvent& e : events) {
    const int ch = e.Channel();
    ChannelState& state = states[ch];
    ChannelStream& stream = streams.channels[ch];
    const int kind = e.Kind();
    if (kind == NOTE_ON && e.data2 > 0) {
      // Taken before the push_back, this is the index of the note about to be added; it stays
      // valid when the vector grows, as a pointer would not. The -1 stored as its end marks it as
      // open for the closing pass.
      state.sounding[e.data1].push_back(stream.notes.size());
      stream.notes.push_back({e.tick, -1, e.data1, ScaledVolume(e.data2, state), state.pan, ch});
    } else if (kind == NOTE_OFF || kind == NOTE_ON) {
      // A note-on of velocity 0 arrives here as a note-off. One that finds no sounding note is
      // passed over without a count.
      auto found = state.sounding.find(e.data1);
      if (found == state.sounding.end() || found->second.empty()) continue;
      stream.notes[found->second.front()].off = e.tick;
      found->second.pop_front();
    } else if (kind == CONTROLLER) {
      if (e.data1 == CC_VOLUME) state.volume = e.data2;
      if (e.data1 == CC_EXPRESSION) state.expression = e.data2;
      if (e.data1 == CC_PAN) state.pan = PanOfController(e.data2);
      if (e.data1 == CC_RESET_ALL) state.expression = DEFAULT_EXPRESSION;
    } else if (kind == PROGRAM) {
      if (stream.program < 0) {
        stream.program = e.data1;
      } else if (e.data1 != stream.program) {
        report.Count(ImportLoss::PROGRAM_CHANGE, {e.tick, ch + 1, e.data1});
      }
    } else if (kind == PITCH_BEND) {
      const int bend = e.data1 | (e.data2 << 7);
      // Any bend sets `bent`, a centred one too, so from a channel's second bend on even a return
      // to the centre is counted.
      if (first_bend_kept && !state.bent) {
        stream.bend = bend;
      } else if (bend != BEND_CENTRE || state.bent) {
        report.Count(ImportLoss::PITCH_BEND, {e.tick, ch + 1, bend});
      }
      state.bent = true;
    }
  }
  for (ChannelStream& stream : streams.channels) {
    for (ImportedNote& note : stream.notes) {
      if (note.off >= 0) continue;
      note.off = last_tick;
      // A drum hit lasts one step whatever its note-off says.
      if (note.channel == PERCUSSION_CHANNEL) continue;
      report.Count(ImportLoss::NEVER_ENDED, {note.on, note.channel + 1, note.note});
    }
  }
  return streams;
}
