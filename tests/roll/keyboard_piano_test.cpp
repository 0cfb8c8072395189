// The playable keyboard: which physical key plays which note on the usual
// layouts, and how held keys, the octave keys and playback work together,
// heard through the voices on an offline mixer.
#include <string>

#include "pointer_fixture.h"
#include "roll/key_codes.h"
#include "roll/piano_keys.h"
#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voices.h"
#include "view/view_state.h"

namespace {

// One key position: its X11 / Wayland scan code, what the US, French (AZERTY)
// and German (QWERTZ) layouts print there, and the note index it must play
// on all of them.
struct KeyPosition {
  uint32_t scan_code;
  const char* printed;  // US, French, German
  int index;
};

const KeyPosition POSITIONS[] = {
    {52, "ZWY", 33}, {39, "SSS", 34},    {53, "XXX", 35}, {54, "CCC", 36}, {41, "FFF", 37},
    {55, "VVV", 38}, {42, "GGG", 39},    {56, "BBB", 40}, {57, "NNN", 41}, {44, "JJJ", 42},
    {58, "M,M", 43}, {45, "KKK", 44},    {59, ",;,", 45}, {46, "LLL", 46}, {60, ".:.", 47},
    {61, "/!-", 48}, {47, ";M\xd6", 49}, {94, "<<<", 50}, {35, "]$+", 51},
};

TEST(PianoKeys, EveryLayoutPlaysTheSameShapeByPosition) {
  for (const KeyPosition& position : POSITIONS) {
    for (int layout = 0; layout < 3; ++layout) {
      const int printed = static_cast<unsigned char>(position.printed[layout]);
      EXPECT_EQ(PianoIndexOfCode(PianoCodeOfKey(position.scan_code, printed)), position.index)
          << "scan code " << position.scan_code << " layout " << layout;
    }
  }
}

TEST(PianoKeys, KeysOutsideTheShapePlayNothingWhateverTheyPrint) {
  // The French 'Z' sits where the US 'W' does; the US 'Q', 'P' and Tab keep their commands.
  for (uint32_t scan_code : {25u, 24u, 33u, 23u, 50u, 65u})
    EXPECT_EQ(PianoCodeOfKey(scan_code, 'Z'), 0);
}

TEST(PianoKeys, WithoutAScanCodeTheUsCharacterDecides) {
  for (const KeyPosition& position : POSITIONS) {
    const int us = static_cast<unsigned char>(position.printed[0]);
    EXPECT_EQ(PianoIndexOfCode(PianoCodeOfKey(0, us)), position.index) << position.printed;
  }
  EXPECT_EQ(PianoCodeOfKey(0, 'Q'), 0);
  EXPECT_EQ(PianoCodeOfKey(0, 0), 0);
}

class PianoTest : public PointerTest {
 protected:
  static constexpr int Z = 90, X = 88, C = 67;

  void SetUp() override {
    PointerTest::SetUp();
    ASSERT_TRUE(SoundInitOffline(48000));
    ASSERT_TRUE(LoadWaveTable());
    ASSERT_TRUE(SetWaveform(0, 0, 0));
  }
  void TearDown() override {
    SoundShutdown();
    PointerTest::TearDown();
  }
  static bool Sounds(int key, int alternate) {
    SoundBufferState state;
    return SoundMixer()->GetState(MelodyBuffer(0, key / 12, alternate), &state) && state.playing;
  }
};

TEST_F(PianoTest, HeldKeysTakeTurnsOnTheTwoVoicesAndStopOnRelease) {
  const ViewState& view = TheView();
  OnKeyDown(Z, false);
  OnKeyDown(X, false);
  EXPECT_TRUE(Sounds(33, 0));
  EXPECT_TRUE(Sounds(35, 1));
  EXPECT_EQ(view.pressed_keys[33] + view.pressed_keys[35], 2);
  OnKeyUp(Z);
  EXPECT_FALSE(Sounds(33, 0));
  EXPECT_TRUE(Sounds(35, 1));
  EXPECT_EQ(view.pressed_keys[33], 0);
  OnKeyUp(X);
  EXPECT_FALSE(Sounds(35, 1));
}

TEST_F(PianoTest, AnAutoRepeatedPressChangesNothing) {
  OnKeyDown(Z, false);
  OnKeyDown(Z, true);
  OnKeyDown(KEY_TAB, true);
  EXPECT_EQ(TheRoll().piano.voice_toggle, 1);
  EXPECT_EQ(TheRoll().piano.octave_up, 0);
  EXPECT_TRUE(Sounds(33, 0));
}

TEST_F(PianoTest, TabRaisesAndShiftLowersAnOctaveAndTheirReleaseStopsEverything) {
  const ViewState& view = TheView();
  struct Case {
    int octave_key;
    int played;
  };
  for (Case c : {Case{KEY_TAB, 48}, Case{KEY_SHIFT, 24}}) {
    OnKeyDown(c.octave_key, false);
    OnKeyDown(C, false);
    EXPECT_TRUE(Sounds(c.played, TheRoll().piano.held[36].voice)) << c.played;
    EXPECT_EQ(view.pressed_keys[c.played], 1);
    // Released while C is still held: silence and no light.
    OnKeyUp(c.octave_key);
    EXPECT_FALSE(Sounds(c.played, 0) || Sounds(c.played, 1)) << c.played;
    EXPECT_EQ(view.pressed_keys[c.played], 0);
    OnKeyUp(C);
  }
  OnKeyDown(KEY_TAB, false);
  OnKeyDown(KEY_SHIFT, false);
  OnKeyDown(C, false);
  EXPECT_EQ(view.pressed_keys[36], 1);  // both cancel
}

TEST_F(PianoTest, WhilePlayingTheKeyboardPlaysOnlyWithEnablePlaying) {
  EnablePlaying = 0;
  TheTransport().playing = true;
  OnKeyDown(Z, false);
  EXPECT_FALSE(Sounds(33, 0));
  EnablePlaying = 1;
  OnKeyDown(Z, false);
  EXPECT_TRUE(Sounds(33, 0));
  OnKeyUp(Z);
  EXPECT_FALSE(Sounds(33, 0));
}

TEST_F(PianoTest, AKeyHeldWhenPlaybackStartsStillStopsAtItsRelease) {
  EnablePlaying = 0;
  OnKeyDown(Z, false);
  TheTransport().playing = true;
  OnKeyUp(Z);
  EXPECT_FALSE(Sounds(33, 0));
  EXPECT_EQ(TheView().pressed_keys[33], 0);
}

TEST_F(PianoTest, ReleasingTheKeyboardStopsEveryHeldKeyAndForgetsTheOctaveKeys) {
  const ViewState& view = TheView();
  OnKeyDown(KEY_TAB, false);
  OnKeyDown(Z, false);
  OnKeyDown(X, false);
  ReleaseHeldKeys();
  EXPECT_FALSE(Sounds(45, 0));
  EXPECT_FALSE(Sounds(47, 1));
  EXPECT_EQ(view.pressed_keys[45] + view.pressed_keys[47], 0);
  EXPECT_EQ(TheRoll().piano.octave_up, 0);
  OnKeyDown(Z, false);
  EXPECT_EQ(view.pressed_keys[33], 1);
}

}  // namespace
