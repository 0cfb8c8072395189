/*
 * Lets the user try instruments on the real voices while the song itself stays unchanged until
 * Save. A pick changes the voice, plays a preview and is then noted in work_; Cancel and Reset
 * load work_ from the song again and rebuild the voices from it. Frequencies and "Pi" boxes wait
 * in freq and pipi and enter work_ only in Save. The preview key and the list layout are kept
 * outside the object, in TheDialogMemory().
 */
#include "dialogs/instruments.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "dialogs/config_fields.h"
#include "edit/edit_guard.h"
#include "sound/song_voices.h"
#include "sound/voices.h"

namespace {

// Melody height, drum top, drum height. In each row the drum lists start 62 below the end of the
// melody lists and the two heights add up to 524, so a changed row should keep both sums.
constexpr ListLayout LIST_LAYOUTS[LIST_LAYOUT_COUNT] = {
    {240, 302, 284},
    {484, 546, 40},
    {40, 102, 484},
};

// A list scrolls so that its choice shows with this many entries above it.
constexpr int ENTRIES_ABOVE_CHOICE = 9;
constexpr int NO_CHOICE = -1;
constexpr int LOWEST_USUAL_FREQ = 100;
// The first value that counts as too high: 1999 is still usual, 2000 is not.
constexpr int FIRST_UNUSUAL_HIGH_FREQ = 2000;
constexpr int MAX_FREQ = 65535;

bool IsMelody(int track) { return track >= 0 && track < MELODY_TRACK_COUNT; }

std::vector<std::string> CatalogueList(int id) {
  std::vector<std::string> out;
  // The text is a run of strings, each ended by a zero byte, with an empty string closing the
  // list. Adding 1 to the length steps over the zero byte; an empty entry in the middle would end
  // the list early.
  for (const char* entry = CatalogueText(id); *entry; entry += std::strlen(entry) + 1)
    out.emplace_back(entry);
  return out;
}

// Returns a reference into static lists, or to a static empty string for a track without a label,
// so it stays valid for the caller.
const std::string& Label(int id, int track) {
  static const std::vector<std::string> plain = CatalogueList(TEXT_PLAIN_TRACK_LABELS);
  static const std::vector<std::string> bracketed = CatalogueList(TEXT_BRACKETED_TRACK_LABELS);
  static const std::string none;
  const std::vector<std::string>& labels = id == TEXT_PLAIN_TRACK_LABELS ? plain : bracketed;
  return track >= 0 && size_t(track) < labels.size() ? labels[track] : none;
}

// List index -> drum number, in the byte order of the names.
const std::array<int, DRUM_COUNT>& DrumListOrder() {
  static const std::array<int, DRUM_COUNT> order = [] {
    std::array<int, DRUM_COUNT> out;
    for (int d = 0; d < DRUM_COUNT; ++d) out[d] = d;
    // Sorts the drum numbers by their names, not the names themselves: if drum 0 were "Snare" and
    // drum 1 "Bass", the order would be {1, 0}.
    std::sort(out.begin(), out.end(),
              [](int a, int b) { return std::strcmp(DRUM_NAMES[a], DRUM_NAMES[b]) < 0; });
    return out;
  }();
  return order;
}

// The catalogue text serves as the printf format, so it must take exactly one int. An entry longer
// than 31 characters is cut.
std::string WaveEntry(int text_id, int wave) {
  char entry[32];
  std::snprintf(entry, sizeof entry, CatalogueText(text_id), wave);
  return entry;
}

}  // namespace

ListLayout InstrumentListLayout(int mode) {
  return LIST_LAYOUTS[std::clamp(mode, 0, LIST_LAYOUT_COUNT - 1)];
}

int DrumOfListIndex(int index) {
  return index >= 0 && index < DRUM_COUNT ? DrumListOrder()[index] : NO_CHOICE;
}

// The inverse of DrumOfListIndex, found by searching the same order, so the two cannot disagree.
int ListIndexOfDrum(int drum) {
  const auto& order = DrumListOrder();
  auto found = std::find(order.begin(), order.end(), drum);
  return found == order.end() ? NO_CHOICE : int(found - order.begin());
}

std::string PreviewKeyName(int key) {
  static const char* const names[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};
  // In C++ the remainder of a negative number is negative, so 12 is added before the second
  // remainder: key -1 gives 11, "B", and key 13 gives 1, "C#".
  return names[((key % 12) + 12) % 12];
}

InstrumentsDialog::InstrumentsDialog() { Fill(); }

void InstrumentsDialog::Fill() {
  TheSong().GetInfo(work_);
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    freq[t] = std::to_string(work_.tracks[t].freq);
    pipi[t] = work_.tracks[t].pipi != 0;
    entries_[t].clear();
    // The mark is set here from the song's waveform and stays on that entry while the user picks
    // others, until the next Fill.
    for (int w = 0; w < WAVE_COUNT; ++w)
      entries_[t].push_back(
          WaveEntry(w == work_.tracks[t].wave ? TEXT_SONG_WAVE_ENTRY : TEXT_WAVE_ENTRY, w));
  }
  std::vector<std::string> drum_names;
  for (int index = 0; index < DRUM_COUNT; ++index)
    drum_names.emplace_back(DRUM_NAMES[DrumOfListIndex(index)]);
  for (int t = MELODY_TRACK_COUNT; t < TRACK_COUNT; ++t) entries_[t] = drum_names;
  chosen_track_ = 0;
}

