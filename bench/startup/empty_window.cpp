// The yardstick of bench/startup_ratio.sh: an empty Qt main window started the
// way the editor starts, with the same first-paint report.
#include <QApplication>
#include <QMainWindow>

#include "shell/gui/first_paint_report.h"

int main(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  ReportFirstPaintIfAsked();
  QMainWindow window;
  window.resize(560, 560);
  window.show();
  return QApplication::exec();
}
