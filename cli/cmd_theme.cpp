// kantiva-cli theme DIR: writes every built-in image as a ".pbm" file, the
// starting point of a new theme.
#include <cstdio>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/replacement_folder.h"
#include "cli/command.h"
#include "cli/playback_args.h"
#include "view/bmp.h"
#include "view/builtin_images.h"
#include "view/themes.h"

namespace {

int RunTheme(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: kantiva-cli theme DIR\n");
    return 1;
  }
  ReplacementFolder folder;
  std::string why;
  // Images go under folder.Path(), and Commit runs only after the last one is written. An early
  // return in the loop leaves without it.
  if (!folder.Open(args[0], &why)) return CommandError("theme", why);
  int written = 0;
  for (const BuiltinImage& image : BuiltinImages()) {
    PixelBuffer pixels;
    LoadBuiltinImage(image.name, pixels);
    const std::string path = ThemeImagePath(folder.Path(), image.name);
    int error = 0;
    if (!WriteBmpFile(path, pixels, &error)) {
      // The path in the message was built from folder.Path(), not from the DIR the user typed, so
      // the text passes through InTargetTerms before it is shown.
      return CommandError(
          "theme", folder.InTargetTerms("cannot write " + path + ": " + WriteErrorText(error)));
    }
    ++written;
  }
  if (!folder.Commit(&why)) return CommandError("theme", why);
  // The count is printed only after Commit has succeeded, so it is never claimed for a set that
  // failed.
  std::printf("%d images written to %s\n", written, args[0].c_str());
  return 0;
}

const bool registered = RegisterCliCommand(
    {"theme", "DIR", "Write the built-in images as .pbm files into DIR, to start a theme from",
     RunTheme});

}  // namespace
