/*
 * Keeps the table of commands and runs the one named by the first argument. Commands enter the
 * table through RegisterCliCommand during static initialisation, before main looks a name up. main
 * prepares the descriptors, the song's host and the interruption handling first, then passes the
 * remaining words to the command. Its exit code stands unless the run was interrupted or stdout
 * could not be written.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/interruption.h"
#include "base/standard_descriptors.h"
#include "cli/command.h"
#include "kantiva_version.h"
#include "model/song.h"
#include "sound/song_voices.h"

namespace {

// Being local to the function, the vector is built on first use, so registration works whatever
// order the files' static initialisers run in.
std::vector<CliCommand>& Commands() {
  static std::vector<CliCommand> commands;
  return commands;
}

void PrintHelp(FILE* out) {
  std::fprintf(out,
               "Usage: kantiva-cli COMMAND [ARGUMENTS]\n"
               "       kantiva-cli --help | --version\n\nCommands:\n");
  // A copy is sorted; the table itself keeps its order.
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(), [](const CliCommand& a, const CliCommand& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  for (const auto& c : commands) {
    std::fprintf(out, "  %s%s%s\n      %s\n", c.name, *c.usage ? " " : "", c.usage, c.summary);
  }
}

const CliCommand* FindCommand(const char* name) {
  // The pointer returned leads into the vector and would dangle if another command were registered
  // afterwards.
  for (const auto& c : Commands()) {
    if (!std::strcmp(c.name, name)) return &c;
  }
  return nullptr;
}

}  // namespace

bool RegisterCliCommand(const CliCommand& command) {
  Commands().push_back(command);
  return true;
}

int main(int argc, char** argv) {
  // Comes before any file is opened: a new file takes the lowest free number, and with descriptor
  // 2 closed it would receive the error messages.
  OpenMissingStandardDescriptors();
  static SoundSongHost song_host;
  TheSong().SetHost(&song_host);
  CatchInterruptions();
  if (argc < 2) {
    PrintHelp(stderr);
    return 1;
  }
  int code = 1;
  const char* name = argv[1];
  if (!std::strcmp(name, "--help") || !std::strcmp(name, "-h") || !std::strcmp(name, "help")) {
    PrintHelp(stdout);
    code = 0;
  } else if (!std::strcmp(name, "--version")) {
    std::printf("kantiva-cli %s\n", KANTIVA_VERSION);
    code = 0;
  } else if (const CliCommand* command = FindCommand(name)) {
    code = command->run(std::vector<std::string>(argv + 2, argv + argc));
  } else {
    std::fprintf(stderr, "kantiva-cli: unknown command '%s'\n\n", name);
    PrintHelp(stderr);
    return 1;
  }
  // A command that still returned 0 counts as done, even if an interruption arrived late.
  if (code != 0 && InterruptionRequested()) {
    std::fprintf(stderr, "kantiva-cli %s: interrupted; the file being written was removed\n", name);
    return 1;
  }
  // Output that never arrived (a full disk, a closed pipe) is a failure too.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "kantiva-cli %s: could not write the output\n", name);
    return 1;
  }
  return code;
}
