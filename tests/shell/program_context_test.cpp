#include "shell/program_context.h"

#include <gtest/gtest.h>

#include <vector>

#include "edit/note_primitives.h"
#include "model/undo.h"
#include "view/themes.h"
#include "view/track_order.h"

namespace {

// A program that has been used for a while: a selection being dragged, the
// view scrolled, zoomed and holding a key, a picture drawn, a song edited.
void UseEverything() {
  ProgramContext& program = TheProgram();
  Selection& sel = program.selection;
  sel.sel_track = 3;
  sel.sel_all_tracks = 1;
  sel.sel_start() = 10;
  sel.sel_end() = 20;
  sel.sel_anchor_x = 100;
  sel.sel_anchor_step = 10;
  sel.sel_measure_count = 4;
  ViewState& view = program.view;
  view.view_scroll.scroll_x = 64;
  view.view_scroll.scroll_y = 30;
  view.NoteWidth = 4;
  view.client_width = 800;
  view.client_height = 600;
  view.show_pan_label = 1;
  view.pressed_keys[40] = 1;
  view.CurrentThemePath = "/no/such/theme";
  TouchTrack(5);
  LoadSkinImages();
  RenderView();
  RecordEdit();
  PlaceNote(program.song, 0, 40);
}

TEST(ProgramContext, FreshReturnsEveryObjectToItsStartState) {
  TheSong().SetHost(nullptr);
  UseEverything();
  ASSERT_FALSE(TheRenderer().back_buffer.Empty());
  FreshProgramContext();

  const ProgramContext& program = TheProgram();
  const Selection& sel = program.selection;
  EXPECT_EQ(sel.sel_track, NO_SELECTION);
  EXPECT_EQ(sel.sel_all_tracks, 0);
  EXPECT_EQ(sel.sel_start(), 0);
  EXPECT_EQ(sel.sel_end(), 0);
  EXPECT_EQ(sel.sel_anchor_x, POINTER_NONE);
  EXPECT_EQ(sel.sel_anchor_step, POINTER_NONE);
  EXPECT_EQ(sel.sel_measure_count, 0);

  const ViewState& view = program.view;
  EXPECT_EQ(view.view_scroll.scroll_x, 0);
  EXPECT_EQ(view.view_scroll.scroll_y, 0);
  EXPECT_EQ(view.NoteWidth, NOTE_WIDTH_DEFAULT);
  EXPECT_EQ(view.client_width, 0);
  EXPECT_EQ(view.show_pan_label, 0);
  EXPECT_EQ(view.pressed_keys[40], 0);
  EXPECT_EQ(view.CurrentThemePath, "");
  EXPECT_EQ(std::vector<int>(view.melody_order, view.melody_order + 8),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  const Renderer& renderer = program.renderer;
  EXPECT_TRUE(renderer.back_buffer.Empty());
  EXPECT_TRUE(renderer.skin[SKIN_NOTE].Empty());
  EXPECT_TRUE(renderer.key_grid_strip.Empty());

  EXPECT_EQ(program.song.info.tracks[0].first, nullptr);
  EXPECT_FALSE(program.song.can_undo);
}

}  // namespace
