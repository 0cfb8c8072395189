// How big a file chooser opens: big enough to see the folder it shows. Qt's
// own chooser opens at the least size its parts need, and a chooser that
// carries an options panel (the MIDI export's) then shows two rows of files.
// All in logical pixels of the chooser's screen.
#pragma once

struct ChooserSize {
  int width = 0;
  int height = 0;
};

struct ChooserFit {
  ChooserSize dialog;         // the chooser's size inside its frame
  int least_list_height = 0;  // the file list never gets less
};

// `screen` is the available area, `hint` the chooser's own least size with a
// file list of `list_height`, and `row_height` one row of that list.
ChooserFit FitFileChooser(ChooserSize screen, ChooserSize hint, int list_height, int row_height);
