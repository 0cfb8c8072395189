// What the song configuration dialogs keep between openings for the whole
// run; none of it is saved.
#pragma once

constexpr int PREVIEW_KEY_START = 36;

struct DialogMemory {
  // Instruments: the key previews play, 0..95, and the lists' layout, 0..2;
  // its "reset" puts back PREVIEW_KEY_START and 0.
  int preview_key = PREVIEW_KEY_START;
  int inst_height_mode = 0;
  // Song Properties: whether the loop fields count steps instead of measures.
  bool loop_precise = false;
};
DialogMemory& TheDialogMemory();
