// run.sh changes into its own folder before it starts the program, so the
// song argument must already be absolute by then.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Three parents up from this source file is the project's root folder. Resolved changes folder
// before it sources the script, so the path in __FILE__ has to be absolute.
const std::filesystem::path SCRIPT =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" /
    "song_args.sh";

// Runs the resolver in `folder` on the arguments and returns what run.sh would
// pass on, each argument followed by "|".
std::string Resolved(const std::string& folder, const std::vector<std::string>& arguments) {
  // With bash -c the first word after the command text becomes $0, here the script to source, and
  // the rest become "$@". The resolver leaves its result in KANTIVA_ARGS. printf repeats its
  // format for each element and still prints it once when there is none, which is why a run
  // without a song expects a lone "|".
  std::string command = "cd '" + folder +
                        "' && bash -c 'source \"$0\"; kantiva_resolve_song_args \"$@\"; "
                        "printf \"%s|\" \"${KANTIVA_ARGS[@]}\"' '" +
                        SCRIPT.string() + "'";
  // Single quotes carry blanks and double quotes through the shell untouched, so a test argument
  // must not contain a single quote itself.
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  // No expected result has this text, so a shell that cannot be started fails the cases.
  if (!pipe) return "<no shell>";
  std::string out;
  char buffer[512];
  while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
  pclose(pipe);
  return out;
}

TEST(RunScript, SongArgumentsBecomeAbsoluteBeforeTheScriptMovesAway) {
  const std::string here = "/tmp";
  struct Case {
    const char* why;
    std::vector<std::string> arguments;
    std::string passed;
  } cases[] = {
      {"no song", {}, "|"},
      {"a relative name", {"song.kan"}, here + "/song.kan|"},
      {"a relative path", {"sub/song.kan"}, here + "/sub/song.kan|"},
      {"a path going up", {"../song.kan"}, here + "/../song.kan|"},
      {"an absolute path stays", {"/songs/song.kan"}, "/songs/song.kan|"},
      {"blanks survive", {"my song.kan"}, here + "/my song.kan|"},
      {"unquoted words are one path, as the program reads them",
       {"my", "song.kan"},
       here + "/my song.kan|"},
      {"non-ASCII survives", {"Lied f\xc3\xbcr dich.kan"}, here + "/Lied f\xc3\xbcr dich.kan|"},
      {"a quoted relative path keeps its quotes",
       {"\"my song.kan\""},
       "\"" + here + "/my song.kan\"|"},
      {"a quoted absolute path", {"\"/songs/a b.kan\""}, "\"/songs/a b.kan\"|"},
      {"options pass unchanged", {"-platform", "offscreen", "a.kan"}, "-platform|offscreen|a.kan|"},
  };
  for (const Case& c : cases) EXPECT_EQ(Resolved(here, c.arguments), c.passed) << c.why;
}

}  // namespace
