// The exports and the small dialogs, driven through the menu commands as a
// user would, with modal dialogs answered from a timer.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

#include <chrono>
#include <functional>
#include <iterator>
#include <thread>

#include "dialogs/gui/audio_export_window.h"
#include "dialogs/gui/help_window.h"
#include "files/midi_options.h"
#include "model/song.h"
#include "model/undo.h"
#include "program_fixture.h"
#include "shell/command_routing.h"
#include "shell/document.h"
#include "support/cli_path.h"
#include "support/song_fixture.h"
#include "view/themes.h"

namespace {

namespace fs = std::filesystem;

// Runs `answer` on the next modal dialog once it is open.
void WhenModalOpens(std::function<void(QWidget*)> answer) {
  QTimer::singleShot(0, [answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else {
      WhenModalOpens(answer);
    }
  });
}

void PressButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
    if (QPushButton* button = box->button(which)) {
      button->click();
      return;
    }
  }
}

std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class DialogsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    Song& song = TheSong();
    song.info.wait = 60;
    song.info.loop_end = 16;
    for (int t = 0; t < 8; ++t) song.info.tracks[t].wave = uint8_t(11 * t);
    for (int x = 0; x < 16; x += 2) PlaceRecord(song, 0, TestRecord{x, 2, uint8_t(36 + x), 200, 6});
  }
};

TEST_F(DialogsTest, MidiExportStoresThePanelAndWritesTheFile) {
  song_path = folder_ + "/tune.kan";
  QString proposed;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    proposed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    EXPECT_EQ(dialog->findChild<QComboBox*>("program_2")->currentText(), "011 Vibraphone");
    dialog->findChild<QLineEdit*>("title")->setText("Night Drive");
    dialog->findChild<QLineEdit*>("repeat_count")->setText("100000");
    dialog->findChild<QPushButton*>("all_80")->click();
    dialog->findChild<QComboBox*>("program_1")->setCurrentIndex(16);
    dialog->selectFile(QString::fromStdString(folder_ + "/night"));  // no extension: "mid" is added
    static_cast<QDialog*>(dialog)->accept();
  });
  OnCommand(40259);
  EXPECT_EQ(proposed, "tune.mid");
  EXPECT_EQ(midi_title, "Night Drive");
  EXPECT_EQ(midi_repeat, 65535);
  EXPECT_EQ(midi_program[0], 16);
  EXPECT_EQ(midi_program[7], 80);
  std::vector<char> file = Bytes(folder_ + "/night.mid");
  ASSERT_GT(file.size(), 14u);
  EXPECT_EQ(std::string(file.data(), 4), "MThd");
  EXPECT_NE(std::string(file.begin(), file.end()).find("Night Drive"), std::string::npos);

  // Cancelled, the panel stores nothing.
  WhenModalOpens([](QWidget* modal) {
    modal->findChild<QLineEdit*>("title")->setText("Not this");
    static_cast<QDialog*>(modal)->reject();
  });
  OnCommand(40259);
  EXPECT_EQ(midi_title, "Night Drive");
}

// The menu command's steps, with kantiva-cli from the build tree.
void StartExport(const std::string& cli) {
  AudioExportSettings settings;
  if (AskAudioExportSettings(nullptr, "Untitled.wav", &settings)) StartAudioExportRun(nullptr, settings, cli);
}

// Waits for the render as the window does, handling its events meanwhile.
void WaitForRunToEnd() {
  while (RunningAudioExport()) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  QApplication::processEvents();
}

