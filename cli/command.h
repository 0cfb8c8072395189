// kantiva-cli's subcommands register themselves here, one file each.
#pragma once

#include <string>
#include <vector>

struct CliCommand {
  const char* name;
  const char* usage;                                 // one line: arguments after the name
  const char* summary;                               // one line: what it does
  int (*run)(const std::vector<std::string>& args);  // exit code
};

// Called from a static initialiser in each command's file.
bool RegisterCliCommand(const CliCommand& command);
