// The desktop program's tests run on Qt's offscreen platform: no display
// needed. Its one screen is 1600 x 1000, the size of a small desktop, so the
// default window places fit on it as they would on a real one.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string platform =
      "offscreen:configfile=" +
      (std::filesystem::path(__FILE__).parent_path() / "offscreen_screen.json").string();
  std::vector<char*> args(argv, argv + argc);
  std::string platform_option = "-platform";
  args.insert(args.begin() + 1, {platform_option.data(), platform.data()});
  int qt_argc = static_cast<int>(args.size());
  QApplication app(qt_argc, args.data());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
