#include "dialogs/file_chooser_size.h"

#include <algorithm>

namespace {

// Three fifths of the screen each way: room to look around the folder, with
// the main window still in sight behind.
constexpr int SHARE_NUMERATOR = 3;
constexpr int SHARE_DENOMINATOR = 5;
// Rows of files the chooser opens with, and the least it keeps when shrunk.
constexpr int ROWS_SHOWN = 14;
constexpr int LEAST_ROWS = 6;
// Kept free for the window manager's frame around the chooser.
constexpr int FRAME_ALLOWANCE = 40;

int Share(int length) { return length * SHARE_NUMERATOR / SHARE_DENOMINATOR; }

}  // namespace

ChooserFit FitFileChooser(ChooserSize screen, ChooserSize hint, int list_height, int row_height) {
  const int room_width = std::max(screen.width - FRAME_ALLOWANCE, 1);
  const int room_height = std::max(screen.height - FRAME_ALLOWANCE, 1);
  // What the chooser needs besides its file list.
  const int others = std::max(hint.height - list_height, 0);
  ChooserFit fit;
  fit.dialog.width = std::min(std::max(hint.width, Share(screen.width)), room_width);
  const int wanted =
      std::max(others + std::max(list_height, ROWS_SHOWN * row_height), Share(screen.height));
  fit.dialog.height = std::min(std::max(hint.height, wanted), room_height);
  // A low screen gives the list what is left, but at least what it had.
  fit.least_list_height =
      std::max(list_height, std::min(LEAST_ROWS * row_height, fit.dialog.height - others));
  return fit;
}
