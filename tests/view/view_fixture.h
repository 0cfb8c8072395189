// A view in a known state: default geometry and preferences, the built-in
// skins, the 4 x 4 grid, an empty song whose tracks can be given hand-made
// note lists, and a host that records what the view asked of the window.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/song.h"
#include "view/pixel_buffer.h"
#include "view/view_host.h"

struct NoteSpec {
  int32_t x;
  uint8_t length;
  uint8_t key;
  uint8_t volume = NO_CHANGE;
  uint8_t pan = NO_CHANGE;
};

class RecordingHost : public ViewHost {
 public:
  void Invalidate(const PixelRect& area) override { invalidated.push_back(area); }
  void UpdateScrollBar(ScrollBarKind bar, const ScrollBarState& state) override {
    (bar == ScrollBarKind::Horizontal ? horizontal : vertical) = state;
  }
  void ShowViewPosition(int32_t m, int32_t s) override {
    measure = m;
    step = s;
  }
  void SetCopyBarStatus(const char* text) override { status = text; }
  void SetCopyBarHint(const char* text) override { hint = text; }
  void SetZoomMenuState(bool in, bool out) override {
    zoom_in_enabled = in;
    zoom_out_enabled = out;
  }
  void ReloadButtonImages() override { ++button_reloads; }

  std::vector<PixelRect> invalidated;
  ScrollBarState horizontal, vertical;
  int32_t measure = -1, step = -1;
  std::string status = "(unset)", hint = "(unset)";
  bool zoom_in_enabled = true, zoom_out_enabled = true;
  int button_reloads = 0;
};

class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces track t's list with these records (in increasing x).
  void SetTrack(int t, const std::vector<NoteSpec>& notes);
  // Client size, strips and one render.
  void Resize(int32_t w, int32_t h);
  // The rendered picture at (x, y).
  uint32_t Picture(int32_t x, int32_t y) const;
  // True when the w x h block of the picture at (x, y) equals the block of
  // skin image `slot` at (sx, sy).
  bool PictureShows(int32_t x, int32_t y, int slot, int32_t sx, int32_t sy, int32_t w,
                    int32_t h) const;
  // The whole cell at (x, y).
  bool PictureShowsCell(int32_t x, int32_t y, int slot, PixelRect cell) const;

  Song& song();
  RecordingHost host;

 private:
  std::deque<std::vector<Note>> lists_;
};
