// kantiva-cli resave IN.kan OUT.kan: load a song file and save it again.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "files/song_file.h"
#include "model/song.h"
#include "shell/file_messages.h"

namespace {

int RunResave(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "Usage: kantiva-cli resave IN.kan OUT.kan\n");
    return 1;
  }
  Song& song = TheSong();
  // TheSong is shared by the whole process, so it is reset before the file is loaded into it.
  song.Reset();
  // A refused load returns before Save, so OUT.kan is not touched.
  if (!ShowFileResult(Load(song, args[0].c_str()))) return 1;
  return ShowFileResult(Save(song, args[1].c_str())) ? 0 : 1;
}

const bool registered = RegisterCliCommand(
    {"resave", "IN.kan OUT.kan",
     "Load a song file and save it again: records compacted, magic chosen anew.", RunResave});

}  // namespace
