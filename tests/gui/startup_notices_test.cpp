// What the user is told at start-up: a song named on the command line that
// gives nothing, and a missing sound device.
#include <fstream>

#include <QMessageBox>
#include <QTimer>

#include "base/catalogue.h"
#include "base/catalogue_ids.h"
#include "program_fixture.h"
#include "shell/player.h"
#include "sound/audio_output.h"
#include "sound/transport.h"

namespace {

class RefusingDevice : public AudioOutput {
 public:
  bool Start(Mixer*) override { return false; }
  void Stop() override {}
  const char* Name() const override { return "refusing"; }
  std::string FailureReason() const override { return "busy"; }
};

std::unique_ptr<AudioOutput> MakeRefusingDevice(const AudioSettings&) {
  return std::make_unique<RefusingDevice>();
}

// Answers the program's own message boxes, which it shows before any test
// code could replace its message sink, and notes whether the main window was
// already on screen under each.
class BoxWatcher {
 public:
  BoxWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(5);
  }
  struct Shown {
    std::string text;
    bool window_up;
  };
  std::vector<Shown> shown;

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QWidget* main = box->parentWidget();
    shown.push_back({box->text().toStdString(), main && main->isVisible()});
    box->done(QMessageBox::Ok);
  }
  QTimer timer_;
};

TEST_F(ProgramTest, ACommandLineSongThatGivesNothingIsReportedOnceTheWindowIsUp) {
  std::string not_a_song = folder_ + "/notes.txt";
  std::ofstream(not_a_song) << "just words";
  const struct {
    const char* why;
    std::string line;
    std::string text;  // the reason on a line of its own
  } cases[] = {
      {"missing", folder_ + "/missing.kan",
       std::string(CatalogueText(TEXT_CANNOT_ACCESS_FILE)) + "\n" + folder_ +
           "/missing.kan: there is no such file"},
      {"not a song", not_a_song, CatalogueText(TEXT_FILE_CORRUPT)},
  };
  for (const auto& c : cases) {
    program_.reset();
    BoxWatcher boxes;
    Start(c.line);
    ASSERT_EQ(boxes.shown.size(), 1u) << c.why;
    EXPECT_EQ(boxes.shown[0].text, c.text) << c.why;
    EXPECT_TRUE(boxes.shown[0].window_up) << c.why;
    EXPECT_EQ(Main()->windowTitle(), "Untitled - Kantiva 3") << c.why;
  }
}

// The card opens in the background; the window is up before it has settled.
void WaitForTheSoundDevice(const DesktopProgram& program) {
  WaitFor([&program] { return program.SoundDeviceSettled(); });
}

TEST_F(ProgramTest, NoSoundDeviceIsSaidOnceOnTheHintLineAndTheProgramRuns) {
  AudioDeviceFactory previous = RegisteredAudioDevice();
  RegisterAudioDevice(MakeRefusingDevice);
  AnswerEveryBox boxes(MSG_RESULT_OK);
  Start();
  WaitForTheSoundDevice(*program_);
  RegisterAudioDevice(previous);
  ASSERT_TRUE(program_->SoundDeviceSettled());
  EXPECT_EQ(Copy()->HintText(), "No sound device could be opened; running without sound.");
  EXPECT_TRUE(boxes.texts.empty());            // no box in the way
  Player()->Button(CMD_PLAYER_PLAY)->click();  // plays, silently
  EXPECT_TRUE(TheTransport().playing);
  Player()->Button(CMD_PLAYER_STOP)->click();

  Restart();  // with a device the hint line says nothing of it
  WaitForTheSoundDevice(*program_);
  ASSERT_TRUE(program_->SoundDeviceSettled());
  EXPECT_NE(Copy()->HintText(), "No sound device could be opened; running without sound.");
}

}  // namespace
