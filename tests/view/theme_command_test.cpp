// kantiva-cli theme as a theme author runs it: every built-in image lands in
// the folder as a ".pbm" file that reads back pixel for pixel.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/cli_path.h"
#include "view/bmp.h"
#include "view/builtin_images.h"
#include "view/themes.h"

namespace {

namespace fs = std::filesystem;

class ThemeCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    cli_ = CliPath();
    // The skip returns from SetUp before a folder is made, so folder_ stays empty and TearDown,
    // which still runs, must check for that.
    if (!fs::exists(cli_)) GTEST_SKIP() << "kantiva-cli not built";
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/kantiva-theme-cli-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // Returns the command's exit code, or -1 if the shell did not exit normally. The arguments go to
  // the shell unquoted, so a space separates two arguments.
  int Run(const std::string& arguments) {
    const std::string command = cli_.string() + " theme " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path cli_;
  std::string folder_;
};

TEST_F(ThemeCommandTest, WritesEveryBuiltinImageIntoNewFolders) {
  // Neither "themes" nor "Mine" exists yet, so the command has to create both levels.
  const std::string theme = folder_ + "/themes/Mine";
  ASSERT_EQ(Run(theme), 0);
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(theme))
    files += entry.path().extension() == ".pbm";
  // The count rules out surplus images; the loop below then finds each expected one by name.
  EXPECT_EQ(files, BuiltinImages().size());
  for (const BuiltinImage& image : BuiltinImages()) {
    PixelBuffer written, builtin;
    ASSERT_TRUE(ReadBmpFile(ThemeImagePath(theme, image.name), written)) << image.name;
    ASSERT_TRUE(LoadBuiltinImage(image.name, builtin));
    EXPECT_EQ(written.width, builtin.width) << image.name;
    EXPECT_EQ(written.pixels, builtin.pixels) << image.name;
  }
}

TEST_F(ThemeCommandTest, UsageAndUnwritableFoldersExitWithOne) {
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Run(folder_ + "/a " + folder_ + "/b"), 1);
  std::ofstream(folder_ + "/plain-file") << "x";
  // A regular file stands where the parent folder should be, so creating the folder fails even for
  // the superuser.
  EXPECT_EQ(Run(folder_ + "/plain-file/theme"), 1);
}

}  // namespace
