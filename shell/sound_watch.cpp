#include "shell/sound_watch.h"

#include "base/message_box.h"
#include "shell/player.h"
#include "sound/sound_device.h"
#include "sound/transport.h"

namespace {

constexpr const char* LOST_CAPTION = "Sound Device";
constexpr const char* LOST_TEXT =
    "The sound device is gone (unplugged, or its server stopped), so playback has stopped. Sound goes on "
    "through the default device, or without sound where none opens.";

// The message's own event loop runs this timer again: one message at a time.
bool telling = false;

}  // namespace

void WatchSoundDevice() {
  // A card that has opened is handed over even while the message is up.
  const bool settled = PollSoundDevice() != SoundDeviceState::PENDING;
  if (telling || !settled) return;
  if (!SoundDeviceLost()) return;
  if (TheTransport().playing) StopCommand();
  ReopenAfterLostDevice();
  telling = true;
  ShowMessageText(nullptr, LOST_TEXT, LOST_CAPTION, MSG_OK | MSG_ICONWARNING);
  telling = false;
}
