#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/command.h"
#include "kantiva_version.h"
#include "model/song.h"
#include "sound/song_voices.h"

namespace {

std::vector<CliCommand>& Commands() {
  static std::vector<CliCommand> commands;
  return commands;
}

void PrintHelp(FILE* out) {
  std::fprintf(out,
               "Usage: kantiva-cli COMMAND [ARGUMENTS]\n"
               "       kantiva-cli --help | --version\n\nCommands:\n");
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(),
            [](const CliCommand& a, const CliCommand& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const auto& c : commands) {
    std::fprintf(out, "  %s %s\n      %s\n", c.name, c.usage, c.summary);
  }
}

}  // namespace

bool RegisterCliCommand(const CliCommand& command) {
  Commands().push_back(command);
  return true;
}

int main(int argc, char** argv) {
  static SoundSongHost song_host;
  TheSong().SetHost(&song_host);
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    PrintHelp(stdout);
    return argc < 2 ? 1 : 0;
  }
  if (!std::strcmp(argv[1], "--version")) {
    std::printf("kantiva-cli %s\n", KANTIVA_VERSION);
    return 0;
  }
  for (const auto& c : Commands()) {
    if (!std::strcmp(c.name, argv[1])) {
      return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
  }
  std::fprintf(stderr, "kantiva-cli: unknown command '%s'\n\n", argv[1]);
  PrintHelp(stderr);
  return 1;
}
