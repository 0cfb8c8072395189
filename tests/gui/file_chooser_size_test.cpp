// Every file chooser opens big enough to show its folder, the MIDI export's
// with its options panel too.
#include <QAbstractItemView>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"

namespace {

// Rows of files a chooser must show on the 1600 x 1000 test screen.
constexpr int ROWS_SEEN = 10;

struct Seen {
  bool opened = false;
  int list_height = 0;
  int row_height = 0;
  QRect dialog;
  QString title;
};

// Looks at the next file chooser once it is open, then cancels it.
void WhenChooserOpens(Seen& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!chooser || !chooser->isVisible()) return WhenChooserOpens(seen);
    seen.opened = true;
    seen.title = chooser->windowTitle();
    seen.dialog = chooser->frameGeometry();
    if (auto* files = chooser->findChild<QStackedWidget*>("stackedWidget"))
      seen.list_height = files->height();
    if (auto* view = chooser->findChild<QAbstractItemView*>("treeView"))
      seen.row_height = view->fontMetrics().lineSpacing();
    chooser->reject();
  });
}

TEST_F(ProgramTest, EveryFileChooserOpensBigEnoughToShowItsFolder) {
  Start();
  const struct {
    const char* why;
    int command;
  } choosers[] = {
      {"Open", CMD_OPEN},
      {"Save As", CMD_SAVE_AS},
      {"the MIDI export, with its options panel", CMD_EXPORT_MIDI},
  };
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& c : choosers) {
    Seen seen;
    WhenChooserOpens(seen);
    OnCommand(c.command);
    ASSERT_TRUE(seen.opened) << c.why;
    EXPECT_GE(seen.list_height, ROWS_SEEN * seen.row_height)
        << c.why << ": " << seen.list_height << " pixels of files";
    EXPECT_GE(seen.dialog.width(), screen.width() / 2) << c.why;
    EXPECT_TRUE(screen.contains(seen.dialog)) << c.why;
  }
}

// The choosers that open from a dialog: its button opens the chooser, which
// is looked at and cancelled, then the dialog is closed.
TEST_F(ProgramTest, ChoosersOpenedFromADialogShowTheirFolderToo) {
  Start();
  const struct {
    const char* why;
    int command;
    const char* button;
  } choosers[] = {
      {"the audio export's Browse", CMD_EXPORT_AUDIO, "&Browse..."},
      {"the default pan/volume file to load", CMD_DEFAULT_PAN_VOLUME, "Load Default Data"},
      {"the default pan/volume file to save", CMD_DEFAULT_PAN_VOLUME, "Save Default Data"},
  };
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& c : choosers) {
    Seen seen;
    QString button = c.button;
    QTimer::singleShot(0, [&seen, button] {
      QWidget* dialog = QApplication::activeModalWidget();
      for (auto* each : dialog ? dialog->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (each->text() == button) {
          WhenChooserOpens(seen);
          each->click();
          break;
        }
      if (dialog)
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
    });
    OnCommand(c.command);
    ASSERT_TRUE(seen.opened) << c.why;
    EXPECT_GE(seen.list_height, ROWS_SEEN * seen.row_height)
        << c.why << ": " << seen.list_height << " pixels of files";
    EXPECT_GE(seen.dialog.width(), screen.width() / 2) << c.why;
    EXPECT_TRUE(screen.contains(seen.dialog)) << c.why;
  }
}

}  // namespace
