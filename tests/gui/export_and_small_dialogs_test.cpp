// The exports and the small dialogs, driven through the menu commands as a
// user would, with modal dialogs answered from a timer.
#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <thread>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

#include "base/paths.h"
#include "dialogs/gui/audio_export_window.h"
#include "dialogs/gui/help_window.h"
#include "dialogs/help_and_about.h"
#include "files/midi_options.h"
#include "files/song_file.h"
#include "kantiva_version.h"
#include "model/song.h"
#include "model/undo.h"
#include "program_fixture.h"
#include "resources/sound_resources.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/document.h"
#include "shell/player.h"
#include "sound/one_shot.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "support/cli_path.h"
#include "support/song_fixture.h"
#include "view/themes.h"
#include "view/view_state.h"

namespace {

namespace fs = std::filesystem;

// Runs `answer` on the next modal dialog once it is open.
void WhenModalOpens(std::function<void(QWidget*)> answer) {
  // The lambda holds its own copy of `answer`, because this function returns long before the timer
  // fires. It has to be called before the command that opens the dialog, as that command does not
  // return until the dialog is closed.
  QTimer::singleShot(0, [answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else {
      // Nothing is open yet, so the same answer is queued again; the polling goes on until a modal
      // window appears.
      WhenModalOpens(answer);
    }
  });
}

// Clicks the first match among the dialog's button boxes. Without a match nothing is pressed and
// the dialog stays open.
void PressButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
    if (QPushButton* button = box->button(which)) {
      button->click();
      return;
    }
  }
}

// A file that cannot be opened gives an empty vector, so callers see a missing file as a failed
// size or content check.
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
    // Waves 0, 11, 22 up to 77, a different one on each melody track, so a mix-up between tracks
    // would show in the export panel.
    for (int t = 0; t < 8; ++t) song.info.tracks[t].wave = uint8_t(11 * t);
    // Eight notes at steps 0, 2 up to 14, with keys 36 to 50. The memory usage test counts on
    // these eight.
    for (int x = 0; x < 16; x += 2) PlaceRecord(song, 0, TestRecord{x, 2, uint8_t(36 + x), 200, 6});
  }
};

TEST_F(DialogsTest, MidiExportStoresThePanelAndWritesTheFile) {
  // Only the name matters here: the export proposes it with its extension changed, "tune.kan" to
  // "tune.mid". No such file needs to exist.
  TheDocument().song_path = folder_ + "/tune.kan";
  QString proposed;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // "fileNameEdit" is the name Qt's own file dialog gives its file name field; the other names
    // looked up here belong to the controls added to it.
    proposed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    // The panel's names count from 1, so this is track index 1, whose wave 11 is proposed as the
    // program of the same number.
    EXPECT_EQ(dialog->findChild<QComboBox*>("program_2")->currentText(), "011 Vibraphone");
    dialog->findChild<QLineEdit*>("title")->setText("Night Drive");
    dialog->findChild<QLineEdit*>("repeat_count")->setText("100000");
    // This sets every program to 80, so it has to come before the single choice below, which it
    // would overwrite.
    dialog->findChild<QPushButton*>("all_80")->click();
    dialog->findChild<QComboBox*>("program_1")->setCurrentIndex(16);
    dialog->selectFile(QString::fromStdString(folder_ + "/night"));  // no extension: "mid" is added
    // QFileDialog declares accept as protected. Through the QDialog base it can be called, and
    // being virtual it still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
  });
  OnCommand(CMD_EXPORT_MIDI);
  EXPECT_EQ(proposed, "tune.mid");
  EXPECT_EQ(TheMidiOptions().midi_title, "Night Drive");
  // The typed 100000 is brought down to the largest count allowed, 65535.
  EXPECT_EQ(TheMidiOptions().midi_repeat, 65535);
  EXPECT_EQ(TheMidiOptions().midi_program[0], 16);
  EXPECT_EQ(TheMidiOptions().midi_program[7], 80);
  std::vector<char> file = Bytes(folder_ + "/night.mid");
  // A MIDI header chunk takes 14 bytes: four for "MThd", four for the length and six of data.
  ASSERT_GT(file.size(), 14u);
  EXPECT_EQ(std::string(file.data(), 4), "MThd");
  EXPECT_NE(std::string(file.begin(), file.end()).find("Night Drive"), std::string::npos);

  // Cancelled, the panel stores nothing.
  WhenModalOpens([](QWidget* modal) {
    modal->findChild<QLineEdit*>("title")->setText("Not this");
    static_cast<QDialog*>(modal)->reject();
  });
  OnCommand(CMD_EXPORT_MIDI);
  EXPECT_EQ(TheMidiOptions().midi_title, "Night Drive");
}

