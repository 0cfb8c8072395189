/*
 * Puts the shared view, transport, selection and song into a known state before a test, and takes
 * the test's notes and host away from them afterwards. SetTrack links hand-made notes into the
 * song, and the picture helpers compare the renderer's back buffer with skin images pixel by
 * pixel. The song only borrows the notes; their memory belongs to the fixture.
 */
#include "view_fixture.h"

#include "base/preferences.h"
#include "edit/selection.h"
#include "sound/transport.h"
#include "view/geometry.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/selection_view.h"
#include "view/themes.h"
#include "view/view_state.h"

Song& ViewFixture::song() { return TheSong(); }

void ViewFixture::SetUp() {
  SetViewHost(&host);
  TheView().Reset();
  ResetPreferencesToDefaults();
  TheTransport().playing = false;
  TheSelection().Reset();
  Song& s = song();
  s.info.beats_per_measure = 4;
  s.info.steps_per_beat = 4;
  s.info.loop_start = 0;
  s.info.loop_end = 16384;
  s.current_track = 0;
  for (auto& track : s.info.tracks) track.first = nullptr;
  LoadSkinImages();
}

void ViewFixture::TearDown() {
  // The notes live in lists_, which is destroyed with the fixture, so the song must let go of them
  // here.
  for (auto& track : song().info.tracks) track.first = nullptr;
  TheView().CurrentThemePath.clear();
  LoadSkinImages();
  SetViewHost(nullptr);
}

void ViewFixture::SetTrack(int t, const std::vector<NoteSpec>& notes) {
  // A deque leaves its elements in place as it grows, and the vector gets its full size here, so
  // the prev, next and first pointers survive later calls.
  std::vector<Note>& list = lists_.emplace_back(notes.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    Note& n = list[i];
    n.x = notes[i].x;
    n.length = notes[i].length;
    n.key = notes[i].key;
    n.volume = notes[i].volume;
    n.pan = notes[i].pan;
    n.prev = i ? &list[i - 1] : nullptr;
    n.next = i + 1 < notes.size() ? &list[i + 1] : nullptr;
  }
  song().info.tracks[t].first = list.empty() ? nullptr : &list[0];
}

void ViewFixture::Resize(int32_t w, int32_t h) { ASSERT_TRUE(OnClientResize(w, h)); }

uint32_t ViewFixture::Picture(int32_t x, int32_t y) const {
  return TheRenderer().back_buffer.At(x, y);
}

bool ViewFixture::PictureShows(int32_t x, int32_t y, int slot, int32_t sx, int32_t sy, int32_t w,
                               int32_t h) const {
  const PixelBuffer& image = TheRenderer().skin[slot];
  // The first differing pixel decides; an empty block counts as a match.
  for (int32_t dy = 0; dy < h; ++dy) {
    for (int32_t dx = 0; dx < w; ++dx) {
      if (TheRenderer().back_buffer.At(x + dx, y + dy) != image.At(sx + dx, sy + dy)) return false;
    }
  }
  return true;
}

bool ViewFixture::PictureShowsCell(int32_t x, int32_t y, int slot, PixelRect cell) const {
  return PictureShows(x, y, slot, cell.left, cell.top, cell.Width(), cell.Height());
}
