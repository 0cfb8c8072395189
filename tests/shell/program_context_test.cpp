/*
 * Checks that FreshProgramContext brings the shared program state back to its start values.
 * UseEverything first moves the objects away from those values through the reference TheProgram
 * returns, then the test resets them and reads them back. A field is covered only if it is given a
 * non-start value before the reset and compared after it, so a new field needs a line in both
 * places.
 */
#include "shell/program_context.h"

#include <vector>

#include <gtest/gtest.h>

#include "edit/note_primitives.h"
#include "model/undo.h"
#include "view/themes.h"
#include "view/track_order.h"

namespace {

// A program that has been used for a while: a selection being dragged, the
// view scrolled, zoomed and holding a key, a picture drawn, a song edited,
// saved somewhere and played, and the bars, the dialogs and the MIDI export
// given other values.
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
  // The client area needs a size before RenderView below, so that there is a picture to draw and a
  // back buffer for the reset to empty.
  view.client_width = 800;
  view.client_height = 600;
  view.show_pan_label = 1;
  view.pressed_keys[40] = 1;
  view.CurrentThemePath = "/no/such/theme";
  // Disturbs the track order, which the test later expects back as 0 to 7.
  TouchTrack(5);
  LoadSkinImages();
  RenderView();
  // Recording the edit gives the song undo history, and the note placed next gives track 0 a first
  // record; the reset has to remove both.
  RecordEdit();
  PlaceNote(program.song, 0, 40);
  program.document.song_path = "/songs/used.kan";
  program.document.song_untitled = false;
  program.document.modified = true;
  program.transport.playing = true;
  program.transport.play_position = 12;
  program.transport.remaining_length[2] = 5;
  program.transport.playback_display.PostPosition(3, 1);
  program.midi_options.midi_repeat = 9;
  program.midi_options.midi_title = "Used";
  program.midi_options.midi_program[0] = 5;
  program.recent_files.recent_files[0] = "/songs/used.kan";
  program.tool_windows.mute_box_ticked[4] = true;
  program.tool_windows.copy_bar_shown = 0;
  program.tool_windows.copy_bar_status = "Track 1 from measure 0-2";
  program.settings_file.ini_path = "/config/kantiva.ini";
  program.settings_file.startup_settings.midi_repeat = 9;
  program.dialog_memory.preview_key = 50;
  program.dialog_memory.inst_height_mode = 2;
  program.dialog_memory.loop_precise = true;
  program.note_primitives.last_stretch_length = 7;
}

TEST(ProgramContext, FreshReturnsEveryObjectToItsStartState) {
  // Detaches any song host, so the edits made below do not call into one.
  TheSong().SetHost(nullptr);
  UseEverything();
  // Without a drawn picture the check for an empty back buffer after the reset would pass without
  // proving anything.
  ASSERT_FALSE(TheRenderer().back_buffer.Empty());
  FreshProgramContext();

  const ProgramContext& program = TheProgram();
  const Selection& sel = program.selection;
  // The start state is not all zeros: the selected track and the anchors have their own markers
  // for none, since 0 is a valid track and step.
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
  // Compares the eight melody tracks as a whole, so any leftover reordering shows.
  EXPECT_EQ(std::vector<int>(view.melody_order, view.melody_order + 8),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  const Renderer& renderer = program.renderer;
  EXPECT_TRUE(renderer.back_buffer.Empty());
  EXPECT_TRUE(renderer.skin[SKIN_NOTE].Empty());
  EXPECT_TRUE(renderer.key_grid_strip.Empty());

  EXPECT_EQ(program.song.info.tracks[0].first, nullptr);
  EXPECT_FALSE(program.song.can_undo);

  EXPECT_EQ(program.document.song_path, "Untitled");
  EXPECT_TRUE(program.document.song_untitled);
  EXPECT_FALSE(program.document.modified);
  EXPECT_FALSE(program.transport.playing);
  EXPECT_EQ(program.transport.play_position.load(), 0);
  EXPECT_EQ(program.transport.remaining_length[2], 0);
  EXPECT_EQ(program.transport.playback_display.Measure(), 0);
  // The start value is one pass, not zero; the startup copy in the settings file is held
  // separately and is checked for the same value further down.
  EXPECT_EQ(program.midi_options.midi_repeat, 1);
  EXPECT_EQ(program.midi_options.midi_title, "");
  EXPECT_EQ(program.midi_options.midi_program[0], MIDI_PROGRAM_FROM_WAVE);
  EXPECT_EQ(program.recent_files.recent_files[0], RECENT_EMPTY_MARK);
  EXPECT_FALSE(program.tool_windows.mute_box_ticked[4]);
  // The copy bar starts out shown, which is why the used state hides it.
  EXPECT_EQ(program.tool_windows.copy_bar_shown, 1);
  EXPECT_EQ(program.tool_windows.copy_bar_status, "");
  EXPECT_EQ(program.settings_file.ini_path, "");
  EXPECT_EQ(program.settings_file.startup_settings.midi_repeat, 1);
  EXPECT_EQ(program.dialog_memory.preview_key, PREVIEW_KEY_START);
  EXPECT_EQ(program.dialog_memory.inst_height_mode, 0);
  EXPECT_FALSE(program.dialog_memory.loop_precise);
  EXPECT_EQ(program.note_primitives.last_stretch_length, 1);
}

}  // namespace