TEST_F(DialogsTest, MidiExportOctaveChoiceIsStoredAndShownAgain) {
  EXPECT_FALSE(TheMidiOptions().midi_octave_as_written_before);
  // Starts as true, so the later check for false passes only if the lambda really read the box.
  bool shown_checked = true;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = modal->findChild<QCheckBox*>("octave_as_written_before");
    ASSERT_NE(box, nullptr);
    shown_checked = box->isChecked();
    box->setChecked(true);
    static_cast<QFileDialog*>(modal)->selectFile(QString::fromStdString(folder_ + "/low.mid"));
    static_cast<QDialog*>(modal)->accept();
  });
  OnCommand(CMD_EXPORT_MIDI);
  EXPECT_FALSE(shown_checked);
  EXPECT_TRUE(TheMidiOptions().midi_octave_as_written_before);
  std::vector<char> file = Bytes(folder_ + "/low.mid");
  // 0x90 is a note-on for the first channel, and the note's volume 200 is written as velocity 100.
  // The cast is needed because the file is read as char.
  const char first_note[] = {char(0x90), 36 + 12, 100};  // key 36 an octave below its sound
  // The bytes are searched for, as the position of the first note depends on the events written
  // before it.
  EXPECT_NE(std::search(file.begin(), file.end(), first_note, first_note + 3), file.end());

  WhenModalOpens([&](QWidget* modal) {
    shown_checked = modal->findChild<QCheckBox*>("octave_as_written_before")->isChecked();
    static_cast<QDialog*>(modal)->reject();
  });
  // Opened a second time and cancelled, just to see that the stored choice is shown.
  OnCommand(CMD_EXPORT_MIDI);
  EXPECT_TRUE(shown_checked);
}

