/*
 * Starts, stops and rewinds playback, and carries its progress back to the bar.
 * TheTransport().playing decides what a command does: PlayCommand sets playback up only when it is
 * false, StopIfPlaying acts only when it is true. Playback begins at the view's scroll position,
 * so moving the view chooses where Play starts.
 */
#include "shell/player.h"

#include <string>

#include "model/song.h"
#include "shell/bars_ui.h"
#include "shell/main_window_ui.h"
#include "shell/menus_ui.h"
#include "shell/mute_boxes.h"
#include "sound/sequencer.h"
#include "sound/transport.h"
#include "sound/voices.h"
#include "view/geometry.h"
#include "view/scrolling.h"
#include "view/view_state.h"

namespace {

void LockForPlayback(bool locked) {
  for (int position : LOCKED_MENU_POSITIONS) TheMenus().EnableTopMenu(position, !locked);
  TheMainWindow().AcceptDrops(!locked);
  TheMainWindow().PlaybackRunning(locked);
}

void StopIfPlaying() {
  if (!TheTransport().playing) return;
  LockForPlayback(false);
  // The timer stops before the sounds do; in the other order a step in between could start a new
  // one.
  TimerStop();
  StopAllSounds();
  TheTransport().playing = false;
}

}  // namespace

void ShowPlayerPositionZero() {
  TheTransport().playback_display.SetShownPosition(0, 0);
  TheBars().SetPlayerPosition("0", "0");
}

void InitPlayerBar() {
  SeekPlayPosition(0);
  ShowPlayerPositionZero();
}

void ShowPlaybackProgress() {
  static uint32_t shown_changes = 0;
  uint32_t changes = TheTransport().playback_display.PositionChanges();
  // The fields are rewritten only when the counter has moved since the last call, so repeated
  // calls cost little.
  if (changes != shown_changes) {
    shown_changes = changes;
    TheBars().SetPlayerPosition(std::to_string(TheTransport().playback_display.Measure()),
                                std::to_string(TheTransport().playback_display.StepInMeasure()));
  }
  int32_t follow_x = 0;
  if (TheTransport().playback_display.TakeFollow(&follow_x)) SetScrollX(follow_x);
}

void PlayCommand() {
  if (!TheTransport().playing) {
    LockForPlayback(true);
    // Mute flags, position and voices have to be ready before TimerStart, since the steps that use
    // them run from then on. A second Play only takes the focus.
    CopyMuteBoxes(TheSong().mute);
    SeekPlayPosition(TheView().view_scroll.scroll_x);
    ResetVoicesForPlayback();
    TheTransport().playing = true;
    TimerInit();
    TimerStart(TheSong().info.wait);
  }
  TheMainWindow().FocusMainWindow();
}

void StopCommand() {
  StopIfPlaying();
  TheMainWindow().FocusMainWindow();
}

void StartCommand() {
  // Start does not play: it rewinds, and scroll 0 makes the next Play begin at step 0.
  StopIfPlaying();
  ShowPlayerPositionZero();
  SetScrollX(0);
  SeekPlayPosition(0);
  TheMainWindow().FocusMainWindow();
}

void OnPlayerBarCommand(int id) {
  switch (id) {
    case CMD_PLAYER_PLAY: PlayCommand(); break;
    case CMD_PLAYER_STOP: StopCommand(); break;
    case CMD_PLAYER_START: StartCommand(); break;
    case CMD_PLAYER_MEASURE_LEFT: ScrollHorizontal(SCROLL_PAGE_BACK); break;
    case CMD_PLAYER_STEP_LEFT: ScrollHorizontal(SCROLL_LINE_BACK); break;
    case CMD_PLAYER_STEP_RIGHT: ScrollHorizontal(SCROLL_LINE_FORWARD); break;
    case CMD_PLAYER_MEASURE_RIGHT: ScrollHorizontal(SCROLL_PAGE_FORWARD); break;
    default: break;
  }
}

void TogglePlayback() {
  OnPlayerBarCommand(TheTransport().playing ? CMD_PLAYER_STOP : CMD_PLAYER_PLAY);
}
