#include "files/midi_import_timing.h"

#include <algorithm>
#include <string_view>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "files/midi_export.h"

namespace {

constexpr int LARGEST_CHOSEN_STEPS_PER_BEAT = 8;
constexpr int ONSET_TOLERANCE = 8;  // an onset may miss the grid by an eighth of a step
constexpr int DEFAULT_BEATS_PER_MEASURE = 4;
constexpr uint32_t DEFAULT_TEMPO = 500000;  // 120 quarter notes a minute
constexpr int QUARTER_POWER = 2;
constexpr int MAX_BEATS_PER_MEASURE = 127;
constexpr int LONGEST_WAIT = 65535;
constexpr int64_t MICROSECONDS_PER_MS = 1000;

bool FitsGrid(const std::vector<int64_t>& onsets, int64_t origin, int64_t beat_ticks,
              int steps_per_beat) {
  for (int64_t onset : onsets) {
    int64_t phase = ((onset - origin) * steps_per_beat) % beat_ticks;
    if (phase < 0) phase += beat_ticks;
    if (std::min(phase, beat_ticks - phase) * ONSET_TOLERANCE > beat_ticks) return false;
  }
  return true;
}

int ChosenStepsPerBeat(const std::vector<int64_t>& onsets, int64_t origin, int64_t beat_ticks) {
  for (int n = 1; n < LARGEST_CHOSEN_STEPS_PER_BEAT; ++n) {
    if (FitsGrid(onsets, origin, beat_ticks, n)) return n;
  }
  return LARGEST_CHOSEN_STEPS_PER_BEAT;
}

// The tempo in force at the first step: for a Kantiva export the real tempo
// it sets before the end of its lead-in measure, else the first in the file.
size_t TempoInForce(const std::vector<MidiTempo>& tempos, int64_t origin) {
  size_t chosen = 0;
  for (size_t i = 0; i < tempos.size(); ++i) {
    if (tempos[i].tick <= std::max<int64_t>(origin, tempos[0].tick)) chosen = i;
  }
  return chosen;
}

}  // namespace

int64_t ImportTiming::StepOf(int64_t tick) const {
  // Rounded to the nearest step, halves upwards, before the origin as well.
  int64_t twice = 2 * (tick - origin) * steps_per_beat + beat_ticks;
  int64_t divisor = 2 * beat_ticks;
  return twice >= 0 ? twice / divisor : -((-twice + divisor - 1) / divisor);
}

bool IsKantivaExport(const MidiFileContent& content) {
  std::string_view signature = CatalogueText(TEXT_CREATED_WITH);
  bool signed_text = false, named_track = false;
  for (const MidiText& t : content.texts) {
    std::string_view text = t.text;
    if (t.type == MIDI_META_TEXT && t.track == 0 && text.substr(0, signature.size()) == signature) {
      signed_text = true;
    }
    if (t.type == MIDI_META_TRACK_NAME && (text == "DRUMS" || text.starts_with("TRACK_")))
      named_track = true;
  }
  return signed_text && named_track;
}

ImportTiming ChooseTiming(const MidiFileContent& content, bool from_kantiva,
                          const std::vector<int64_t>& onsets, int forced_steps_per_beat,
                          MidiImportReport& report) {
  ImportTiming timing;
  timing.beat_ticks = content.division;
  if (!content.meters.empty()) {
    const MidiMeter& meter = content.meters.front();
    if (meter.numerator > 0)
      timing.beats_per_measure = std::min<int>(meter.numerator, MAX_BEATS_PER_MEASURE);
    // A beat is the time signature's note value where it is a whole number of ticks.
    int64_t whole_ticks = int64_t(content.division) << QUARTER_POWER;
    if (meter.denominator_power < 16 &&
        whole_ticks % (int64_t(1) << meter.denominator_power) == 0) {
      timing.beat_ticks = whole_ticks >> meter.denominator_power;
    }
  } else {
    timing.beats_per_measure = DEFAULT_BEATS_PER_MEASURE;
  }
  const bool export_grid = from_kantiva && content.division % MIDI_TICKS_PER_STEP == 0 &&
                           content.division / MIDI_TICKS_PER_STEP <= MAX_BEATS_PER_MEASURE;
  if (forced_steps_per_beat > 0) {
    timing.steps_per_beat = forced_steps_per_beat;
  } else if (export_grid) {
    timing.steps_per_beat = content.division / MIDI_TICKS_PER_STEP;
  }
  if (export_grid) {
    timing.beat_ticks = content.division;
    timing.origin = int64_t(timing.beats_per_measure) * content.division;
  }
  if (forced_steps_per_beat <= 0 && !export_grid) {
    timing.steps_per_beat = ChosenStepsPerBeat(onsets, timing.origin, timing.beat_ticks);
  }

  std::vector<MidiTempo> tempos = content.tempos;
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const MidiTempo& a, const MidiTempo& b) { return a.tick < b.tick; });
  uint32_t tempo = DEFAULT_TEMPO;
  if (!tempos.empty()) {
    size_t chosen = TempoInForce(tempos, timing.origin);
    tempo = tempos[chosen].microseconds_per_quarter;
    uint32_t in_force = tempo;
    for (size_t i = chosen + 1; i < tempos.size(); ++i) {
      if (tempos[i].microseconds_per_quarter == in_force) continue;
      in_force = tempos[i].microseconds_per_quarter;
      report.Count(ImportLoss::TEMPO_CHANGE, {tempos[i].tick, 0, int(in_force)});
    }
  }
  // Microseconds per beat over the steps of a beat; a Kantiva export's tempo
  // is wait x steps_per_beat x 1000, so its wait comes back exactly.
  int64_t beat_microseconds = int64_t(tempo) * timing.beat_ticks / content.division;
  int64_t step_divisor = int64_t(timing.steps_per_beat) * MICROSECONDS_PER_MS;
  int64_t wait = (beat_microseconds + step_divisor / 2) / step_divisor;
  timing.wait = int(std::clamp<int64_t>(wait, 1, LONGEST_WAIT));
  return timing;
}
