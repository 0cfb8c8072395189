// "Copy" and "Bulk Copy": a range given as measure and step in the measure,
// copied a number of times to a destination position, on one track pair or on
// every checked track. Each OK that passes its checks is one undo step; the
// window stays open for the next one.
#pragma once

#include <array>
#include <string>

#include "dialogs/edit_dialog_fields.h"
#include "model/song.h"

// The range, destination and count fields both dialogs share, as typed.
struct CopyPositionFields {
  std::string start_measure;
  std::string start_step;
  std::string end_measure;  // exclusive: the position just after the range
  std::string end_step;
  std::string dest_measure;
  std::string dest_step;
  std::string times;
};

struct CopyFields {
  std::string source_track;
  std::string dest_track;
  CopyPositionFields position;
};

struct BulkCopyFields {
  CopyPositionFields position;
  std::array<bool, TRACK_COUNT> tracks{};
};

// With a selection: its track and its range; without: the current track from
// the measure the player bar shows.
CopyFields PrefillCopy(const Song& song);
BulkCopyFields PrefillBulkCopy(const Song& song);
// The "All" and "Current" buttons.
void CheckAllTracks(BulkCopyFields& fields);
void CheckOnlyTrack(BulkCopyFields& fields, int track);

// OK: the first failing check's message, or after the copy "Copied".
DialogMessage RunCopy(const CopyFields& fields);
DialogMessage RunBulkCopy(const BulkCopyFields& fields);
