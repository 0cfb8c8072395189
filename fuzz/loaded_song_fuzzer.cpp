// Feeds arbitrary bytes through what the editor does with a song file it
// opens: the load, the voices, the view's positions, a render of the piano
// roll, and a save. A song it accepts must save to a file that loads again
// and saves to the same bytes; a refused one leaves the reset song.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/catalogue.h"
#include "base/message_box.h"
#include "files/song_reader.h"
#include "files/song_writer.h"
#include "model/song.h"
#include "shell/shell_song_host.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/themes.h"

namespace {

constexpr int32_t VIEW_WIDTH = 640;
constexpr int32_t VIEW_HEIGHT = 480;

struct SilentSink : MessageSink {
  int Show(const void*, std::string_view, std::string_view, unsigned) override {
    return MSG_RESULT_OK;
  }
};

void StartOnce() {
  static SilentSink sink;
  static ShellSongHost song_host;
  SetMessageSink(&sink);
  LoadStringCatalogue();
  TheSong().SetHost(&song_host);
  LoadSkinImages();
  if (!OnClientResize(VIEW_WIDTH, VIEW_HEIGHT)) std::abort();
}

bool LoadFresh(Song& song, std::span<const uint8_t> image) {
  song.ClearHistory();
  song.Reset();
  return LoadSongImage(song, image).ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = (StartOnce(), true);
  (void)started;
  Song& song = TheSong();
  if (!LoadFresh(song, std::span<const uint8_t>(data, size))) {
    for (const TrackInfo& track : song.info.tracks) {
      if (track.first) std::abort();
    }
    return 0;
  }
  RenderView();
  PaintView();
  const std::vector<uint8_t> saved = EncodeSong(song);
  if (!LoadFresh(song, saved)) std::abort();
  RenderView();
  if (EncodeSong(song) != saved) std::abort();
  return 0;
}
