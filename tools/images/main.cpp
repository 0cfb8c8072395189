// Draws the program's built-in images and writes them as a C++ source file
// that the core library compiles in.
//   kantiva-make-images OUTPUT.cpp
#include <cstdio>
#include <string>
#include <vector>

#include "base/standard_descriptors.h"
#include "tools/images/buttons.h"
#include "tools/images/skins.h"
#include "view/button_images.h"

namespace {

struct Named {
  std::string name;
  PixelBuffer image;
};

std::vector<Named> AllImages() {
  std::vector<Named> all = {
      {"MUSIC", DrawMusicImage()},
      {"NOTE", DrawNoteImage()},
      {"NUMBER", DrawNumberImage()},
      {"PAN", DrawPanImage()},
  };
  for (const ButtonImageSize& b : BUTTON_IMAGES) {
    all.push_back({b.name, DrawButtonImage(b.name, b.width, b.height)});
  }
  return all;
}

bool WriteSource(const char* path, const std::vector<Named>& images) {
  FILE* f = std::fopen(path, "w");
  if (!f) return false;
  std::fprintf(
      f,
      "// Made by tools/images; do not edit.\n#include \"view/builtin_images.h\"\n\nnamespace {\n");
  for (size_t i = 0; i < images.size(); ++i) {
    const PixelBuffer& image = images[i].image;
    std::fprintf(f, "const uint32_t image_%zu[] = {", i);
    for (size_t p = 0; p < image.pixels.size(); ++p) {
      std::fprintf(f, "%s0x%08x,", p % 8 ? "" : "\n", unsigned(image.pixels[p]));
    }
    std::fprintf(f, "\n};\n");
  }
  std::fprintf(f, "const BuiltinImage images[] = {\n");
  for (size_t i = 0; i < images.size(); ++i) {
    std::fprintf(f, "    {\"%s\", %d, %d, image_%zu},\n", images[i].name.c_str(),
                 int(images[i].image.width), int(images[i].image.height), i);
  }
  std::fprintf(
      f,
      "};\n}  // namespace\n\nstd::span<const BuiltinImage> BuiltinImages() { return images; }\n");
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  if (argc != 2) {
    std::fprintf(stderr, "usage: kantiva-make-images OUTPUT.cpp\n");
    return 2;
  }
  if (!WriteSource(argv[1], AllImages())) {
    std::fprintf(stderr, "kantiva-make-images: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
