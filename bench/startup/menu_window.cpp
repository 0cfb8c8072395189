// A second yardstick for bench/startup_ratio.sh: the empty main window with a
// plain menu bar, the least a program with menus pays for its first text (the
// system's font list, a font, the menu bar's making).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "shell/gui/first_paint_report.h"

int main(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  ReportFirstPaintIfAsked();
  QMainWindow window;
  for (const char* title : {"&File", "&Edit", "&View", "&Play", "&Track", "&Options", "&Help"})
    window.menuBar()->addMenu(title)->addAction("Item");
  window.resize(560, 560);
  window.show();
  return QApplication::exec();
}
