/*
 * Converts between the edit dialogs' texts and the numbers behind them, and shows the dialogs'
 * messages. Reading never reports an error itself: numbers saturate, and unknown tracks come back
 * as NO_TRACK for the caller to refuse.
 */
#include "dialogs/edit_dialog_fields.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "base/message_box.h"
#include "edit/copy_toolbar.h"
#include "edit/selection.h"
#include "model/song.h"

namespace {
constexpr std::string_view TRACK_LABELS = "12345678QWERTYUI";
}  // namespace

int LeadingNumber(std::string_view text, size_t max_chars) {
  // Cut before blanks are skipped, so blanks and the sign use up characters: two blanks and 12
  // read through FieldNumber give 1.
  text = text.substr(0, max_chars);
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Saturating where atoi would overflow: a long field cannot wrap into range.
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // One past INT_MAX is kept so that a long negative number ends exactly at INT_MIN; a positive
    // one is capped below.
    if (value > INT_MAX) value = INT_MAX + 1LL;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

int FieldNumber(std::string_view text) { return LeadingNumber(text, FIELD_CHARS); }

int TrackFromText(std::string_view text) {
  text = text.substr(0, FIELD_CHARS);
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i == text.size()) return NO_TRACK;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  const size_t track = TRACK_LABELS.find(c);
  return track == std::string_view::npos ? NO_TRACK : static_cast<int>(track);
}

std::string TrackLabel(int track) {
  if (track < 0 || track >= TRACK_COUNT) return "";
  return std::string(1, TRACK_LABELS[track]);
}

int SelectionField(const Song& song, int kind) {
  const int s = song.info.beats_per_measure * song.info.steps_per_beat;
  if (!HasSelection() || s <= 0) return 0;
  // Widened first, so adding 1 cannot overflow at the largest int. With 16 steps per measure, an
  // end at 47 gives 48: measure 3, step 0.
  const int64_t after_end = int64_t{TheSelection().sel_end()} + 1;
  switch (kind) {
    case 1: return TheSelection().sel_start() / s;
    case 2: return TheSelection().sel_start() % s;
    case 3: return static_cast<int>(after_end / s);
    case 4: return static_cast<int>(after_end % s);
    default: return 0;
  }
}

void ShowDialogMessage(const DialogMessage& message) {
  if (message.text_id == 0) return;
  if (message.reason.empty()) {
    ShowMessage(nullptr, message.text_id, message.caption_id, MSG_OK);
  } else {
    ShowMessageWithReason(nullptr, message.text_id, message.caption_id, message.reason, MSG_OK);
  }
}
