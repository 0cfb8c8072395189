/*
 * Fills the Song Properties fields from the program's song, converts between wait and BPM, and
 * writes the fields back on OK. The constructor, SetPrecise and Ok each fetch a fresh SongInfo, so
 * no copy of the song is kept between actions. The loop unit lives outside the dialog, in
 * TheDialogMemory(): SetPrecise stores it, ShowLoop and Ok read it. ReadGrid settles the grid for
 * both converters and for Ok, which changes only a work copy until its last check has passed.
 */
#include "dialogs/song_properties.h"

#include <cstring>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "dialogs/config_fields.h"
#include "edit/edit_guard.h"
#include "sound/voices.h"

namespace {

// Indexed by grid list entry, so the order must match the catalogue's list of texts. Entry 0 is
// the custom setting, and its zeros are not used as a grid.
constexpr GridPair GRID_PRESETS[GRID_PRESET_COUNT] = {
    {0, 0}, {4, 4}, {4, 3}, {3, 4}, {3, 3}, {4, 6}, {3, 6}, {4, 2}, {4, 8}, {4, 12}, {5, 4},
};

constexpr int MAX_WAIT = 2000;
constexpr int MAX_GRID_VALUE = 127;
constexpr int LOWEST_USUAL_FREQ = 100;
constexpr int HIGHEST_USUAL_FREQ = 1900;
constexpr int MS_PER_MINUTE = 60000;

// Texts and captions of the dialog's messages.

// A damaged file can hold a zero wait or grid; the fields then show 0 rather
// than divide by it.
std::string Quotient(int dividend, int divisor) {
  return std::to_string(divisor > 0 ? dividend / divisor : 0);
}

int Typed(const std::string& field) { return LeadingNumber(field, CONFIG_FIELD_CHARS); }

int StepsPerMeasureOf(const SongInfo& info) {
  return int{info.beats_per_measure} * info.steps_per_beat;
}

}  // namespace

const std::vector<std::string>& GridPresetTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    // The entries are packed one after another, each ended by a zero byte, and an empty entry ends
    // the list. The + 1 steps over the terminator.
    for (const char* entry = CatalogueText(TEXT_GRID_LIST); *entry; entry += std::strlen(entry) + 1)
      out.emplace_back(entry);
    return out;
  }();
  return texts;
}

GridPair GridPresetPair(int entry) {
  if (entry <= GRID_CUSTOM_ENTRY || entry >= GRID_PRESET_COUNT) return {};
  return GRID_PRESETS[entry];
}

SongPropertiesDialog::SongPropertiesDialog() {
  SongInfo info;
  TheSong().GetInfo(info);
  fields.wait = std::to_string(info.wait);
  fields.bpm = Quotient(MS_PER_MINUTE, int{info.steps_per_beat} * info.wait);
  fields.grid_entry = GRID_CUSTOM_ENTRY;
  for (int entry = 1; entry < GRID_PRESET_COUNT; ++entry) {
    if (GRID_PRESETS[entry].beats == info.beats_per_measure &&
        GRID_PRESETS[entry].steps == info.steps_per_beat) {
      fields.grid_entry = entry;
      break;
    }
  }
  fields.custom_enabled = fields.grid_entry == GRID_CUSTOM_ENTRY;
  fields.custom_beats = std::to_string(info.beats_per_measure);
  fields.custom_steps = std::to_string(info.steps_per_beat);
  fields.precise = TheDialogMemory().loop_precise;
  ShowLoop(info);
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    fields.freq[t] = std::to_string(info.tracks[t].freq);
    fields.pipi[t] = info.tracks[t].pipi != 0;
  }
}

void SongPropertiesDialog::ShowLoop(const SongInfo& info) {
  // In measures unless precise: with 4 beats of 4 steps a loop start of 70 is shown as 4, as the
  // division drops the remainder.
  const int unit = TheDialogMemory().loop_precise ? 1 : StepsPerMeasureOf(info);
  fields.loop_start = Quotient(info.loop_start, unit);
  fields.loop_end = Quotient(info.loop_end, unit);
}

void SongPropertiesDialog::SelectGrid(int entry) {
  fields.grid_entry = entry;
  fields.custom_enabled = entry == GRID_CUSTOM_ENTRY;
}

