// Draws the program's icon into a hicolor icon theme folder:
//   kantiva-make-icon FOLDER NAME
// writes FOLDER/scalable/apps/NAME.svg and FOLDER/SIZExSIZE/apps/NAME.png.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/standard_descriptors.h"
#include "tools/icon/icon_raster.h"
#include "tools/icon/icon_svg.h"
#include "tools/icon/png_writer.h"

namespace {

constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Creates missing parent folders too, and accepts existing ones; a failure throws instead of
// returning.
std::string AppsFolder(const std::string& root, const std::string& size) {
  const std::string folder = root + "/" + size + "/apps";
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  if (argc != 3) {
    std::fprintf(stderr, "usage: kantiva-make-icon FOLDER NAME\n");
    return 1;
  }
  const std::string root = argv[1], name = argv[2];
  std::ofstream svg(AppsFolder(root, "scalable") + "/" + name + ".svg");
  svg << IconSvg();
  // The stream buffers its text, so the flush brings a failed write to light here; a failed open
  // shows in the same test. Left to the destructor, a late error would go unreported.
  if (!svg.flush()) {
    std::fprintf(stderr, "kantiva-make-icon: cannot write the SVG\n");
    return 1;
  }
  for (int size : ICON_SIZES) {
    const std::string label = std::to_string(size) + "x" + std::to_string(size);
    // Each size is rasterised anew from the shapes, not scaled from another. The first failure
    // ends the run and leaves the files already written in place.
    if (!WritePng(AppsFolder(root, label) + "/" + name + ".png", size, size, RasteriseIcon(size))) {
      std::fprintf(stderr, "kantiva-make-icon: cannot write the %s icon\n", label.c_str());
      return 1;
    }
  }
  return 0;
}
