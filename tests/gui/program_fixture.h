// One started desktop program per test, with its settings file in a fresh
// folder so no test touches a real one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "base/message_box.h"
#include "shell/gui/copy_bar.h"
#include "shell/gui/desktop_program.h"
#include "shell/gui/main_window.h"
#include "shell/gui/player_bar.h"
#include "shell/gui/track_bar.h"
#include "shell/gui/view_canvas.h"
#include "wait_for.h"

// Answers every message box with one button and keeps the texts shown.
class AnswerEveryBox : public MessageSink {
 public:
  explicit AnswerEveryBox(int answer) : answer_(answer) { previous_ = SetMessageSink(this); }
  ~AnswerEveryBox() override { SetMessageSink(previous_); }
  int Show(const void*, std::string_view text, std::string_view, unsigned) override {
    texts.emplace_back(text);
    return answer_;
  }
  std::vector<std::string> texts;

 private:
  int answer_;
  MessageSink* previous_;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kantiva-gui-XXXXXX";
    folder_ = mkdtemp(pattern);
    ini_ = folder_ + "/kantiva.ini";
    setenv("KANTIVA_SETTINGS", ini_.c_str(), 1);
    setenv("XDG_STATE_HOME", folder_.c_str(), 1);  // the recovery folder
  }
  void TearDown() override {
    EndProgram();
    unsetenv("KANTIVA_SETTINGS");
    unsetenv("XDG_STATE_HOME");
    std::filesystem::remove_all(folder_);
  }

  void WriteSettings(const std::string& text) { std::ofstream(ini_) << text; }
  std::string SettingsText() const {
    std::ifstream in(ini_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Start(const std::string& command_line = "") {
    program_ = std::make_unique<DesktopProgram>();
    program_->Start(command_line);
    // The bars and the voices come in the turn after the first paint.
    ASSERT_TRUE(WaitFor([this] { return program_->StartFinished(); }));
  }
  void Restart() {
    EndProgram();
    Start();
  }
  // A quit leaves Qt's loops ended until the main loop runs again, so the
  // next program's modal dialogs, in this test or the next one, would return
  // at once; one short turn of it clears that, as a second start of the
  // program would.
  void EndProgram() {
    if (program_ && program_->Ui().main_window.MessageLoopEnded()) {
      QTimer::singleShot(0, [] { QApplication::exit(0); });
      QApplication::exec();
    }
    program_.reset();
  }

  MainWindow* Main() const { return program_->Windows().main_window; }
  TrackBar* Tracks() const { return program_->Windows().track_bar; }
  PlayerBar* Player() const { return program_->Windows().player_bar; }
  CopyBar* Copy() const { return program_->Windows().copy_bar; }
  bool MenuEnabled(int command) const { return Main()->MenuAction(command)->isEnabled(); }
  bool MenuChecked(int command) const { return Main()->MenuAction(command)->isChecked(); }

  // A key press as the window system would deliver it to the piano roll.
  void PressKey(int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qt_key, modifiers);
    QApplication::sendEvent(Main()->Canvas(), &press);
  }
  void Click(int track_bar_id) { Tracks()->Control(track_bar_id)->click(); }

  std::string folder_;
  std::string ini_;
  std::unique_ptr<DesktopProgram> program_;
};
