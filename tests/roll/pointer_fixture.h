// A 640 x 480 piano roll at 16 px per step whose note rows show keys 55 down
// to 30, over a fresh song on the program's song object, with the pointer
// and keyboard state at their start-up values. Positions are given in song
// terms and turned into the middle of their cell in client pixels.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "base/catalogue.h"
#include "base/preferences.h"
#include "edit/note_primitives.h"
#include "edit/selection.h"
#include "model/song.h"
#include "roll/keyboard_piano.h"
#include "roll/pointer_editing.h"
#include "roll/roll_state.h"
#include "shell/document.h"
#include "shell/program_context.h"
#include "shell/shell_roll_host.h"
#include "shell/shell_song_host.h"
#include "shell/shell_test_support.h"
#include "sound/transport.h"
#include "support/song_fixture.h"
#include "support/song_invariants.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/selection_view.h"
#include "view/view_state.h"

class PointerTest : public ::testing::Test {
 protected:
  static constexpr int32_t W = 640;
  static constexpr int32_t H = 480;

  void SetUp() override {
    TheSong().SetHost(&host);
    SetViewHost(&view_host);
    SetRollHost(&roll_host);
    LoadStringCatalogue();
    ResetPreferencesToDefaults();
    FreshProgramContext();
    TheView().client_width = W;
    TheView().client_height = H;
    TheView().view_scroll.scroll_y = 40;  // top row: key 55
  }
  void TearDown() override {
    EXPECT_TRUE(SongListsAreValid(TheSong()));
    TheTransport().playing = false;
    TheView().ClearPressedKeys();
    TheSong().SetHost(nullptr);
    SetViewHost(nullptr);
    SetRollHost(nullptr);
  }

  static int32_t X(int32_t step) { return XOfStep(step) + TheView().NoteWidth / 2; }
  static int32_t Y(int32_t key) { return YOfKey(key) + KEY_ROW_HEIGHT / 2; }
  static int32_t PanY(int32_t pan) { return H - 94 - 5 * pan; }
  static int32_t VolumeY(int32_t volume) {
    return H - (volume + 80) / 4;
  }  // volume: a multiple of 4
  static constexpr int32_t SELECTION_Y = H - 8;

  static void Fill(int track, std::initializer_list<TestRecord> records) {
    FillTrack(TheSong(), track, records);
  }
  static std::vector<TestRecord> Records(int track = 0) { return TrackRecords(TheSong(), track); }
  static TestRecord Note(int32_t x, int length, int key) {
    return {x, static_cast<uint8_t>(length), static_cast<uint8_t>(key)};
  }
  // A record as a note press makes it: the track's default volume and pan.
  static TestRecord Placed(int32_t x, int length, int key, int track = 0) {
    return {x, static_cast<uint8_t>(length), static_cast<uint8_t>(key),
            TheSong().default_volume[track], TheSong().default_pan[track]};
  }
  static int32_t UndoSteps() { return TheSong().undo_index; }

  void Click(int32_t step, int32_t key, unsigned flags = 0) {
    OnLeftPress(X(step), Y(key), flags);
    OnLeftRelease();
  }
  void Drag(int32_t from_x, int32_t from_y, std::vector<std::pair<int32_t, int32_t>> path,
            unsigned flags = 0) {
    OnLeftPress(from_x, from_y, flags);
    for (auto [x, y] : path) OnPointerMove(x, y, flags | POINTER_LEFT);
  }

  RecordingUi ui;
  ShellSongHost host;
  RecordingViewHost view_host{ui};
  ShellRollHost roll_host;
};
