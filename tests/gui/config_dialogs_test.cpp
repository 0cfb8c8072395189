// The Instruments and Song Properties windows as a user works them: opened by
// their shortcuts and the track bar, driven by keys and clicks, closed with
// Enter and Esc.
#include <functional>

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "dialogs/gui/dialog_control_ids.h"
#include "dialogs/gui/instruments_window.h"
#include "dialogs/gui/song_properties_window.h"
#include "dialogs/gui/waveform_chart_widget.h"
#include "dialogs/waveform_chart.h"
#include "edit/selection.h"
#include "model/song.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/control_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/player.h"
#include "sound/transport.h"
#include "view/selection_view.h"

namespace {

// Drives the Instruments and Song Properties windows with synthetic Qt events, then checks the
// song, the bars and the title. A window blocks the call that opens it, so a test first hands its
// steps to WhenOpen, which arms a zero-delay timer, and only then presses the key or gives the
// command. The timer fires inside the window's own event loop, works it and closes it if it is
// still up. Opened must be asked afterwards: it drops the timer and tells whether the steps ran.
void SendKey(QWidget* to, int qt_key) {
  QKeyEvent press(QEvent::KeyPress, qt_key, Qt::NoModifier);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, qt_key, Qt::NoModifier);
  QApplication::sendEvent(to, &release);
}

void ClickChart(WaveformChartWidget* chart, int wave) {
  // The click lands on the middle of the cell, so it selects `wave` and not a neighbour that
  // shares an edge.
  const ChartRect cell = ChartCell(wave);
  const QPointF at(cell.left + cell.width / 2, cell.top + cell.height / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, chart->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &press);
  // Qt reports the buttons still held after the event, so the release names the left button as its
  // cause but holds none.
  QMouseEvent release(QEvent::MouseButtonRelease, at, chart->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &release);
}

class ConfigDialogsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }

  // Runs `act` on the modal window of type W as soon as it is open; `opened`
  // tells afterwards whether it was. A window left open is closed with Esc so
  // a failing test cannot hang. The shortcut runs its window to the end, so
  // by the time it returns the check has run, or no window came.
  template <typename W>
  void WhenOpen(std::function<void(W*)> act) {
    // Cleared on each arming, so a window opened earlier in the same test cannot count for this
    // one.
    opened_ = false;
    check_ = std::make_unique<QTimer>();
    check_->setSingleShot(true);
    QObject::connect(check_.get(), &QTimer::timeout, [this, act] {
      // Null when no window came up; the cast then gives null too, `act` is skipped and `opened_`
      // stays false. A window of another type also fails the cast.
      QWidget* modal = QApplication::activeModalWidget();
      if (W* window = qobject_cast<W*>(modal)) {
        opened_ = true;
        act(window);
      }
      // Asked again because `act` may have closed the window itself. This also closes a window of
      // the wrong type, which would otherwise block the test.
      if (QApplication::activeModalWidget())
        SendKey(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    check_->start(0);
  }
  // No check is left to fire in a later window.
  bool Opened() {
    // Destroying the timer cancels a timeout that is still pending.
    check_.reset();
    return opened_;
  }

  std::unique_ptr<QTimer> check_;
  bool opened_ = false;
};

TEST_F(ConfigDialogsTest, F2ConvertsTheTempoSetsTheGridAndOkClearsTheSelection) {
  SelectAll();
  SetCopyBarStatus("selected");
  bool bars_were_off = false;
  WhenOpen<SongPropertiesWindow>([&](SongPropertiesWindow* w) {
    bars_were_off = !Player()->isEnabled() && !Tracks()->isEnabled() && !Copy()->isEnabled();
    w->Field(ID_BPM)->setText("120");
    w->Button(ID_TO_WAIT)->click();
    // At the four steps per beat of a new song, 60000 / 120 / 4 = 125. The conversion comes before
    // the grid is switched to three steps.
    EXPECT_EQ(w->Field(ID_WAIT)->text(), "125");
    w->GridList()->setCurrentRow(2);  // 4 Beat:3 Step
    EXPECT_FALSE(w->Field(ID_CUSTOM_BEATS)->isEnabled());
    w->Field(ID_LOOP_END)->setText("8");
    SendKey(w->Field(ID_LOOP_END), Qt::Key_Return);
  });
  PressKey(Qt::Key_F2);
  ASSERT_TRUE(Opened());
  EXPECT_TRUE(bars_were_off);
  EXPECT_TRUE(Player()->isEnabled() && Tracks()->isEnabled() && Copy()->isEnabled());
  EXPECT_EQ(TheSong().info.wait, 125);
  EXPECT_EQ(TheSong().info.steps_per_beat, 3);
  // The loop end is typed in measures and stored in steps: 4 beats of 3 steps make 12 steps a
  // measure, so 8 becomes 96.
  EXPECT_EQ(TheSong().info.loop_end, 8 * 12);
  EXPECT_EQ(Tracks()->WaitText(), "125");
  EXPECT_EQ(TheSelection().sel_track, NO_SELECTION);
  EXPECT_EQ(Copy()->StatusText(), "");
  EXPECT_EQ(Main()->windowTitle(), "Untitled* - Kantiva 3");
}

TEST_F(ConfigDialogsTest, ARefusedOkKeepsTheWindowOpenAndEscLeavesTheSong) {
  AnswerEveryBox boxes(MSG_RESULT_OK);
  bool still_open = false;
  WhenOpen<SongPropertiesWindow>([&](SongPropertiesWindow* w) {
    w->Field(ID_WAIT)->setText("2001");
    w->Button(ID_OK)->click();
    // Read before the Esc below, which closes the window whether or not OK was refused.
    still_open = w->isVisible();
    SendKey(w, Qt::Key_Escape);
  });
  OnCommand(CMD_SONG_PROPERTIES);
  ASSERT_TRUE(Opened());
  EXPECT_TRUE(still_open);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Value must be in range (1-2000)."});
  // 128 is the wait of a new song, so the refused 2001 never reached it.
  EXPECT_EQ(TheSong().info.wait, 128);
}

TEST_F(ConfigDialogsTest, ArrowKeysWalkTheListsAndEnterSavesWhatWasHeard) {
  std::vector<QString> labels;
  WhenOpen<InstrumentsWindow>([&](InstrumentsWindow* w) {
    QListWidget* first = w->List(0);
    first->setFocus();
    SendKey(first, Qt::Key_Down);
    SendKey(first, Qt::Key_Down);
    // From row 0 two steps down give wave 2. It is read from the dialog's working copy; the song
    // gets it when Enter closes the window.
    EXPECT_EQ(w->Dialog().Work().tracks[0].wave, 2);
    SendKey(first, Qt::Key_Right);
    // The focus change is waited for, since it need not be complete when the key event returns.
    EXPECT_TRUE(WaitFor([w] { return QApplication::focusWidget() == w->List(1); }));
    labels = {w->Label(0)->text(), w->Label(1)->text()};
    // The chart works on the list that has the focus, here the second, so track 1 gets wave 37 and
    // track 0 keeps 2.
    ClickChart(w->Chart(), 37);
    EXPECT_EQ(w->List(1)->currentRow(), 37);
    EXPECT_EQ(w->Chart()->Choice(), 37);
    w->PipiBox(0)->setChecked(true);
    SendKey(w->List(1), Qt::Key_Return);
  });
  PressKey(Qt::Key_F1);
  ASSERT_TRUE(Opened());
  EXPECT_EQ(labels, (std::vector<QString>{"1", "[2]"}));
  EXPECT_EQ(TheSong().info.tracks[0].wave, 2);
  EXPECT_EQ(TheSong().info.tracks[1].wave, 37);
  EXPECT_EQ(TheSong().info.tracks[0].pipi, 1);
  // A single undo takes back both waves and the check box, so Enter stores the whole window as one
  // step.
  PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(TheSong().info.tracks[0].wave, 0);
  EXPECT_EQ(TheSong().info.tracks[1].wave, 11);
  EXPECT_EQ(TheSong().info.tracks[0].pipi, 0);
}

TEST_F(ConfigDialogsTest, TheTrackBarOpensInstrumentsAndEscChangesNothing) {
  const int32_t steps_before = TheSong().undo_index;
  WhenOpen<InstrumentsWindow>([&](InstrumentsWindow* w) {
    w->List(9)->setCurrentRow(5);
    EXPECT_EQ(w->Label(9)->text(), "[W]");
    EXPECT_EQ(w->Chart()->Choice(), -1) << "no waveform for a drum track";
    w->HeightButton()->click();
    EXPECT_EQ(w->List(0)->height(), InstrumentListLayout(1).melody_height);
    w->KeyBar()->setValue(49);
    // 49 is 4 * 12 + 1, one semitone above a C.
    EXPECT_EQ(w->KeyName()->text(), "C#");
    SendKey(w->List(9), Qt::Key_Escape);
  });
  Click(CMD_TRACK_BAR_INSTRUMENTS);
  ASSERT_TRUE(Opened());
  EXPECT_EQ(TheSong().info.tracks[9].wave, 2) << "drum W of a new song";
  EXPECT_EQ(TheSong().undo_index, steps_before);
  EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3");
}

TEST_F(ConfigDialogsTest, WhilePlayingNeitherDialogOpens) {
  Player()->Button(CMD_PLAYER_PLAY)->click();
  ASSERT_TRUE(TheTransport().playing);
  // QDialog is a base of both windows, so the check would accept whichever of them opened.
  WhenOpen<QDialog>([](QDialog*) {});
  PressKey(Qt::Key_F1);
  PressKey(Qt::Key_F2);
  EXPECT_FALSE(Opened());
  Player()->Button(CMD_PLAYER_STOP)->click();
}

}  // namespace
