// The Audio Settings dialog as a user drives it: opened from the Preferences
// menu, left open while the song plays, a new buffer size applied, the card
// reopened while the song goes on, and the asked, obtained and health lines shown.
#include "sound/audio_settings.h"

#include <cstdlib>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "model/song.h"
#include "program_fixture.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/control_ids.h"
#include "sound/sequencer.h"
#include "sound/sound_device.h"
#include "sound/transport.h"
#include "support/song_fixture.h"

namespace {

QString Text(QWidget* dialog, const char* label) {
  return dialog->findChild<QLabel*>(label)->text();
}

bool Choose(QWidget* dialog, const char* combo, const QString& item) {
  auto* box = dialog->findChild<QComboBox*>(combo);
  const int index = box->findText(item);
  if (index < 0) return false;
  box->setCurrentIndex(index);
  return true;
}

int OpenDialogs() {
  int open = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "audio_settings") ++open;
  }
  return open;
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
    for (int x = 0; x < 400; x += 2)
      PlaceRecord(song, 0, TestRecord{x, 2, uint8_t(36 + x % 24), 200, 6});
    ASSERT_TRUE(WaitFor([] { return PollSoundDevice() != SoundDeviceState::PENDING; }));
  }
  void TearDown() override {
    if (TheTransport().playing) Player()->Button(CMD_PLAYER_STOP)->click();
    TheAudioSettings() = {};
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ProgramTest::TearDown();
  }
};

QWidget* OpenDialog() {
  OnCommand(CMD_AUDIO_SETTINGS);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "audio_settings" && window->isVisible()) return window;
  }
  return nullptr;
}

// Opened while stopped (the Preferences menu is locked while a song plays),
// it stays open beside the playing song.
TEST_F(AudioSettingsTest, ABufferSizeAppliedWhilePlayingReopensTheCardAndTheSongGoesOn) {
  ASSERT_EQ(CurrentSoundOutput(), SoundOutputKind::DEVICE)
      << "SDL's dummy driver, as the tests run it";
  QWidget* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isModal());
  QStringList drivers, devices;
  for (auto* box :
       {dialog->findChild<QComboBox*>("driver"), dialog->findChild<QComboBox*>("device")}) {
    QStringList& items = box->objectName() == "driver" ? drivers : devices;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  }
  EXPECT_EQ(drivers.first(), "SDL's choice");
  EXPECT_TRUE(drivers.contains("dummy")) << drivers.join(",").toStdString();
  EXPECT_EQ(drivers.last(), "None");
  EXPECT_EQ(devices.first(), "System default");
  EXPECT_TRUE(Text(dialog, "asked").startsWith("dummy, System default, 48000 Hz, 256 frames"))
      << Text(dialog, "asked").toStdString();
  EXPECT_TRUE(Text(dialog, "obtained").startsWith("dummy, System default, 48000 Hz, 256 frames"))
      << Text(dialog, "obtained").toStdString();
  EXPECT_EQ(OpenDialog(), dialog);  // the same window, raised

  Player()->Button(CMD_PLAYER_PLAY)->click();
  ASSERT_TRUE(TheTransport().playing);
  ASSERT_TRUE(WaitFor([] { return TheTransport().play_position.load() > 5; }));
  ASSERT_TRUE(Choose(dialog, "frames", "1024"));
  const int32_t position_at_apply = TheTransport().play_position.load();
  ASSERT_TRUE(ApplyAndSettle(dialog));
  EXPECT_EQ(Text(dialog, "status"), "Applied.");
  // The lines follow the card at the next refresh.
  EXPECT_TRUE(WaitFor([&] { return Text(dialog, "obtained").contains("1024 frames"); }));
  EXPECT_TRUE(Text(dialog, "obtained")
                  .startsWith("dummy, System default, 48000 Hz, 1024 frames, 2 channels, 21.3 ms"))
      << Text(dialog, "obtained").toStdString();
  EXPECT_TRUE(Text(dialog, "health").startsWith("load ")) << Text(dialog, "health").toStdString();
  EXPECT_TRUE(TheTransport().playing);
  EXPECT_TRUE(WaitFor([&] { return TheTransport().play_position.load() > position_at_apply + 5; }));
  EXPECT_EQ(TheAudioSettings().frames, 1024u);

  // "None": no card at all, and the song still plays on. The tests' own
  // SDL_AUDIODRIVER would win over it, as the environment does.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(Choose(dialog, "driver", "None"));
  ASSERT_TRUE(ApplyAndSettle(dialog));
  EXPECT_EQ(Text(dialog, "status"), "Applied.");
  EXPECT_TRUE(WaitFor([&] { return Text(dialog, "obtained").startsWith("null"); }));
  EXPECT_EQ(CurrentSoundOutput(), SoundOutputKind::NULL_OUTPUT);
  EXPECT_TRUE(TheTransport().playing);
  EXPECT_EQ(TheAudioSettings().driver, "None");
  const int32_t silent_position = TheTransport().play_position.load();
  EXPECT_TRUE(WaitFor([&] { return TheTransport().play_position.load() > silent_position + 5; }));
  dialog->findChild<QPushButton*>("close")->click();
  EXPECT_TRUE(WaitFor([] { return OpenDialogs() == 0; }));
}

}  // namespace