bool SongPropertiesDialog::ReadGrid(GridPair& grid) const {
  // An entry of -1 (nothing chosen) fails this test and falls to the custom fields, just as the
  // custom entry does.
  if (fields.grid_entry > GRID_CUSTOM_ENTRY && fields.grid_entry < GRID_PRESET_COUNT) {
    grid = GRID_PRESETS[fields.grid_entry];
    return true;
  }
  grid.beats = LeadingNumber(fields.custom_beats, CUSTOM_GRID_CHARS);
  if (grid.beats < 1 || grid.beats > MAX_GRID_VALUE) {
    ShowMessage(nullptr, TEXT_BAD_BEATS, CAPTION_BAD_BEATS);
    return false;
  }
  grid.steps = LeadingNumber(fields.custom_steps, CUSTOM_GRID_CHARS);
  if (grid.steps < 1 || grid.steps > MAX_GRID_VALUE) {
    ShowMessage(nullptr, TEXT_BAD_STEPS, CAPTION_BAD_STEPS);
    return false;
  }
  return true;
}

void SongPropertiesDialog::BpmToWait() {
  const int bpm = Typed(fields.bpm);
  if (bpm < 1) return;
  GridPair grid;
  if (!ReadGrid(grid)) return;
  // Both divisions drop the remainder: 130 BPM at 4 steps gives 461, then 115. The steps cannot be
  // zero here, since ReadGrid refuses custom values below 1 and the presets it returns hold none.
  fields.wait = std::to_string(MS_PER_MINUTE / bpm / grid.steps);
}

void SongPropertiesDialog::WaitToBpm() {
  const int wait = Typed(fields.wait);
  if (wait < 1) return;
  GridPair grid;
  if (!ReadGrid(grid)) return;
  fields.bpm = std::to_string(MS_PER_MINUTE / (grid.steps * wait));
}

void SongPropertiesDialog::SetPrecise(bool precise) {
  fields.precise = precise;
  if (precise == TheDialogMemory().loop_precise) return;
  TheDialogMemory().loop_precise = precise;
  SongInfo info;
  TheSong().GetInfo(info);
  ShowLoop(info);
}

bool SongPropertiesDialog::Ok() {
  Song& song = TheSong();
  SongInfo work;
  song.GetInfo(work);
  const EditGuard guard;
  if (guard.Refused()) return false;
  const int wait = Typed(fields.wait);
  if (wait < 1 || wait > MAX_WAIT) {
    ShowMessage(nullptr, TEXT_WAIT_RANGE, CAPTION_WAIT_RANGE);
    return false;
  }
  work.wait = static_cast<uint16_t>(wait);
  GridPair grid;
  if (!ReadGrid(grid)) return false;
  work.beats_per_measure = static_cast<uint8_t>(grid.beats);
  work.steps_per_beat = static_cast<uint8_t>(grid.steps);
  // The unit comes from the dialog memory, not from fields.precise, so a ticked box counts only
  // after SetPrecise. Measures are counted in the grid being set now, not in the song's old one.
  const int32_t unit = TheDialogMemory().loop_precise ? 1 : grid.beats * grid.steps;
  // The 16-bit cast bounds the product: 65535 * 127 * 127 is about 1.06 billion, which int32_t
  // holds.
  const int32_t start = static_cast<uint16_t>(Typed(fields.loop_start)) * unit;
  const int32_t end = static_cast<uint16_t>(Typed(fields.loop_end)) * unit;
  if (end <= start) {
    ShowMessage(nullptr, TEXT_BAD_LOOP, CAPTION_BAD_LOOP);
    return false;
  }
  work.loop_start = start;
  work.loop_end = end;
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    const uint16_t freq = static_cast<uint16_t>(Typed(fields.freq[t]));
    // Only a notice: the value is stored all the same, and each track outside 100..1900 shows its
    // own.
    if (freq < LOWEST_USUAL_FREQ || freq > HIGHEST_USUAL_FREQ)
      ShowMessage(nullptr, TEXT_FREQ_NOTICE, CAPTION_FREQ_NOTICE);
    work.tracks[t].freq = freq;
    work.tracks[t].pipi = fields.pipi[t] ? 1 : 0;
  }
  // The song's host shows the new wait in the track bar and moves the view to
  // the new grid.
  song.SetInfo(work, SET_WAIT | SET_GRID | SET_LOOP | SET_FREQ | SET_PIPI);
  // A changed "Pi" sounds at once.
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t)
    SetWaveform(t, song.info.tracks[t].wave, song.info.tracks[t].pipi);
  return true;
}