TEST_F(DialogsTest, AudioExportFinishesLikeTheCommandLineAndCancelLeavesNoFile) {
  AnswerEveryBox notices(MSG_RESULT_OK);
  TheSong().mute[1] = 1;
  const std::string wav = folder_ + "/tune.wav";
  const std::string saved = folder_ + "/saved.kan";
  ASSERT_TRUE(TheSong().Save(saved.c_str()));
  WhenModalOpens([&](QWidget* modal) {
    modal->findChild<QLineEdit*>("path")->setText(QString::fromStdString(wav));
    modal->findChild<QDoubleSpinBox*>("fade")->setValue(0.5);
    modal->findChild<QComboBox*>("rate")->setCurrentText("44100");
    PressButton(modal, QDialogButtonBox::Ok);
  });
  StartExport(CliPath().string());
  ASSERT_NE(RunningAudioExport(), nullptr);
  EXPECT_TRUE(RunningAudioExport()->Progress()->isVisible());
  // The window goes on editing; the render keeps the song as it was.
  RecordEdit();
  TheSong().info.wait = 200;
  PlaceRecord(TheSong(), 3, TestRecord{1, 8, 60, 254, 6});
  WaitForRunToEnd();
  ASSERT_EQ(notices.texts.size(), 1u);
  EXPECT_NE(notices.texts[0].find("seconds of sound"), std::string::npos) << notices.texts[0];
  const std::string cli_wav = folder_ + "/cli.wav";
  std::string command = CliPath().string() + " render " + saved + " -o " + cli_wav + " --fade 0.5 --rate 44100 --mute 2";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(Bytes(wav) == Bytes(cli_wav));

  const std::string long_wav = folder_ + "/long.wav";
  WhenModalOpens([&](QWidget* modal) {
    modal->findChild<QLineEdit*>("path")->setText(QString::fromStdString(long_wav));
    modal->findChild<QSpinBox*>("passes")->setValue(20000);
    PressButton(modal, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(MenuEnabled(40300));  // the File menu's item runs this with kantiva-cli beside the program
  StartExport(CliPath().string());
  ASSERT_NE(RunningAudioExport(), nullptr);
  while (RunningAudioExport()->Job().Percent() < 1) QApplication::processEvents();
  QProgressDialog* progress = RunningAudioExport()->Progress();
  progress->findChild<QPushButton*>()->click();
  WaitForRunToEnd();
  EXPECT_FALSE(fs::exists(long_wav));
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().string().find("long.wav"), std::string::npos) << entry.path();
  EXPECT_EQ(notices.texts.size(), 1u) << "a cancelled export says nothing";
}

TEST_F(DialogsTest, HelpKeepsItsPlaceWhenClosedAndOpenedAgain) {
  OnCommand(40100);
  HelpWindow* help = program_->Ui().Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->Text()->toPlainText().startsWith("Kantiva user manual"));
  EXPECT_FALSE(help->Text()->textCursor().hasSelection());
  QScrollBar* bar = help->Text()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 40);
  bar->setValue(40);
  help->findChild<QPushButton*>("close")->click();
  EXPECT_FALSE(help->isVisible());
  PressKey(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(program_->Ui().Help(), help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(bar->value(), 40);
  EXPECT_FALSE(help->Text()->textCursor().hasSelection());
}

TEST_F(DialogsTest, AboutAndMemoryUsageDisableTheBarsWhileOpen) {
  bool bars_enabled = true;
  QStringList credits;
  WhenModalOpens([&](QWidget* modal) {
    bars_enabled = Tracks()->isEnabled() || Player()->isEnabled();
    for (QLabel* label : modal->findChildren<QLabel*>("credit")) credits << label->text();
    EXPECT_EQ(modal->windowTitle(), "About Kantiva");
    PressButton(modal, QDialogButtonBox::Ok);
  });
  OnCommand(40018);
  EXPECT_FALSE(bars_enabled);
  EXPECT_EQ(credits.size(), 3);
  EXPECT_TRUE(Tracks()->isEnabled());

  QString used_1, free_1, used_q;
  WhenModalOpens([&](QWidget* modal) {
    used_1 = modal->findChild<QLineEdit*>("used_0")->text();
    free_1 = modal->findChild<QLineEdit*>("free_0")->text();
    used_q = modal->findChild<QLineEdit*>("used_8")->text();
    PressButton(modal, QDialogButtonBox::Ok);
  });
  OnCommand(40017);
  EXPECT_EQ(used_1, "8");
  EXPECT_EQ(free_1, "4088");
  EXPECT_EQ(used_q, "0");
}

TEST_F(DialogsTest, ThemesOkSwitchesAndCancelOrNoChoiceKeeps) {
  const std::string themes = ThemesFolder();
  const std::string night = themes + "/Kantiva test theme";
  fs::create_directories(night);
  auto choose = [&](const QString& item, QDialogButtonBox::StandardButton button) {
    WhenModalOpens([item, button](QWidget* modal) {
      auto* list = modal->findChild<QListWidget*>("themes");
      EXPECT_EQ(list->item(0)->text(), "Kantiva 3 (default)");
      EXPECT_TRUE(list->selectedItems().isEmpty());
      if (!item.isEmpty()) list->setCurrentItem(list->findItems(item, Qt::MatchExactly).value(0));
      PressButton(modal, button);
    });
    OnCommand(40290);
  };
  choose("Kantiva test theme", QDialogButtonBox::Ok);
  EXPECT_EQ(CurrentThemePath, night);
  choose("Kantiva 3 (default)", QDialogButtonBox::Cancel);
  EXPECT_EQ(CurrentThemePath, night);
  choose("", QDialogButtonBox::Ok);
  EXPECT_EQ(CurrentThemePath, night);
  choose("Kantiva 3 (default)", QDialogButtonBox::Ok);
  EXPECT_EQ(CurrentThemePath, "");
  fs::remove_all(night);
}

}  // namespace
