// The three bars under the pointer and the window system: a drag ends with
// its button however quickly that comes up, a bar stays whole on the screen,
// keeps its own size, and Reset Window Places puts everything back.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"

namespace {

// Longer than the pause the program waits for after the bars are first shown.
constexpr int START_PLACED_MS = 300;
// How long the program may take to answer a change of a window.
constexpr int SETTLE_DEADLINE_MS = 2000;
// A release after the pointer has stopped, as a hand lets go.
constexpr int RELEASE_GAP_MS = 20;
// The bars' margin, beside their controls.
const QPoint GRIP(3, 3);

class ToolWindowMovesTest : public ProgramTest {
 protected:
  std::vector<ToolWindow*> Bars() const { return {Player(), Tracks(), Copy()}; }
  void StartAndSettle() {
    Start();
    QTest::qWait(START_PLACED_MS);
  }
  static void Send(ToolWindow* bar, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
    QMouseEvent event(type, bar->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
  }
  static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(ToolWindowMovesTest, AQuickDragLeavesEveryBarWhereItWasLetGo) {
  StartAndSettle();
  for (ToolWindow* bar : Bars()) {
    const std::string name = bar->objectName().toStdString();
    ASSERT_EQ(bar->childAt(GRIP), nullptr) << name;
    for (int distance : {0, 1, 3, 5, 20}) {
      for (int gap_ms : {0, RELEASE_GAP_MS}) {
        const QPoint start = bar->ScreenPosition();
        const QPoint grip = start + GRIP;
        const QPoint offset(distance, -distance / 2);
        Send(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        if (distance > 0) Send(bar, QEvent::MouseMove, grip + offset, Qt::LeftButton);
        if (gap_ms > 0) QTest::qWait(gap_ms);
        Send(bar, QEvent::MouseButtonRelease, grip + offset, Qt::NoButton);
        // The pointer goes on without a button, then with one that was
        // pressed elsewhere: the bar stays.
        Send(bar, QEvent::MouseMove, grip + offset + QPoint(60, 30), Qt::NoButton);
        Send(bar, QEvent::MouseMove, grip + offset + QPoint(-90, 40), Qt::LeftButton);
        const QPoint expected = start + offset;
        EXPECT_EQ(bar->ScreenPosition(), expected)
            << name << " by " << distance << ", gap " << gap_ms;
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->frameGeometry().topLeft() == expected; },
                                    SETTLE_DEADLINE_MS))
            << name << " by " << distance << ", gap " << gap_ms;
      }
    }
  }
}

TEST_F(ToolWindowMovesTest, AMoveWithoutTheButtonEndsADragWhoseReleaseWasLost) {
  StartAndSettle();
  const QPoint start = Copy()->ScreenPosition();
  const QPoint grip = start + GRIP;
  Send(Copy(), QEvent::MouseButtonPress, grip, Qt::LeftButton);
  Send(Copy(), QEvent::MouseMove, grip + QPoint(5, 0), Qt::LeftButton);
  Send(Copy(), QEvent::MouseMove, grip + QPoint(200, -300), Qt::NoButton);
  Send(Copy(), QEvent::MouseMove, grip + QPoint(100, -200), Qt::LeftButton);
  EXPECT_EQ(Copy()->ScreenPosition(), start + QPoint(5, 0));
}

TEST_F(ToolWindowMovesTest, ADragStopsAtTheScreensEdge) {
  StartAndSettle();
  struct Case {
    const char* why;
    QPoint by;
  } cases[] = {{"down past the bottom", {0, 1200}},
               {"left past the edge", {-2000, 0}},
               {"up and right past the corner", {3000, -2000}}};
  for (const Case& c : cases) {
    const QPoint grip = Copy()->ScreenPosition() + GRIP;
    Send(Copy(), QEvent::MouseButtonPress, grip, Qt::LeftButton);
    Send(Copy(), QEvent::MouseMove, grip + c.by / 2, Qt::LeftButton);
    Send(Copy(), QEvent::MouseButtonRelease, grip + c.by, Qt::NoButton);
    EXPECT_TRUE(Screen().contains(QRect(Copy()->ScreenPosition(), Copy()->size()))) << c.why;
  }
}

TEST_F(ToolWindowMovesTest, ABarTheWindowSystemPutsOffTheScreenComesBack) {
  StartAndSettle();
  // As the window system would, behind the program's back.
  Copy()->move(Copy()->ScreenPosition() + QPoint(0, 889));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Screen().contains(QRect(Copy()->frameGeometry().topLeft(), Copy()->size())); },
      SETTLE_DEADLINE_MS));
  EXPECT_TRUE(Screen().contains(QRect(Copy()->ScreenPosition(), Copy()->size())));
}

TEST_F(ToolWindowMovesTest, EveryBarKeepsItsOwnSize) {
  StartAndSettle();
  for (ToolWindow* bar : Bars()) {
    const std::string name = bar->objectName().toStdString();
    EXPECT_EQ(bar->minimumSize(), bar->maximumSize()) << name;
    EXPECT_EQ(bar->size(), bar->minimumSize()) << name;
  }
  // The copy toolbar's lines change their texts; the bar does not grow with them.
  const QSize size = Copy()->size();
  Copy()->SetStatus(QString(300, 'W'));
  Copy()->SetHint(QString(300, 'W'));
  Copy()->SetIndicators("Current Current", "Grid Grid Grid", "Drag Drag Drag");
  QTest::qWait(START_PLACED_MS);
  EXPECT_EQ(Copy()->size(), size);
  EXPECT_EQ(Copy()->maximumSize(), size);
}

TEST_F(ToolWindowMovesTest, ResetWindowPlacesPutsEveryWindowWhereAFirstStartDoes) {
  StartAndSettle();
  const QRect main = Main()->geometry();
  std::vector<QPoint> bars;
  for (ToolWindow* bar : Bars()) bars.push_back(bar->ScreenPosition());
  auto all_back = [&] {
    if (Main()->isMaximized() || Main()->geometry() != main) return false;
    for (size_t i = 0; i < bars.size(); ++i)
      if (Bars()[i]->ScreenPosition() != bars[i]) return false;
    return true;
  };

  Main()->move(main.topLeft() + QPoint(-200, -50));
  Main()->resize(main.size() - QSize(300, 200));
  Tracks()->PlaceAt(1100, 20);
  Copy()->PlaceAt(10, 10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Main()->geometry() != main; }, SETTLE_DEADLINE_MS));
  OnCommand(CMD_RESET_WINDOW_PLACES);
  EXPECT_TRUE(QTest::qWaitFor(all_back, SETTLE_DEADLINE_MS));

  Main()->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Main()->geometry() != main; }, SETTLE_DEADLINE_MS));
  OnCommand(CMD_RESET_WINDOW_PLACES);
  EXPECT_TRUE(QTest::qWaitFor(all_back, SETTLE_DEADLINE_MS));
}

}  // namespace