int InstrumentsDialog::ListChoice(int track) const {
  if (track < 0 || track >= TRACK_COUNT) return NO_CHOICE;
  const int wave = work_.tracks[track].wave;
  // A stored waveform number past the table gives no choice rather than a row the list does not
  // have.
  if (IsMelody(track)) return wave < WAVE_COUNT ? wave : NO_CHOICE;
  return ListIndexOfDrum(wave);
}

int InstrumentsDialog::ListTop(int track) const {
  // Choice 25 puts entry 16 at the top. A choice below 9, or none at all (-1), leaves the list at
  // its start.
  return std::max(0, ListChoice(track) - ENTRIES_ABOVE_CHOICE);
}

int InstrumentsDialog::ChartChoice() const {
  return IsMelody(chosen_track_) ? ListChoice(chosen_track_) : NO_CHOICE;
}

std::string InstrumentsDialog::TrackLabel(int track) const {
  return Label(track == chosen_track_ ? TEXT_BRACKETED_TRACK_LABELS : TEXT_PLAIN_TRACK_LABELS,
               track);
}

void InstrumentsDialog::SelectMelody(int track, int wave) {
  if (!IsMelody(track) || wave < 0 || wave >= WAVE_COUNT) return;
  Choose(track);
  // The voice is rebuilt before anything stops: the choice before sounds on
  // meanwhile and ends at the end of its cycle as the new one starts, so a
  // walk through the list with the arrow keys has no gap and no click.
  SetWaveform(track, wave, work_.tracks[track].pipi);
  StopAllSounds();
  // Previews sound unadjusted, whatever the track's frequency field says.
  PreviewNote(TheDialogMemory().preview_key, track, 1000, PREVIEW_MS);
  work_.tracks[track].wave = static_cast<uint8_t>(wave);
}

void InstrumentsDialog::SelectDrum(int track, int list_index) {
  const int drum = DrumOfListIndex(list_index);
  if (track < MELODY_TRACK_COUNT || track >= TRACK_COUNT || drum < 0) return;
  Choose(track);
  StopAllSounds();
  // Drum slots count from 0, so the first track after the melody tracks loads slot 0.
  LoadDrum(DRUM_NAMES[drum], track - MELODY_TRACK_COUNT);
  PreviewNote(TheDialogMemory().preview_key, track, 1000, PREVIEW_MS);
  work_.tracks[track].wave = static_cast<uint8_t>(drum);
}

void InstrumentsDialog::FocusList(int track) {
  if (track >= 0 && track < TRACK_COUNT) Choose(track);
}

void InstrumentsDialog::MovePreviewKey(int key) {
  TheDialogMemory().preview_key = std::clamp(key, 0, PREVIEW_KEY_LAST);
  key_name = PreviewKeyName(TheDialogMemory().preview_key);
}

bool InstrumentsDialog::PressChart(int wave) {
  if (!IsMelody(chosen_track_) || wave < 0 || wave >= WAVE_COUNT) return false;
  SetWaveform(chosen_track_, wave, work_.tracks[chosen_track_].pipi);
  StopAllSounds();
  // No length is passed here, unlike in the list previews: the sound is ended by ReleaseButton.
  StartPreview(TheDialogMemory().preview_key, chosen_track_, 1000, 1);
  work_.tracks[chosen_track_].wave = static_cast<uint8_t>(wave);
  return true;
}

void InstrumentsDialog::ReleaseButton() { StopAllSounds(); }

void InstrumentsDialog::ToggleLongLists(int which) {
  // Pressing the row whose lists are already long goes back to 0, the even layout; from the other
  // long layout it switches straight over.
  TheDialogMemory().inst_height_mode = TheDialogMemory().inst_height_mode == which ? 0 : which;
}

void InstrumentsDialog::CycleListLayout() {
  TheDialogMemory().inst_height_mode = (TheDialogMemory().inst_height_mode + 1) % LIST_LAYOUT_COUNT;
}

void InstrumentsDialog::Reset() {
  TheDialogMemory().preview_key = PREVIEW_KEY_START;
  TheDialogMemory().inst_height_mode = 0;
  Fill();
  // Must follow Fill, which puts the song's instruments back into work_; before it, the voices
  // would be rebuilt from the user's picks.
  RebuildSongVoices(work_);
  key_name = "Note";
}

void InstrumentsDialog::Save() {
  StopAllSounds();
  const EditGuard guard;
  // A refused edit leaves the song as it was, though the sounds have already been stopped.
  if (guard.Refused()) return;
  bool unusual = false;
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t) {
    const int typed = LeadingNumber(freq[t], CONFIG_FIELD_CHARS);
    // An unusual value is reported but still saved: 50 is stored as 50, and a number above 65535
    // as 65535, the most the 16-bit field holds.
    if (typed < LOWEST_USUAL_FREQ || typed >= FIRST_UNUSUAL_HIGH_FREQ) unusual = true;
    work_.tracks[t].freq = static_cast<uint16_t>(std::clamp(typed, 0, MAX_FREQ));
    work_.tracks[t].pipi = pipi[t] ? 1 : 0;
  }
  if (unusual) ShowMessage(nullptr, TEXT_FREQ_NOTICE, CAPTION_FREQ_NOTICE);
  Song& song = TheSong();
  song.SetInfo(work_, SET_FREQ | SET_WAVE | SET_PIPI);
  // The choices already sound; a changed "Pi" does only from here on.
  for (int t = 0; t < MELODY_TRACK_COUNT; ++t)
    SetWaveform(t, song.info.tracks[t].wave, song.info.tracks[t].pipi);
}

void InstrumentsDialog::Cancel() {
  StopAllSounds();
  TheSong().GetInfo(work_);
  RebuildSongVoices(work_);
}
