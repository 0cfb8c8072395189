#include "dialogs/gui/chooser_fit.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>

#include "dialogs/file_chooser_size.h"

namespace {

// A row of the file list: a line of text and the view's padding around it.
constexpr int ROW_PADDING = 6;

}  // namespace

void FitToScreen(QFileDialog& chooser) {
  // Qt's own chooser keeps its two views of the folder (list and details) in one stack.
  auto* files = chooser.findChild<QStackedWidget*>("stackedWidget");
  auto* view = chooser.findChild<QAbstractItemView*>("treeView");
  QWidget* owner = chooser.parentWidget();
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!files || !view || !screen) return;
  QRect area = screen->availableGeometry();
  QSize least = chooser.minimumSizeHint();
  ChooserFit fit = FitFileChooser({area.width(), area.height()}, {least.width(), least.height()},
                                  files->minimumSizeHint().height(),
                                  view->fontMetrics().lineSpacing() + ROW_PADDING);
  files->setMinimumHeight(fit.least_list_height);
  chooser.resize(fit.dialog.width, fit.dialog.height);
}
