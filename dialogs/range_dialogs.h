// "Delete", "Edit Pan", "Transpose", "Edit Volume" and "Swap Tracks": one
// track (or two) and a range of whole measures, the end exclusive. Each OK
// that passes its checks is one undo step; the window stays open.
#pragma once

#include <string>

#include "dialogs/edit_dialog_fields.h"
#include "model/song.h"

struct DeleteFields {
  std::string track;
  std::string from_measure;
  std::string to_measure;  // exclusive
};

// "Edit Pan", "Transpose" and "Edit Volume" share their fields and checks.
enum class ShiftKind { Pan, Transpose, Volume };

struct ShiftFields {
  std::string track;
  std::string from_measure;
  std::string to_measure;  // exclusive
  std::string value;
  bool down = false;  // the "Dn" button, else "Up"
};

struct SwapFields {
  std::string first_track;
  std::string second_track;
};

// The current track, and the selection's measures when there is one.
DeleteFields PrefillDelete(const Song& song);
ShiftFields PrefillShift(const Song& song);
// The selection's track and the current one, or the current one twice.
SwapFields PrefillSwap(const Song& song);

// OK: the first failing check's message, or after the change the dialog's
// notice. A track "Delete" cannot read gives no message and changes nothing.
DialogMessage RunDelete(const DeleteFields& fields);
DialogMessage RunShift(ShiftKind kind, const ShiftFields& fields);
DialogMessage RunSwap(const SwapFields& fields);
