// What the first paint may leave for the turn after it: the bars, the voices.
// Input that comes sooner finishes the start first.
#include <QKeyEvent>

#include "program_fixture.h"
#include "sound/voice_state.h"

namespace {

bool FirstMelodyVoiceBuilt() {
  std::lock_guard<std::mutex> hold(VoiceLock());
  return Voices().melody[0][0][0] != NO_SOUND_BUFFER;
}

TEST_F(ProgramTest, AKeyBeforeTheFirstPaintFindsTheBarsShownAndTheVoicesBuilt) {
  program_ = std::make_unique<DesktopProgram>();
  program_->Start("");
  ASSERT_FALSE(program_->StartFinished());
  EXPECT_FALSE(Player()->isVisible());
  EXPECT_FALSE(FirstMelodyVoiceBuilt());

  QKeyEvent press(QEvent::KeyPress, Qt::Key_F20, Qt::NoModifier);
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

}  // namespace
