// How the edit dialogs read what was typed and what they write into their
// fields before the user types: numbers as the C library's atoi reads them,
// tracks by their label's first character, positions from the selection.
#pragma once

#include <string>
#include <string_view>

class Song;

// Every field of the edit dialogs is read from its first three characters
// only; the windows limit the fields to the same length.
constexpr int FIELD_CHARS = 3;
// What TrackFromText gives for a text that names no track.
constexpr int NO_TRACK = 99;

// atoi of the first `max_chars` characters: leading blanks, an optional sign,
// then digits up to the first other character; no digits give 0.
int LeadingNumber(std::string_view text, size_t max_chars);
// A measure, step, times or value field.
int FieldNumber(std::string_view text);
// "1".."8" give 0..7, "Q W E R T Y U I" in either case 8..15, after leading
// blanks; only the first other character counts. NO_TRACK for anything else.
int TrackFromText(std::string_view text);
// The one-character label of track 0..15.
std::string TrackLabel(int track);

// The selection as the dialogs prefill it (s = steps per measure): kind 1 the
// start's measure, 2 its step in the measure, 3 and 4 the same of the step
// just after the end. 0 without a selection.
int SelectionField(const Song& song, int kind);

// A message box of the catalogue, by text and caption; text 0 = no message.
// A file's refusal adds the file and why, shown on a line below the text.
struct DialogMessage {
  int text_id = 0;
  int caption_id = 0;
  std::string reason = {};
  bool operator==(const DialogMessage&) const = default;
};
// Shows it through the message sink (nothing for text 0).
void ShowDialogMessage(const DialogMessage& message);
