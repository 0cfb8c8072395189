// kantiva: the desktop music editor.
#include <QApplication>
#include <cstdlib>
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
  // Ctrl+C in the terminal and the system's TERM end the program as they end
  // any other; the audio library would otherwise turn them into events that
  // nobody reads.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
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
