#include "view/themes.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/paths.h"
#include "view/bmp.h"
#include "view/builtin_images.h"
#include "view/renderer.h"
#include "view/skin_layout.h"
#include "view/view_state.h"
#include "view_fixture.h"

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/kantiva-view-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

PixelBuffer Checker(int32_t w, int32_t h) {
  PixelBuffer image(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) image.At(x, y) = Rgb(x * 7, y * 5, (x + y) % 2 ? 255 : 0);
  }
  return image;
}

TEST(Bmp, RoundTripKeepsEveryPixel) {
  for (int32_t w : {1, 2, 3, 4, 5, 64}) {
    const PixelBuffer image = Checker(w, 7);
    PixelBuffer back;
    ASSERT_TRUE(DecodeBmp(EncodeBmp(image), back)) << w;
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, 7);
    EXPECT_EQ(back.pixels, image.pixels) << w;
  }
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A hand-made file with a 40-byte header: what follows the header (palette or
// bit masks), then the pixel rows as stored.
std::vector<uint8_t> HandMadeBmp(int32_t w, int32_t h, uint16_t bits, uint32_t compression,
                                 const std::vector<uint8_t>& after_header,
                                 const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> b = {'B', 'M'};
  Put32(b, uint32_t(14 + 40 + after_header.size() + rows.size()));
  Put32(b, 0);
  Put32(b, uint32_t(14 + 40 + after_header.size()));
  Put32(b, 40);
  Put32(b, uint32_t(w));
  Put32(b, uint32_t(h));
  b.push_back(1), b.push_back(0);
  b.push_back(uint8_t(bits)), b.push_back(0);
  Put32(b, compression);
  for (int i = 0; i < 3; ++i) Put32(b, 0);                      // size, resolution
  Put32(b, bits <= 8 ? uint32_t(after_header.size() / 4) : 0);  // colours in the palette
  Put32(b, 0);
  b.insert(b.end(), after_header.begin(), after_header.end());
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

// 3 x 2 pixels, 8 bits with a palette of pure blue (0) and pure red (1); rows
// padded to 4 bytes. The first row in the file is 0 1 0, the second 1 1 1.
std::vector<uint8_t> PalettisedBmp(bool top_down) {
  return HandMadeBmp(3, top_down ? -2 : 2, 8, 0, {255, 0, 0, 0, 0, 0, 255, 0},
                     {0, 1, 0, 0, 1, 1, 1, 0});
}

TEST(Bmp, ReadsPalettisedImagesEitherWayUp) {
  const uint32_t blue = Rgb(0, 0, 255), red = Rgb(255, 0, 0);
  PixelBuffer image;
  ASSERT_TRUE(DecodeBmp(PalettisedBmp(false), image));
  EXPECT_EQ(image.At(1, 1), red);  // the first file row is the bottom one
  EXPECT_EQ(image.At(0, 1), blue);
  EXPECT_EQ(image.At(0, 0), red);
  ASSERT_TRUE(DecodeBmp(PalettisedBmp(true), image));
  EXPECT_EQ(image.At(0, 0), blue);
  EXPECT_EQ(image.At(1, 0), red);
  EXPECT_EQ(image.At(0, 1), red);
}

std::vector<uint8_t> Masks(uint32_t red, uint32_t green, uint32_t blue) {
  std::vector<uint8_t> b;
  for (uint32_t mask : {red, green, blue}) Put32(b, mask);
  return b;
}

TEST(Bmp, ReadsSixteenAndThirtyTwoBitsThroughTheirChannelMasks) {
  const std::vector<uint8_t> pixel = {0x30, 0x20, 0x10, 0xff};  // 0xff102030
  PixelBuffer image;
  ASSERT_TRUE(DecodeBmp(HandMadeBmp(1, 1, 32, 0, {}, pixel), image));
  EXPECT_EQ(image.At(0, 0), Rgb(0x10, 0x20, 0x30));
  ASSERT_TRUE(DecodeBmp(HandMadeBmp(1, 1, 32, 3, Masks(0xff0000, 0xff00, 0xff), pixel), image));
  EXPECT_EQ(image.At(0, 0), Rgb(0x10, 0x20, 0x30));
  ASSERT_TRUE(DecodeBmp(HandMadeBmp(1, 1, 32, 3, Masks(0xff, 0xff00, 0xff0000), pixel), image));
  EXPECT_EQ(image.At(0, 0), Rgb(0x30, 0x20, 0x10));

  // Without masks 16 bits are five a channel; two pixels and two bytes of padding.
  const std::vector<uint8_t> pair = {0x00, 0x7c, 0xff, 0x03, 0, 0};  // 0x7c00, 0x03ff
  ASSERT_TRUE(DecodeBmp(HandMadeBmp(2, 1, 16, 0, {}, pair), image));
  EXPECT_EQ(image.At(0, 0), Rgb(255, 0, 0));
  EXPECT_EQ(image.At(1, 0), Rgb(0, 255, 255));
  // Five, six and five bits: 0x07e0 is full green, 0x8410 the middle of each channel.
  const std::vector<uint8_t> wide_green = {0xe0, 0x07, 0x10, 0x84, 0, 0};
  ASSERT_TRUE(
      DecodeBmp(HandMadeBmp(2, 1, 16, 3, Masks(0xf800, 0x07e0, 0x001f), wide_green), image));
  EXPECT_EQ(image.At(0, 0), Rgb(0, 255, 0));
  EXPECT_EQ(image.At(1, 0), Rgb(132, 130, 132));

  EXPECT_FALSE(DecodeBmp(HandMadeBmp(1, 1, 32, 3, Masks(0xf0f0, 0xff0000, 0xff), pixel), image));
  EXPECT_FALSE(
      DecodeBmp(HandMadeBmp(2, 1, 16, 3, Masks(0x1f0000, 0x07e0, 0x1f), wide_green), image));
  EXPECT_FALSE(DecodeBmp(HandMadeBmp(1, 1, 24, 3, Masks(0xff0000, 0xff00, 0xff), pixel), image));
}

// Four colours, index 0 to 3: grey, red, green, blue.
const std::vector<uint8_t> FOUR_COLOURS = {9, 9, 9, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
constexpr uint32_t RLE8 = 1, RLE4 = 2;

// The palette indices of a decoded four-colour image, top row first, a row a string.
std::vector<std::string> IndexRows(const PixelBuffer& image) {
  const uint32_t colours[] = {Rgb(9, 9, 9), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
  std::vector<std::string> rows;
  for (int32_t y = 0; y < image.height; ++y) {
    std::string row;
    for (int32_t x = 0; x < image.width; ++x) {
      char c = '?';
      for (int i = 0; i < 4; ++i) {
        if (image.At(x, y) == colours[i]) c = char('0' + i);
      }
      row += c;
    }
    rows.push_back(row);
  }
  return rows;
}

// Run-length streams written by hand, each row of the table one feature of the
// compression; the first row of a stream is the bottom one of the image.
TEST(Bmp, ReadsRunLengthCompressedImages) {
  // clang-format off
  const struct {
    const char* why;
    uint32_t compression;
    int32_t w, h;
    std::vector<uint8_t> stream;
    std::vector<std::string> rows;  // top first
  } cases[] = {
      {"runs and ends of lines", RLE8, 4, 3, {3, 1, 1, 2, 0, 0, 4, 3, 0, 0, 2, 1, 0, 1},
       {"1100", "3333", "1112"}},
      {"an absolute run padded to an even count", RLE8, 4, 2, {0, 3, 1, 2, 3, 0, 1, 1, 0, 0, 0, 4, 3, 2, 1, 3, 0, 1},
       {"3213", "1231"}},
      {"a delta skips right and up; skipped pixels are index 0", RLE8, 4, 3, {1, 1, 0, 2, 2, 1, 1, 3, 0, 1},
       {"0000", "0003", "1000"}},
      {"an early end of the image leaves the rest index 0", RLE8, 3, 2, {2, 2, 0, 1}, {"000", "220"}},
      {"a run past the end of its row is cut there", RLE8, 3, 2, {7, 2, 0, 0, 1, 3, 0, 1}, {"300", "222"}},
      {"the last end of line may stand for the end of the image", RLE8, 2, 2, {2, 1, 0, 0, 2, 3, 0, 0},
       {"33", "11"}},
      {"top-down: the first row is the top one", RLE8, 2, -2, {2, 1, 0, 0, 2, 3, 0, 1}, {"11", "33"}},
      {"4 bits: a run alternates its two nibbles", RLE4, 5, 1, {5, 0x12, 0, 1}, {"12121"}},
      {"4 bits: an odd absolute run of nibbles, padded to an even count of bytes", RLE4, 5, 2,
       {0, 5, 0x31, 0x23, 0x10, 0, 0, 0, 4, 0x22, 0, 1}, {"22220", "31231"}},
      {"4 bits: three nibbles take two bytes and need no padding", RLE4, 3, 1, {0, 3, 0x12, 0x30, 0, 1},
       {"123"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    PixelBuffer image;
    BmpProblem problem = BmpProblem::Truncated;
    const uint16_t bits = c.compression == RLE8 ? 8 : 4;
    ASSERT_TRUE(DecodeBmp(HandMadeBmp(c.w, c.h, bits, c.compression, FOUR_COLOURS, c.stream), image,
                          &problem))
        << c.why;
    EXPECT_EQ(problem, BmpProblem::None) << c.why;
    EXPECT_EQ(IndexRows(image), c.rows) << c.why;
  }
}

// Nothing beyond the stream is read (the fuzzer runs these under
// AddressSanitizer); a stream that stops short is refused, saying why.
TEST(Bmp, RefusesDamagedRunLengthStreams) {
  // clang-format off
  const struct {
    const char* why;
    uint32_t compression;
    uint16_t bits;
    std::vector<uint8_t> stream;
    BmpProblem problem;
  } cases[] = {
      {"no stream at all", RLE8, 8, {}, BmpProblem::DamagedRunLength},
      {"rows still to come at the end", RLE8, 8, {2, 1, 0, 0}, BmpProblem::DamagedRunLength},
      {"a pair cut in half", RLE8, 8, {2}, BmpProblem::DamagedRunLength},
      {"an absolute run cut short", RLE8, 8, {0, 5, 1, 2}, BmpProblem::DamagedRunLength},
      {"4 bits: an absolute run cut short", RLE4, 4, {0, 5, 0x12, 0x12}, BmpProblem::DamagedRunLength},
      {"a delta without its offsets", RLE8, 8, {0, 2, 1}, BmpProblem::DamagedRunLength},
      {"8-bit run lengths on 4 bits", RLE8, 4, {0, 1}, BmpProblem::UnsupportedCompression},
      {"4-bit run lengths on 8 bits", RLE4, 8, {0, 1}, BmpProblem::UnsupportedCompression},
      {"run lengths on 24 bits", RLE8, 24, {0, 1}, BmpProblem::UnsupportedCompression},
  };
  // clang-format on
  for (const auto& c : cases) {
    PixelBuffer image(1, 1, 0xff123456u);
    BmpProblem problem = BmpProblem::None;
    const std::vector<uint8_t> palette = c.bits <= 8 ? FOUR_COLOURS : std::vector<uint8_t>{};
    const std::vector<uint8_t> file = HandMadeBmp(4, 2, c.bits, c.compression, palette, c.stream);
    // A copy holds exactly the file: a read past it leaves its memory.
    const std::vector<uint8_t> exact(file.begin(), file.end());
    EXPECT_FALSE(DecodeBmp(exact, image, &problem)) << c.why;
    EXPECT_EQ(problem, c.problem) << c.why;
    EXPECT_EQ(image.width, 1) << c.why;
    EXPECT_EQ(image.At(0, 0), 0xff123456u) << c.why;
  }
}

TEST(Bmp, SaysWhyAnImageIsRefused) {
  const std::vector<uint8_t> good = EncodeBmp(Checker(3, 3));
  auto changed = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> b = good;
    b[at] = value;
    return b;
  };
  // clang-format off
  const struct {
    const char* why;
    std::vector<uint8_t> bytes;
    BmpProblem problem;
  } cases[] = {
      {"text", {'h', 'e', 'l', 'l', 'o'}, BmpProblem::NotBmp},
      {"only the magic", {'B', 'M'}, BmpProblem::Truncated},
      {"pixels cut off", std::vector<uint8_t>(good.begin(), good.end() - 4), BmpProblem::Truncated},
      {"two planes", changed(26, 2), BmpProblem::BadHeader},
      {"wider than 4096", changed(19, 0x20), BmpProblem::TooLarge},
      {"7 bits a pixel", changed(28, 7), BmpProblem::UnsupportedBits},
      {"JPEG inside", changed(30, 4), BmpProblem::UnsupportedCompression},
  };
  // clang-format on
  for (const auto& c : cases) {
    PixelBuffer image;
    BmpProblem problem = BmpProblem::None;
    EXPECT_FALSE(DecodeBmp(c.bytes, image, &problem)) << c.why;
    EXPECT_EQ(problem, c.problem) << c.why;
    EXPECT_STRNE(BmpProblemText(problem), "") << c.why;
  }
}

TEST(Bmp, RefusesDamagedFiles) {
  PixelBuffer image(1, 1, 0xff123456u);
  std::vector<uint8_t> bytes = EncodeBmp(Checker(9, 9));
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 10);
  EXPECT_FALSE(DecodeBmp(cut, image));
  std::vector<uint8_t> wrong_magic = bytes;
  wrong_magic[0] = 'X';
  EXPECT_FALSE(DecodeBmp(wrong_magic, image));
  std::vector<uint8_t> huge = bytes;
  huge[21] = 0x7f;  // width far beyond any image
  EXPECT_FALSE(DecodeBmp(huge, image));
  std::vector<uint8_t> palette_missing = PalettisedBmp(false);
  palette_missing.resize(14 + 40 + 4);
  EXPECT_FALSE(DecodeBmp(palette_missing, image));
  EXPECT_FALSE(DecodeBmp({}, image));
  EXPECT_EQ(image.width, 1);
  EXPECT_EQ(image.At(0, 0), 0xff123456u);
}

// A 1-bit image of w x h pixels, every row present: the cheapest file for its size.
std::vector<uint8_t> OneBitBmp(int32_t w, int32_t h) {
  const size_t row = (size_t(w) + 31) / 32 * 4;
  return HandMadeBmp(w, h, 1, 0, {0, 0, 0, 0, 255, 255, 255, 0},
                     std::vector<uint8_t>(row * size_t(h < 0 ? -h : h), 0x55));
}

// 32 MiB of 1-bit pixels once decoded to 1 GiB; past 4096 a side is refused
// before a pixel is allocated.
TEST(Bmp, SidesPast4096AreRefused) {
  // clang-format off
  const struct {
    int32_t w, h;
    bool decoded;
  } cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}, {1, -4097, false}};
  // clang-format on
  for (const auto& c : cases) {
    PixelBuffer image;
    EXPECT_EQ(DecodeBmp(OneBitBmp(c.w, c.h), image), c.decoded) << c.w << " x " << c.h;
    EXPECT_EQ(image.width, c.decoded ? c.w : 0) << c.w << " x " << c.h;
  }
}

TEST(BuiltinImages, HaveTheirLayoutSizes) {
  const struct {
    const char* name;
    int32_t w, h;
  } sizes[] = {{"MUSIC", MUSIC_WIDTH, MUSIC_HEIGHT},
               {"NOTE", NOTE_WIDTH_PX, NOTE_HEIGHT_PX},
               {"NUMBER", NUMBER_WIDTH, NUMBER_HEIGHT},
               {"PAN", PAN_WIDTH, PAN_HEIGHT}};
  for (const auto& s : sizes) {
    const BuiltinImage* image = FindBuiltinImage(s.name);
    ASSERT_NE(image, nullptr) << s.name;
    EXPECT_EQ(image->width, s.w) << s.name;
    EXPECT_EQ(image->height, s.h) << s.name;
  }
  for (const ButtonImageSize& b : BUTTON_IMAGES) {
    const BuiltinImage* image = FindBuiltinImage(b.name);
    ASSERT_NE(image, nullptr) << b.name;
    EXPECT_EQ(image->width, b.width) << b.name;
    EXPECT_EQ(image->height, b.height) << b.name;
  }
  EXPECT_NE(FindBuiltinImage("note"), nullptr);
  EXPECT_EQ(FindBuiltinImage("B_NOTHING"), nullptr);
}

class ThemeTest : public ViewFixture {
 protected:
  ScratchFolder folder;
};

TEST_F(ThemeTest, AThemeReplacesOnlyTheImagesItHas) {
  const Renderer& renderer = TheRenderer();
  ViewState& view = TheView();
  const PixelBuffer own_note = Checker(NOTE_WIDTH_PX, NOTE_HEIGHT_PX);
  ASSERT_TRUE(WriteBmpFile(ThemeImagePath(folder.path(), "NOTE"), own_note));
  view.CurrentThemePath = folder.path();
  ApplyTheme();
  EXPECT_EQ(renderer.skin[SKIN_NOTE].pixels, own_note.pixels);
  PixelBuffer builtin;
  ASSERT_TRUE(LoadBuiltinImage("MUSIC", builtin));
  EXPECT_EQ(renderer.skin[SKIN_MUSIC].pixels, builtin.pixels);
  EXPECT_EQ(host.button_reloads, 1);
  // Back to the built-in set.
  view.CurrentThemePath.clear();
  ApplyTheme();
  ASSERT_TRUE(LoadBuiltinImage("NOTE", builtin));
  EXPECT_EQ(renderer.skin[SKIN_NOTE].pixels, builtin.pixels);
}

TEST_F(ThemeTest, ApplyThemeRedrawsTheGridFromTheNewMusic) {
  Resize(800, 600);
  const PixelBuffer own_music = Checker(MUSIC_WIDTH, MUSIC_HEIGHT);
  ASSERT_TRUE(WriteBmpFile(ThemeImagePath(folder.path(), "MUSIC"), own_music));
  TheView().CurrentThemePath = folder.path();
  host.invalidated.clear();
  ApplyTheme();
  // scroll_y 0: step 0's measure column (below the measure number) and the
  // piano keys, straight from the theme.
  EXPECT_TRUE(PictureShows(64, 12, SKIN_MUSIC, 64, 12, 16, 132));
  EXPECT_EQ(Picture(5, 5), own_music.At(5, 5));
  ASSERT_EQ(host.invalidated.size(), 1u);
  EXPECT_EQ(host.invalidated[0].right, 800);
  EXPECT_EQ(host.invalidated[0].bottom, 600);
}

TEST_F(ThemeTest, AnUnreadableThemeFileFallsBack) {
  std::ofstream(ThemeImagePath(folder.path(), "PAN")) << "not a picture";
  TheView().CurrentThemePath = folder.path();
  LoadSkinImage("PAN", SKIN_PAN);
  PixelBuffer builtin;
  ASSERT_TRUE(LoadBuiltinImage("PAN", builtin));
  EXPECT_EQ(TheRenderer().skin[SKIN_PAN].pixels, builtin.pixels);
}

// A whole "NOTE" compressed as 8-bit run lengths: each row one run of the
// colour of its row number modulo 4.
TEST_F(ThemeTest, ARunLengthCompressedThemeImageIsUsed) {
  const Renderer& renderer = TheRenderer();
  std::vector<uint8_t> stream;
  for (int32_t row = 0; row < NOTE_HEIGHT_PX; ++row) {
    stream.insert(stream.end(), {uint8_t(NOTE_WIDTH_PX), uint8_t(row % 4), 0, 0});
  }
  stream.insert(stream.end(), {0, 1});
  const std::vector<uint8_t> file =
      HandMadeBmp(NOTE_WIDTH_PX, NOTE_HEIGHT_PX, 8, RLE8, FOUR_COLOURS, stream);
  std::ofstream(ThemeImagePath(folder.path(), "NOTE"), std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), long(file.size()));
  TheView().CurrentThemePath = folder.path();
  ApplyTheme();
  ASSERT_EQ(renderer.skin[SKIN_NOTE].width, NOTE_WIDTH_PX);
  const uint32_t colours[] = {Rgb(9, 9, 9), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
  for (int32_t y : {0, 1, 2, 3, 100, NOTE_HEIGHT_PX - 1}) {
    const int32_t file_row = NOTE_HEIGHT_PX - 1 - y;
    EXPECT_EQ(renderer.skin[SKIN_NOTE].At(0, y), colours[file_row % 4]) << y;
    EXPECT_EQ(renderer.skin[SKIN_NOTE].At(NOTE_WIDTH_PX - 1, y), colours[file_row % 4]) << y;
  }
  EXPECT_TRUE(UnusableThemeImages(folder.path()).empty());
}

// What the Themes dialog names after OK: each file that is there but could
// not be used, and why; a missing one simply falls back.
TEST_F(ThemeTest, NamesTheFilesItCannotUseAndWhy) {
  auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(ThemeImagePath(folder.path(), name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  };
  write("MUSIC", {'n', 'o', 't', ' ', 'a', ' ', 'B', 'M', 'P'});
  write("NOTE", HandMadeBmp(4, 2, 8, RLE8, FOUR_COLOURS, {2, 1, 0, 0}));  // stops at the second row
  write("PAN", EncodeBmp(Checker(4, 4)));
  write("B_PLAY", OneBitBmp(4097, 2));
  fs::create_directory(ThemeImagePath(folder.path(), "B_STOP"));
  const std::vector<UnusableThemeImage> unusable = UnusableThemeImages(folder.path());
  std::vector<std::pair<std::string, BmpProblem>> found;
  for (const UnusableThemeImage& image : unusable) found.emplace_back(image.file, image.problem);
  const std::vector<std::pair<std::string, BmpProblem>> expected = {
      {"MUSIC.pbm", BmpProblem::NotBmp},
      {"NOTE.pbm", BmpProblem::DamagedRunLength},
      {"B_PLAY.pbm", BmpProblem::TooLarge},
      {"B_STOP.pbm", BmpProblem::NotRegularFile},
  };
  EXPECT_EQ(found, expected);
}

TEST_F(ThemeTest, AnOversizedOrNonRegularThemeFileFallsBackAtOnce) {
  std::ofstream(ThemeImagePath(folder.path(), "MUSIC"), std::ios::binary)
      .write(reinterpret_cast<const char*>(OneBitBmp(4097, 64).data()),
             long(OneBitBmp(4097, 64).size()));
  ASSERT_EQ(mkfifo(ThemeImagePath(folder.path(), "NOTE").c_str(), 0644),
            0);  // opening it once waited for ever
  TheView().CurrentThemePath = folder.path();
  ApplyTheme();
  for (const auto& [name, slot] : {std::pair{"MUSIC", SKIN_MUSIC}, std::pair{"NOTE", SKIN_NOTE}}) {
    PixelBuffer builtin;
    ASSERT_TRUE(LoadBuiltinImage(name, builtin));
    EXPECT_EQ(TheRenderer().skin[slot].pixels, builtin.pixels) << name;
  }
}

TEST_F(ThemeTest, ASmallThemeImageDrawsOnlyWhatItHas) {
  ViewState& view = TheView();
  // A "NOTE" of 20 x 20 covers no head cell of track 0 and only the left
  // columns of the loop start marker's rows would be out of it.
  const PixelBuffer tiny = Checker(20, 20);
  ASSERT_TRUE(WriteBmpFile(ThemeImagePath(folder.path(), "NOTE"), tiny));
  ASSERT_TRUE(WriteBmpFile(ThemeImagePath(folder.path(), "MUSIC"), Checker(70, 10)));
  view.CurrentThemePath = folder.path();
  ApplyTheme();
  SetTrack(0, {{2, 200, 60, 100, 6}});
  view.view_scroll.scroll_y = 33;
  song().info.loop_start = 1;
  Resize(800, 600);
  // The mark cell (16, 16, 32, 21) is cut at row 20: only its first 4 rows arrive.
  EXPECT_TRUE(PictureShows(96, 600 - 127, SKIN_NOTE, 16, 16, 4, 4));
  // The head cell lies wholly outside the image: the grid stays visible there.
  EXPECT_EQ(Picture(96 + 5, (95 - 60 - 33) * 12 + 4),
            TheRenderer().key_grid_strip.At(96 + 5 - 64, 108 + 28));
}

TEST_F(ThemeTest, ButtonImagesAreScaledToTheirButtons) {
  ASSERT_TRUE(WriteBmpFile(ThemeImagePath(folder.path(), "B_PLAY"), Checker(80, 48)));
  TheView().CurrentThemePath = folder.path();
  const PixelBuffer play = LoadButtonImage("B_PLAY", 40, 24);
  EXPECT_EQ(play.width, 40);
  EXPECT_EQ(play.height, 24);
  EXPECT_EQ(play.At(3, 5), Checker(80, 48).At(6, 10));
  const PixelBuffer stop = LoadButtonImage("B_STOP", 40, 24);
  PixelBuffer builtin;
  ASSERT_TRUE(LoadBuiltinImage("B_STOP", builtin));
  EXPECT_EQ(stop.pixels, builtin.pixels);
  EXPECT_TRUE(LoadButtonImage("B_NOTHING", 24, 24).Empty());
}

TEST_F(ThemeTest, MissingThemeFolderIsDroppedAtStartUp) {
  ViewState& view = TheView();
  view.CurrentThemePath = folder.path() + "/gone";
  DropMissingThemePath();
  EXPECT_EQ(view.CurrentThemePath, "");
  view.CurrentThemePath = folder.path();
  DropMissingThemePath();
  EXPECT_EQ(view.CurrentThemePath, folder.path());
}

TEST_F(ThemeTest, ThemesLiveBesideAWritableProgramElseInTheUserData) {
  EXPECT_EQ(ThemesFolder(folder.path()), folder.path() + "/themes");
  // A folder the program cannot write to (here: one that does not exist).
  const std::string locked = folder.path() + "/read-only-install";
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
  EXPECT_EQ(ThemesFolder(locked), folder.path() + "/data/kantiva/themes");
  EXPECT_TRUE(CreateThemesFolder(locked));
  EXPECT_TRUE(fs::is_directory(folder.path() + "/data/kantiva/themes"));
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

// An installed program's folder may be writable (the superuser runs it), yet
// its themes go to the user's data folder and its own come read-only.
TEST_F(ThemeTest, InstalledProgramKeepsThemesOutOfItsPrefix) {
  const std::string prefix = folder.path() + "/usr";
  fs::create_directories(prefix + "/bin");
  fs::create_directories(prefix + "/share/kantiva/themes");
  fs::create_directories(folder.path() + "/build/bin");  // "bin" without share/kantiva
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
  const std::string user_themes = folder.path() + "/data/kantiva/themes";
  struct Case {
    std::string exe_folder, prefix, installed_themes, themes;
  } cases[] = {
      {prefix + "/bin", prefix, prefix + "/share/kantiva/themes", user_themes},
      {prefix + "/bin/", prefix, prefix + "/share/kantiva/themes", user_themes},
      {prefix + "/./bin", prefix, prefix + "/share/kantiva/themes", user_themes},
      {folder.path() + "/build/bin", "", "", folder.path() + "/build/bin/themes"},
      {prefix, "", "", prefix + "/themes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exe_folder);
    EXPECT_EQ(InstallPrefixOf(c.exe_folder), c.prefix);
    EXPECT_EQ(InstalledThemesFolder(c.exe_folder), c.installed_themes);
    EXPECT_EQ(KeepsFilesBesideProgram(c.exe_folder), c.prefix.empty());
    EXPECT_EQ(ThemesFolder(c.exe_folder), c.themes);
  }
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

// The Themes dialog's list: the user's own themes, which may be changed, then
// those the installed program brought, read-only; plain files are no themes.
TEST_F(ThemeTest, ListsTheUsersThemesThenTheInstalledOnes) {
  const std::string prefix = folder.path() + "/usr";
  fs::create_directories(prefix + "/bin");
  fs::create_directories(prefix + "/share/kantiva/themes/Built-in");
  std::ofstream(prefix + "/share/kantiva/themes/README.txt") << "not a theme";
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
  const std::string user_themes = folder.path() + "/data/kantiva/themes";
  EXPECT_EQ(ListThemes(prefix + "/bin").size(), 1u) << "the user's folder does not exist yet";
  fs::create_directories(user_themes + "/Mine");
  std::ofstream(user_themes + "/notes.txt") << "not a theme";

  const std::vector<ThemeEntry> themes = ListThemes(prefix + "/bin");
  ASSERT_EQ(themes.size(), 2u);
  EXPECT_EQ(themes[0].name, "Mine");
  EXPECT_EQ(themes[0].path, user_themes + "/Mine");
  EXPECT_FALSE(themes[0].read_only);
  EXPECT_EQ(themes[1].name, "Built-in");
  EXPECT_EQ(themes[1].path, prefix + "/share/kantiva/themes/Built-in");
  EXPECT_TRUE(themes[1].read_only);
  // Run from a build folder, only the themes beside the program are listed.
  fs::create_directories(folder.path() + "/build/themes/Beside");
  const std::vector<ThemeEntry> beside = ListThemes(folder.path() + "/build");
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_EQ(beside[0].name, "Beside");
  EXPECT_FALSE(beside[0].read_only);
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
