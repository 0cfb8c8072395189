// kantiva: the desktop music editor.
#include <QApplication>
#include <string>

#include "shell/gui/desktop_program.h"

namespace {

// The whole command line after the program name, as one path.
std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  // Whole scale factors only, so the piano roll's pixels stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  std::string command_line = CommandLineOf(argc, argv);
  int code = 0;
  {
    DesktopProgram program;
    program.Start(command_line);
    code = program.Run();
  }
  return code;
}
