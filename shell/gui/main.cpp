// kantiva: the desktop music editor.
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include "base/standard_descriptors.h"
#include "base/startup_thread.h"
#include "kantiva_version.h"
#include "shell/gui/desktop_program.h"
#include "shell/gui/first_paint_report.h"
#include "shell/gui/player_bar.h"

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

constexpr const char* USAGE =
    "Usage: kantiva [SONG.kan]\n"
    "       kantiva --help | --version\n"
    "\n"
    "Starts the Kantiva music editor, opening SONG.kan when it is given.\n"
    "KANTIVA_SETTINGS=FILE.ini names the settings file; see kantiva(1).\n";

// --help and --version answer on the terminal, without a display.
bool AnswersOnTerminal(int argc, char** argv) {
  if (argc != 2) return false;
  if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::fputs(USAGE, stdout);
    return true;
  }
  if (!std::strcmp(argv[1], "--version")) {
    std::printf("kantiva %s\n", KANTIVA_VERSION);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  if (AnswersOnTerminal(argc, argv)) return 0;
  // Ctrl+C in the terminal and the system's TERM are the program's own
  // (InterruptionWatch); the audio library would otherwise turn them into
  // events that nobody reads.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  // Whole scale factors only, so the piano roll's pixels stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // Reading the system's fonts is a good part of the start-up. The font
  // configuration loads beside the making of the application, Qt's list of
  // fonts beside the making of the windows; their first text waits for it.
  std::thread fontconfig = StartBesideCaller([] { FcInit(); });
  QApplication app(argc, argv);
  std::thread fonts = StartBesideCaller([&fontconfig] {
    fontconfig.join();
    QFontDatabase::families();
    QFontInfo(PlayerBar::PositionFont()).family();
  });
  QGuiApplication::setDesktopFileName(KANTIVA_APP_ID);
  ReportFirstPaintIfAsked();
  std::string command_line = CommandLineOf(argc, argv);
  int code = 0;
  {
    DesktopProgram program;
    program.Start(command_line);
    fonts.join();
    code = program.Run();
    if (program.Ui().main_window.MessageLoopEnded()) program.EndProcessNow(code);
  }
  return code;
}
