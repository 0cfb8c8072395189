/*
 * Checks how the opening size of a file chooser and the least height of its list follow from the
 * screen, the size the chooser asks for, its list's height at that size and the height of a row.
 */
#include "dialogs/file_chooser_size.h"

#include <gtest/gtest.h>

namespace {

TEST(FileChooserSize, TheChooserOpensBigEnoughToShowItsFolder) {
  // Fourteen rows are 14 * 22 = 308. The MIDI export's list has 50 at a height of 480, so the
  // chooser opens at 480 + 308 - 50 = 738; its least list, 132, is six rows.
  constexpr int ROW = 22;
  const struct Case {
    const char* why;
    ChooserSize screen, hint;
    int list_height;
    ChooserSize opens;
    int least_list;
  } cases[] = {
      {"a plain chooser takes three fifths of a 1600 x 1000 screen",
       {1600, 1000},
       {620, 430},
       260,
       {960, 600},
       260},
      // Its options panel leaves the list two rows at the chooser's least size.
      {"the MIDI export's chooser grows until fourteen rows show",
       {1600, 1000},
       {620, 480},
       50,
       {960, 738},
       132},
      {"at 2x (800 x 500) the chooser takes the screen's height less the frame",
       {800, 500},
       {620, 480},
       50,
       {620, 460},
       50},
      {"a chooser wider than three fifths keeps its width",
       {1280, 720},
       {900, 430},
       260,
       {900, 478},
       260},
      {"a screen lower than the least size still leaves the frame room",
       {800, 400},
       {620, 480},
       50,
       {620, 360},
       50},
  };
  for (const Case& c : cases) {
    ChooserFit fit = FitFileChooser(c.screen, c.hint, c.list_height, ROW);
    EXPECT_EQ(fit.dialog.width, c.opens.width) << c.why;
    EXPECT_EQ(fit.dialog.height, c.opens.height) << c.why;
    EXPECT_EQ(fit.least_list_height, c.least_list) << c.why;
    EXPECT_LE(fit.dialog.width, c.screen.width) << c.why;
    EXPECT_LE(fit.dialog.height, c.screen.height) << c.why;
  }
}

}  // namespace