// The window's export refuses a file beyond the limit through the message
// sink, as the command line does, and writes nothing.
TEST_F(DialogsTest, MidiExportOfAFileTooLargeIsRefusedWithAMessage) {
  AnswerEveryBox notices(MSG_RESULT_OK);
  Song& song = TheSong();
  song.info.loop_end = 2000;
  // Seven tracks get 1,000 notes each. Repeated 65,535 times that is about 459 million notes, and
  // with an on and an off event of several bytes for each the file passes 2 GiB.
  for (int t = 1; t < 8; ++t) {
    for (int x = 0; x < 2000; x += 2)
      PlaceRecord(song, t, TestRecord{x, 1, uint8_t(30 + x % 40), 200, uint8_t(x % 13)});
  }
  WhenModalOpens([&](QWidget* modal) {
    modal->findChild<QLineEdit*>("repeat_count")->setText("65535");
    static_cast<QFileDialog*>(modal)->selectFile(QString::fromStdString(folder_ + "/huge.mid"));
    static_cast<QDialog*>(modal)->accept();
  });
  OnCommand(CMD_EXPORT_MIDI);
  ASSERT_EQ(notices.texts.size(), 1u);
  // rfind with position 0 matches only at the start of the text. The computed size that follows is
  // left out of the comparison.
  EXPECT_EQ(notices.texts[0].rfind("cannot write " + folder_ + "/huge.mid: the file would be ", 0),
            0u)
      << notices.texts[0];
  EXPECT_NE(notices.texts[0].find("more than the limit of 2,147,483,648 bytes"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_ + "/huge.mid"));
  // The refused export must not leave a temporary file behind either.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

// The menu command's steps, with kantiva-cli from the build tree.
void StartExport(const std::string& cli) {
  AudioExportSettings settings;
  // A cancelled dialog starts no run, so RunningAudioExport stays null in that case.
  if (AskAudioExportSettings(nullptr, "Untitled.wav", &settings))
    StartAudioExportRun(nullptr, settings, cli);
}

// A whole render under a sanitizer on a busy machine.
constexpr std::chrono::milliseconds RENDER_WAIT{60000};

// Waits for the render as the window does, handling its events meanwhile; the
// finished run's windows are then deleted.
void WaitForRunToEnd() {
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(WaitFor([] { return RunningAudioExport() == nullptr; }, RENDER_WAIT));
  // Qt holds back objects given to deleteLater until deferred deletions are handled; this handles
  // them now, so no window of this run is left for the next step.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DialogsTest, AudioExportFinishesLikeTheCommandLineAndCancelLeavesNoFile) {
  AnswerEveryBox notices(MSG_RESULT_OK);
  // Index 1 here is the track the command line below calls 2.
  TheSong().mute[1] = 1;
  const std::string wav = folder_ + "/tune.wav";
  const std::string saved = folder_ + "/saved.kan";
  // Saved before the edits further down, so the command line renders the same song the window
  // started from.
  ASSERT_TRUE(Save(TheSong(), saved.c_str()));
  WhenModalOpens([&](QWidget* modal) {
    modal->findChild<QLineEdit*>("path")->setText(QString::fromStdString(wav));
    modal->findChild<QDoubleSpinBox*>("fade")->setValue(0.5);
    modal->findChild<QComboBox*>("rate")->setCurrentText("44100");
    PressButton(modal, QDialogButtonBox::Ok);
  });
  StartExport(CliPath().string());
  // StartExport returns while the render is still going, so the run has to be visible at this
  // point.
  ASSERT_NE(RunningAudioExport(), nullptr);
  EXPECT_TRUE(RunningAudioExport()->Progress()->isVisible());
  // The window goes on editing; the render keeps the song as it was.
  RecordEdit();
  // Either edit would change the sound: a longer wait stretches the song and the new note adds to
  // it. If one of them reached the running render, the comparison below would fail.
  TheSong().info.wait = 200;
  PlaceRecord(TheSong(), 3, TestRecord{1, 8, 60, 254, 6});
  WaitForRunToEnd();
  ASSERT_EQ(notices.texts.size(), 1u);
  EXPECT_NE(notices.texts[0].find("seconds of sound"), std::string::npos) << notices.texts[0];
  const std::string cli_wav = folder_ + "/cli.wav";
  // Repeats the choices made in the dialog, fade 0.5 and rate 44100, plus the mute, so that both
  // files must agree byte for byte.
  std::string command = CliPath().string() + " render " + saved + " -o " + cli_wav +
                        " --fade 0.5 --rate 44100 --mute 2";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(Bytes(wav) == Bytes(cli_wav));

  const std::string long_wav = folder_ + "/long.wav";
  WhenModalOpens([&](QWidget* modal) {
    modal->findChild<QLineEdit*>("path")->setText(QString::fromStdString(long_wav));
    // So many passes make the render long enough to be caught and cancelled while it runs.
    modal->findChild<QSpinBox*>("passes")->setValue(20000);
    PressButton(modal, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(MenuEnabled(
      CMD_EXPORT_AUDIO));  // the File menu's item runs this with kantiva-cli beside the program
  StartExport(CliPath().string());
  ASSERT_NE(RunningAudioExport(), nullptr);
  // Waits for the first percent, so that the cancel meets a render already at work and not one
  // about to start.
  ASSERT_TRUE(WaitFor([] { return RunningAudioExport()->Job().Percent() >= 1; }, RENDER_WAIT));
  QProgressDialog* progress = RunningAudioExport()->Progress();
  // A plain QProgressDialog has a single push button, its Cancel.
  progress->findChild<QPushButton*>()->click();
  WaitForRunToEnd();
  EXPECT_FALSE(fs::exists(long_wav));
  // Looks for the name anywhere in the path, so a partly written file with something added to its
  // name is found too.
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().string().find("long.wav"), std::string::npos) << entry.path();
  // The one notice is still that of the first, finished export.
  EXPECT_EQ(notices.texts.size(), 1u) << "a cancelled export says nothing";
}

TEST_F(DialogsTest, HelpKeepsItsPlaceWhenClosedAndOpenedAgain) {
  OnCommand(CMD_HELP);
  HelpWindow* help = program_->Ui().dialogs.Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->Text()->toPlainText().startsWith("Kantiva user manual"));
  EXPECT_FALSE(help->Text()->textCursor().hasSelection());
  QScrollBar* bar = help->Text()->verticalScrollBar();
  // A scroll bar limits setValue to its range, so without this room the place could not be kept at
  // 40.
  ASSERT_GT(bar->maximum(), 40);
  bar->setValue(40);
  help->findChild<QPushButton*>("close")->click();
  EXPECT_FALSE(help->isVisible());
  PressKey(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  // The same window is shown again and not a new one, which is why `bar` can still be used below.
  EXPECT_EQ(program_->Ui().dialogs.Help(), help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(bar->value(), 40);
  EXPECT_FALSE(help->Text()->textCursor().hasSelection());
}

TEST_F(DialogsTest, AboutAndMemoryUsageDisableTheBarsWhileOpen) {
  // Starts as true, so the test fails if the dialog never opens.
  bool bars_enabled = true;
  QStringList credits;
  WhenModalOpens([&](QWidget* modal) {
    bars_enabled = Tracks()->isEnabled() || Player()->isEnabled();
    for (QLabel* label : modal->findChildren<QLabel*>("credit")) credits << label->text();
    EXPECT_EQ(modal->windowTitle(), "About Kantiva");
    PressButton(modal, QDialogButtonBox::Ok);
  });
  // Returns once the lambda has pressed OK, so the checks after it see the bars as they are with
  // the dialog closed.
  OnCommand(CMD_ABOUT);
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
  OnCommand(CMD_MEMORY_USAGE);
  EXPECT_EQ(used_1, "8");
  // 4096 records per track, less the eight notes of the fixture.
  EXPECT_EQ(free_1, "4088");
  EXPECT_EQ(used_q, "0");
}

// Whether the mixer plays a buffer of the About sound's size, which no voice
// of the test song has.
bool AboutSoundPlays() {
  // The sound is recognised by its length in bytes alone, taken from the resource itself. If that
  // cannot be parsed the answer is false.
  PcmFormat format;
  std::span<const uint8_t> samples;
  if (!ParseRiffWave(FindSoundResource("CAT"), &format, &samples)) return false;
  constexpr SoundBuffer BUFFERS_LOOKED_AT = 4096;
  // Looks through the whole range and does not stop at a number without a buffer, since GetState
  // may fail for one and succeed for a later one.
  for (SoundBuffer buffer = 0; buffer < BUFFERS_LOOKED_AT; ++buffer) {
    SoundBufferState state;
    if (SoundMixer()->GetState(buffer, &state) && state.playing && state.bytes == samples.size())
      return true;
  }
  return false;
}

TEST_F(DialogsTest, AboutOpensOverAPlayingSongWithTheBuildsVersionAndDate) {
  // AboutSoundPlays uses the mixer without a check, so the test ends here if there is none.
  ASSERT_NE(SoundMixer(), nullptr);
  Player()->Button(CMD_PLAYER_PLAY)->click();
  ASSERT_TRUE(TheTransport().playing);
  bool opened = false, played_over_music = false;
  QString version, date;
  WhenModalOpens([&](QWidget* modal) {
    opened = modal->windowTitle() == "About Kantiva";
    version = modal->findChild<QLabel*>("version")->text();
    date = modal->findChild<QLabel*>("date")->text();
    // Asked while the dialog is open, and for both at once: the song must still be playing while
    // the About sound is heard.
    played_over_music = TheTransport().playing && AboutSoundPlays();
    PressButton(modal, QDialogButtonBox::Ok);
  });
  OnCommand(CMD_ABOUT);
  EXPECT_TRUE(opened);
  EXPECT_EQ(version.toStdString(), std::string("Kantiva ver.") + KANTIVA_VERSION);
  EXPECT_EQ(date.toStdString(), AboutDateText());
  EXPECT_TRUE(played_over_music);
  // Closing the dialog must not stop the song either.
  EXPECT_TRUE(TheTransport().playing);
  Player()->Button(CMD_PLAYER_STOP)->click();
}

TEST_F(DialogsTest, ThemesOkSwitchesAndCancelOrNoChoiceKeeps) {
  const ViewState& view = TheView();
  const std::string themes = ThemesFolder();
  const std::string night = themes + "/Kantiva test theme";
  // An empty folder is enough for its name to appear in the list.
  fs::create_directories(night);
  // Opens the dialog, picks `item` and presses `button`. An empty `item` leaves the list without a
  // choice.
  auto choose = [&](const QString& item, QDialogButtonBox::StandardButton button) {
    WhenModalOpens([item, button](QWidget* modal) {
      auto* list = modal->findChild<QListWidget*>("themes");
      EXPECT_EQ(list->item(0)->text(), "Kantiva 3 (default)");
      // Nothing is selected on opening, even when a theme is in use; that makes OK without a
      // choice possible.
      EXPECT_TRUE(list->selectedItems().isEmpty());
      if (!item.isEmpty()) list->setCurrentItem(list->findItems(item, Qt::MatchExactly).value(0));
      PressButton(modal, button);
    });
    OnCommand(CMD_THEMES);
  };
  choose("Kantiva test theme", QDialogButtonBox::Ok);
  EXPECT_EQ(view.CurrentThemePath, night);
  choose("Kantiva 3 (default)", QDialogButtonBox::Cancel);
  EXPECT_EQ(view.CurrentThemePath, night);
  // OK with nothing chosen keeps the night theme and does not fall back to the default.
  choose("", QDialogButtonBox::Ok);
  EXPECT_EQ(view.CurrentThemePath, night);
  choose("Kantiva 3 (default)", QDialogButtonBox::Ok);
  // The default theme is stored as an empty path.
  EXPECT_EQ(view.CurrentThemePath, "");
  fs::remove_all(night);
}

// Calls `found` with the message box that opens over the dialog, or with
// null once the deadline has passed without one.
void WhenBoxOpens(std::chrono::steady_clock::time_point deadline,
                  std::function<void(QMessageBox*)> found) {
  // The Themes dialog is itself modal, so the cast is what tells a message box from it. Each round
  // waits 10 ms and queues the next, and `found` is called once, with the box or with null.
  QTimer::singleShot(10, [deadline, found] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr || std::chrono::steady_clock::now() > deadline) {
      found(box);
    } else {
      WhenBoxOpens(deadline, found);
    }
  });
}

// Open Theme Folder with a stand-in for xdg-open first on the search path:
// one that fails as it does without a file manager, none at all, one that
// opens the folder. A failure shows the folder's path, selectable, and the reason.
TEST_F(DialogsTest, OpenThemeFolderSaysWhereTheFolderIsWhenNothingOpensIt) {
  struct Case {
    const char* name;
    const char* opener;  // the stand-in's shell text; null: no xdg-open on the path
    const char* reason;  // in the box; null: no box
  };
  const Case cases[] = {
      {"NoFileManager", "echo 'xdg-open: no method available' >&2; exit 3",
       "(xdg-open: no method available)"},
      {"SilentFailure", "exit 4", "(xdg-open ended with code 4)"},
      {"NoOpener", nullptr, "(xdg-open could not be started"},
      {"Opened", "exit 0", nullptr},
  };
  // Kept as a copy, because setenv may invalidate the text getenv points to.
  const std::string saved_path = getenv("PATH");
  const std::string bin = folder_ + "/bin";
  const std::string called = folder_ + "/opened";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(bin);
    // The record of the previous case has to go, or it could pass for a call made in this one.
    fs::remove(called);
    fs::create_directories(bin);
    if (c.opener != nullptr) {
      const std::string opener = bin + "/xdg-open";
      // The script writes each argument it receives followed by a bar, then runs the text of the
      // case. One argument P gives "P|", while a path split in two would give "a|b|".
      std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << called << "'\n"
                            << c.opener << "\n";
      // Gives the file its execute permission, without which it could not be started.
      fs::permissions(opener, fs::perms::owner_all);
    }
    // With a script the usual path follows, so the script is found first. Without one the path is
    // the empty folder alone, and a real xdg-open on the machine cannot be found.
    setenv("PATH", (bin + (c.opener != nullptr ? ":" + saved_path : "")).c_str(), 1);
    // Long enough for a slow start of the stand-in; a box ends the wait at once.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(c.reason ? 10 : 2);
    bool shown = false, selectable = false;
    QString text;
    WhenModalOpens([&](QWidget* themes) {
      themes->findChild<QPushButton*>("open_theme_folder")->click();
      // `themes` is captured by value because it is a parameter of the outer lambda, which has
      // returned by the time the box opens. The locals of the loop can be captured by reference,
      // as OnCommand below does not return until the dialog is closed.
      WhenBoxOpens(deadline, [&, themes](QMessageBox* box) {
        if (box != nullptr) {
          shown = true;
          text = box->text();
          selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
          // The box lies over the Themes dialog, so it is closed first and the dialog cancelled
          // after it.
          box->button(QMessageBox::Ok)->click();
        }
        PressButton(themes, QDialogButtonBox::Cancel);
      });
    });
    OnCommand(CMD_THEMES);
    // Put back before the checks, so that the next case and later tests start from the usual path.
    setenv("PATH", saved_path.c_str(), 1);
    // For the case that opens the folder, the whole two seconds have to pass without a box.
    EXPECT_EQ(shown, c.reason != nullptr) << text.toStdString();
    if (c.reason != nullptr) {
      EXPECT_TRUE(text.contains(QString::fromStdString(ThemesFolder()))) << text.toStdString();
      EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
      EXPECT_TRUE(selectable);
    }
    if (c.opener != nullptr) {
      // The folder is one argument, as it is, through no shell.
      const std::vector<char> arguments = Bytes(called);
      EXPECT_EQ(std::string(arguments.begin(), arguments.end()), ThemesFolder() + "|");
    }
  }
}

// File > Open Example in the real chooser, once per example song: it starts
// in the examples' folder, and the song chosen there is the one loaded.
TEST_F(DialogsTest, OpenExampleOpensEachExampleFromItsFolder) {
  const std::string examples = ExamplesFolder();
  ASSERT_FALSE(examples.empty());
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++seen;
    QString started_in;
    WhenModalOpens([&](QWidget* modal) {
      auto* chooser = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(chooser, nullptr);
      // Read before selectFile, so that it is the folder the chooser opened in.
      started_in = chooser->directory().absolutePath();
      chooser->selectFile(QString::fromStdString(entry.path().string()));
      static_cast<QDialog*>(chooser)->accept();
    });
    OnCommand(CMD_OPEN_EXAMPLE);
    EXPECT_EQ(started_in.toStdString(), examples);
    // The title carries the file's name and no star: the song is loaded and counts as unchanged.
    EXPECT_EQ(Main()->windowTitle().toStdString(), name + " - Kantiva 3");
    EXPECT_FALSE(TheDocument().song_untitled);
    int notes = 0;
    for (const TrackInfo& track : TheSong().info.tracks)
      for (const Note* n = track.first; n != nullptr; n = n->next) ++notes;
    // A title alone would not prove that the content was read, so at least one note must be found
    // across the tracks.
    EXPECT_GT(notes, 0);
  }
  // Guards the loop itself: with an empty folder none of the checks above would have run.
  EXPECT_EQ(seen, 3);
}

}  // namespace
