// The bars while the main window changes: clear of the roll, on the screen,
// back where they were when there is room again; and docked in the window.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "base/preferences.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/lifecycle.h"

namespace {

// How long the program may take to answer a change of the main window.
constexpr int SETTLE_DEADLINE_MS = 2000;
// Longer than the pause the program waits for after the bars are first shown.
constexpr int START_PLACED_MS = 300;

QRect GlobalRect(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

class BarPlacesTest : public ProgramTest {
 protected:
  std::vector<ToolWindow*> Bars() const { return {Player(), Tracks(), Copy()}; }
  // A quit ends Qt's loops until the main loop runs once more; without that
  // turn the next program's modal dialogs, in this test or a later one,
  // would return at once.
  void RestartAfterQuit() {
    QTimer::singleShot(0, [] { QApplication::exit(0); });
    QApplication::exec();
    Restart();
  }
  // The piano roll and its two scroll bars.
  QRect Roll() const {
    return GlobalRect(Main()->Canvas()) | GlobalRect(Main()->HorizontalBar()) |
           GlobalRect(Main()->VerticalBar());
  }
  QRect BarRect(const ToolWindow* bar) const {
    return bar->Docked() ? GlobalRect(bar) : QRect(bar->ScreenPosition(), bar->size());
  }
  // The bars clear of the roll once the window has laid the roll and the
  // strip out again (together they fill the window's inside).
  bool BarsClearOfTheRoll() const {
    int laid_out = Main()->Canvas()->height() + Main()->HorizontalBar()->height() +
                   Main()->BarStrip()->height();
    if (laid_out != Main()->centralWidget()->height()) return false;
    for (ToolWindow* bar : Bars())
      if (bar->isVisible() && BarRect(bar).intersects(Roll())) return false;
    return true;
  }
  std::vector<QPoint> Places() const {
    std::vector<QPoint> places;
    for (ToolWindow* bar : Bars()) places.push_back(bar->ScreenPosition());
    return places;
  }
  void ExpectOnTheScreen(const char* when) const {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(Main()->frameGeometry())) << when;
    for (ToolWindow* bar : Bars())
      EXPECT_TRUE(screen.contains(BarRect(bar))) << when << ", " << bar->objectName().toStdString();
  }
};

TEST_F(BarPlacesTest, MaximisingPutsTheBarsBelowTheRollAndRestoringBringsThemBack) {
  Start();
  ASSERT_TRUE(BarsClearOfTheRoll());
  const std::vector<QPoint> before = Places();
  Main()->showMaximized();
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Main()->frameGeometry() == screen && BarsClearOfTheRoll(); },
                      SETTLE_DEADLINE_MS));
  EXPECT_GT(Main()->BarStrip()->height(), 0);
  ExpectOnTheScreen("maximised");
  Main()->showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Places() == before && BarsClearOfTheRoll(); },
                              SETTLE_DEADLINE_MS));
  EXPECT_EQ(Main()->BarStrip()->height(), 0);
  ExpectOnTheScreen("restored");
}

TEST_F(BarPlacesTest, AWindowResizedOverItsBarsMovesThemAside) {
  Start();
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // As tall as the screen: the bars below it have no room left there.
  Main()->resize(Main()->width(), screen.height() - 40);
  EXPECT_TRUE(QTest::qWaitFor([&] { return BarsClearOfTheRoll(); }, SETTLE_DEADLINE_MS));
  ExpectOnTheScreen("resized");
}

TEST_F(BarPlacesTest, AWindowMovedOverItsBarsMovesThemAside) {
  Start();
  QTest::qWait(START_PLACED_MS);  // the start's own placement is over
  // Down over the bars below it, still on the screen.
  const QPoint down(0, QRect(Tracks()->ScreenPosition(), Tracks()->size()).center().y() -
                           Main()->frameGeometry().bottom());
  Main()->move(Main()->pos() + down);
  ASSERT_TRUE(Roll().intersects(QRect(Tracks()->ScreenPosition(), Tracks()->size())));
  EXPECT_TRUE(QTest::qWaitFor([&] { return BarsClearOfTheRoll(); }, SETTLE_DEADLINE_MS));
  ExpectOnTheScreen("moved");
}

TEST_F(BarPlacesTest, BarsSavedInTheStripComeBackToTheirOwnPlaces) {
  WriteSettings(
      "[WINDOW]\nleft=300\ntop=100\nright=900\nbottom=600\nWindowState=1\n"
      "[TRACK]\nleft=310\ntop=760\n[PLAYWINDOW]\nleft=310\ntop=850\n"
      "[COPYWINDOW]\nleft=700\ntop=850\n");
  Start();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Main()->BarStrip()->height() > 0 && BarsClearOfTheRoll(); },
                      SETTLE_DEADLINE_MS));
  ASSERT_TRUE(QuitSequence());
  std::string text = SettingsText();
  EXPECT_NE(text.find("[TRACK]\nleft=310\ntop=760\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[PLAYWINDOW]\nleft=310\ntop=850\n"), std::string::npos) << text;
}

TEST_F(BarPlacesTest, DockedBarsLieInsideTheMainWindowBelowTheRoll) {
  Start();
  const std::vector<QPoint> floating = Places();
  OnCommand(CMD_DOCK_BARS);
  EXPECT_EQ(DockBars.load(), 1);
  EXPECT_TRUE(MenuChecked(CMD_DOCK_BARS));
  EXPECT_TRUE(QTest::qWaitFor([&] { return BarsClearOfTheRoll(); }, SETTLE_DEADLINE_MS));
  const int full_strip = Main()->BarStrip()->height();
  for (ToolWindow* bar : Bars()) {
    std::string name = bar->objectName().toStdString();
    EXPECT_TRUE(bar->Docked()) << name;
    EXPECT_TRUE(bar->isVisible()) << name;
    EXPECT_GT(GlobalRect(bar).top(), GlobalRect(Main()->HorizontalBar()).bottom()) << name;
    EXPECT_TRUE(GlobalRect(Main()).contains(GlobalRect(bar))) << name;
  }
  // The toolbar's key still hides and shows it; the strip gives the roll its room.
  PressKey(Qt::Key_F9);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Main()->BarStrip()->height() < full_strip; },
                              SETTLE_DEADLINE_MS));
  PressKey(Qt::Key_F9);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Main()->BarStrip()->height() == full_strip; },
                              SETTLE_DEADLINE_MS));

  ASSERT_TRUE(QuitSequence());
  EXPECT_NE(SettingsText().find("DockBars=1\n"), std::string::npos);
  RestartAfterQuit();
  for (ToolWindow* bar : Bars()) EXPECT_TRUE(bar->Docked()) << bar->objectName().toStdString();
  OnCommand(CMD_DOCK_BARS);
  EXPECT_EQ(DockBars.load(), 0);
  for (ToolWindow* bar : Bars()) EXPECT_FALSE(bar->Docked()) << bar->objectName().toStdString();
  EXPECT_EQ(Places(), floating);
  EXPECT_EQ(Main()->BarStrip()->height(), 0);
}

}  // namespace
