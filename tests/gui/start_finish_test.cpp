// What the first paint may leave for the turn after it: the bars, the voices.
// Input that comes sooner finishes the start first.
#include <QKeyEvent>

#include "files/song_file.h"
#include "model/song.h"
#include "program_fixture.h"
#include "shell/command_routing.h"
#include "shell/lifecycle.h"
#include "shell/mute_boxes.h"
#include "sound/voice_state.h"

namespace {

// The voice table is read under its lock, which is released on return. One buffer, the first
// melody one, stands for the whole set.
bool FirstMelodyVoiceBuilt() {
  std::lock_guard<std::mutex> hold(VoiceLock());
  return Voices().melody[0][0][0] != NO_SOUND_BUFFER;
}

TEST_F(ProgramTest, AKeyBeforeTheFirstPaintFindsTheBarsShownAndTheVoicesBuilt) {
  // The fixture's Start() would run the event loop until the start is finished, so the program is
  // made by hand to catch the state before that.
  program_ = std::make_unique<DesktopProgram>();
  program_->Start("");
  ASSERT_FALSE(program_->StartFinished());
  EXPECT_FALSE(Player()->isVisible());
  EXPECT_FALSE(FirstMelodyVoiceBuilt());

  QKeyEvent press(QEvent::KeyPress, Qt::Key_F20, Qt::NoModifier);
  // sendEvent delivers the key directly, without a turn of the event loop, so only the key itself
  // can have finished the start.
  QApplication::sendEvent(Main()->Canvas(), &press);
  EXPECT_TRUE(program_->StartFinished());
  EXPECT_TRUE(Player()->isVisible());
  EXPECT_TRUE(Tracks()->isVisible());
  EXPECT_TRUE(FirstMelodyVoiceBuilt());
}

TEST_F(ProgramTest, TheTurnAfterTheFirstPaintBuildsTheVoices) {
  Start();
  EXPECT_TRUE(Player()->isVisible());
  EXPECT_TRUE(FirstMelodyVoiceBuilt());
}

constexpr const char* SAVED_PLACES =
    "[WINDOW]\nleft=10\ntop=20\nright=700\nbottom=500\n"
    "[TRACK]\nleft=30\ntop=560\n[PLAYWINDOW]\nleft=400\ntop=560\n[COPYWINDOW]\nleft=30\ntop=660\n";

// With saved places the bars are made after the first paint; they then show
// what the shell said before they existed.
TEST_F(ProgramTest, BarsMadeAfterTheFirstPaintShowWhatCameBefore) {
  const std::string song = folder_ + "/slow.kan";
  TheSong().Reset();
  TheSong().info.wait = 97;
  ASSERT_TRUE(Save(TheSong(), song.c_str()));
  WriteSettings(SAVED_PLACES);
  program_ = std::make_unique<DesktopProgram>();
  program_->Start(song);
  ASSERT_FALSE(program_->StartFinished());
  EXPECT_EQ(Tracks(), nullptr);
  OnTrackBarCommand(mute_box_ids[2]);  // as a click would, before the bar exists
  ASSERT_TRUE(WaitFor([this] { return program_->StartFinished(); }));
  EXPECT_EQ(Tracks()->WaitText(), "97");
  EXPECT_TRUE(Tracks()->Control(mute_box_ids[2])->isChecked());
  EXPECT_FALSE(Tracks()->Control(mute_box_ids[1])->isChecked());
  EXPECT_EQ(Tracks()->ScreenPosition(), QPoint(30, 560));
  EXPECT_EQ(Player()->ScreenPosition(), QPoint(400, 560));
  EXPECT_TRUE(Player()->isVisible());
}

TEST_F(ProgramTest, AQuitBeforeTheBarsAreMadeKeepsTheirSavedPlaces) {
  WriteSettings(SAVED_PLACES);
  program_ = std::make_unique<DesktopProgram>();
  program_->Start("");
  ASSERT_EQ(Tracks(), nullptr);
  // The quit has no bar windows to ask for positions, so the places read from the file must be
  // written back unchanged.
  ASSERT_TRUE(QuitSequence());
  std::string saved = SettingsText();
  EXPECT_NE(saved.find("[TRACK]\nleft=30\ntop=560\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[PLAYWINDOW]\nleft=400\ntop=560\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[COPYWINDOW]\nleft=30\ntop=660\n"), std::string::npos) << saved;
}

}  // namespace
