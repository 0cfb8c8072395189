// The Audio Settings dialog as a user drives it: opened over a playing song
// from the Preferences menu, a new buffer size applied, the card reopened
// while the song goes on, and the asked, obtained and health lines shown.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>
#include <functional>

#include "edit/playing.h"
#include "model/song.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/control_ids.h"
#include "sound/audio_settings.h"
#include "sound/sequencer.h"
#include "sound/sound_device.h"
#include "support/song_fixture.h"

namespace {

void WhenModalOpens(std::function<void(QWidget*)> answer) {
  QTimer::singleShot(0, [answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else {
      WhenModalOpens(answer);
    }
  });
}

QString Text(QWidget* dialog, const char* label) { return dialog->findChild<QLabel*>(label)->text(); }

bool Choose(QWidget* dialog, const char* combo, const QString& item) {
  auto* box = dialog->findChild<QComboBox*>(combo);
  const int index = box->findText(item);
  if (index < 0) return false;
  box->setCurrentIndex(index);
  return true;
}

// Apply, then the wait until the card has settled (the status says so).
bool ApplyAndSettle(QWidget* dialog) {
  dialog->findChild<QPushButton*>("apply")->click();
  return WaitFor([dialog] { return !Text(dialog, "status").startsWith("Opening"); });
}

class AudioSettingsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    Song& song = TheSong();
    song.info.wait = 20;
    song.info.loop_end = 100000;
    for (int x = 0; x < 400; x += 2) PlaceRecord(song, 0, TestRecord{x, 2, uint8_t(36 + x % 24), 200, 6});
    ASSERT_TRUE(WaitFor([] { return PollSoundDevice() != SoundDeviceState::PENDING; }));
  }
  void TearDown() override {
    if (playing) Player()->Button(CMD_PLAYER_STOP)->click();
    TheAudioSettings() = {};
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ProgramTest::TearDown();
  }
};

TEST_F(AudioSettingsTest, ABufferSizeAppliedWhilePlayingReopensTheCardAndTheSongGoesOn) {
  ASSERT_EQ(CurrentSoundOutput(), SoundOutputKind::DEVICE) << "SDL's dummy driver, as the tests run it";
  Player()->Button(CMD_PLAYER_PLAY)->click();
  ASSERT_TRUE(playing);
  ASSERT_TRUE(WaitFor([] { return play_position.load() > 5; }));
  QStringList drivers, devices;
  QString obtained_before, obtained_after, health, status, silent_obtained, silent_status;
  int32_t position_at_apply = 0, position_after = 0;
  bool playing_after = false;
  WhenModalOpens([&](QWidget* modal) {
    for (auto* box : {modal->findChild<QComboBox*>("driver"), modal->findChild<QComboBox*>("device")}) {
      QStringList& items = box->objectName() == "driver" ? drivers : devices;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    }
    obtained_before = Text(modal, "obtained");
    EXPECT_TRUE(Choose(modal, "frames", "1024"));
    position_at_apply = play_position.load();
    EXPECT_TRUE(ApplyAndSettle(modal));
    status = Text(modal, "status");
    // The lines follow the card: wait for the next refresh.
    WaitFor([&] { return Text(modal, "obtained").contains("1024 frames"); });
    obtained_after = Text(modal, "obtained");
    WaitFor([&] { return Text(modal, "health").contains("late callbacks of"); });
    health = Text(modal, "health");
    position_after = play_position.load();
    playing_after = playing;
    // "None": no card at all, and the song still plays on. The tests' own
    // SDL_AUDIODRIVER would win over it, as the environment does.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(Choose(modal, "driver", "None"));
    EXPECT_TRUE(ApplyAndSettle(modal));
    silent_status = Text(modal, "status");
    WaitFor([&] { return Text(modal, "obtained").startsWith("null"); });
    silent_obtained = Text(modal, "obtained");
    modal->findChild<QPushButton*>("close")->click();
  });
  OnCommand(CMD_AUDIO_SETTINGS);
  EXPECT_EQ(drivers.first(), "SDL's choice");
  EXPECT_TRUE(drivers.contains("dummy")) << drivers.join(",").toStdString();
  EXPECT_EQ(drivers.last(), "None");
  EXPECT_EQ(devices.first(), "System default");
  EXPECT_TRUE(obtained_before.startsWith("dummy, System default, 48000 Hz, 256 frames")) << obtained_before.toStdString();
  EXPECT_EQ(status, "Applied.");
  EXPECT_TRUE(obtained_after.startsWith("dummy, System default, 48000 Hz, 1024 frames, 2 channels, 21.3 ms"))
      << obtained_after.toStdString();
  EXPECT_TRUE(health.startsWith("load ")) << health.toStdString();
  EXPECT_TRUE(playing_after);
  EXPECT_GT(position_after, position_at_apply);
  EXPECT_EQ(silent_status, "Applied.");
  EXPECT_TRUE(silent_obtained.startsWith("null")) << silent_obtained.toStdString();
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NULL_OUTPUT);
  EXPECT_TRUE(playing);
  EXPECT_EQ(TheAudioSettings().driver, "None");
  EXPECT_EQ(TheAudioSettings().frames, 1024u);
}

}  // namespace
