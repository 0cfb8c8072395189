// kantiva-cli theme DIR: writes every built-in image as a ".pbm" file, the
// starting point of a new theme.
#include <cstdio>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "cli/command.h"
#include "cli/playback_args.h"
#include "base/paths.h"
#include "view/bmp.h"
#include "view/builtin_images.h"
#include "view/themes.h"

namespace {

// Writes each built-in image into the given folder, which is created first, and stops at the first
// file that cannot be written. Images written before such a failure stay where they are, so a
// failed run can leave a partial set. The count is printed only when the whole loop has gone
// through, and a static initialiser enters the command in the table.
int RunTheme(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: kantiva-cli theme DIR\n");
    return 1;
  }
  const std::string& folder = args[0];
  if (!MakeFolders(folder)) return CommandError("theme", "cannot create " + folder);
  int written = 0;
  for (const BuiltinImage& image : BuiltinImages()) {
    PixelBuffer pixels;
    LoadBuiltinImage(image.name, pixels);
    const std::string path = ThemeImagePath(folder, image.name);
    int error = 0;
    if (!WriteBmpFile(path, pixels, &error)) {
      return CommandError("theme", "cannot write " + path + ": " + WriteErrorText(error));
    }
    ++written;
  }
  std::printf("%d images written to %s\n", written, folder.c_str());
  return 0;
}

const bool registered = RegisterCliCommand(
    {"theme", "DIR", "Write the built-in images as .pbm files into DIR, to start a theme from",
     RunTheme});

}  // namespace
