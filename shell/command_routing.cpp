/*
 * Takes a command number, finds its row in the command table and runs the row's handler, holding
 * back rows that are not open to a playing song. Track bar controls act on the tracks directly or,
 * where the menu has the same command, go through OnCommand and so meet the same playback check.
 * Menu hints are read from the same rows.
 */
#include "shell/command_routing.h"

#include "base/catalogue.h"
#include "model/song.h"
#include "shell/bars_ui.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/control_ids.h"
#include "shell/copy_bar_text.h"
#include "shell/main_window_ui.h"
#include "shell/mute_boxes.h"
#include "shell/track_select.h"
#include "sound/transport.h"

void SetCopyBarShown(int shown) {
  TheToolWindows().copy_bar_shown = shown;
  TheBars().ShowCopyBar(TheToolWindows().copy_bar_shown != 0);
}

void OnCommand(int c) {
  const CommandRow* row = FindCommand(c);
  // Labels and some keys have a row but no handler; they end here.
  if (row == nullptr || !row->run) return;
  // The song-changing commands refuse themselves while playing too (EditGuard);
  // this keeps the rest (saving, dialogs, preferences) still as well.
  if (TheTransport().playing && !row->while_playing) return;
  row->run();
}

void OnTrackBarCommand(int id) {
  const int selected_track = TrackOfTrackButton(id);
  if (selected_track >= 0) SelectTrack(selected_track);
  int muted_track = TrackOfMuteBox(id);
  if (muted_track >= 0) ClickMuteBox(muted_track);
  switch (id) {
    case CMD_SOLO: PressSolo(TheSong().current_track); break;
    case CMD_TOGGLE_MELODY_MUTES:
    case CMD_TOGGLE_DRUM_MUTES:
    case CMD_TOGGLE_ALL_MUTES: ToggleMuteGroup(id); break;
    case CMD_TRACK_BAR_INSTRUMENTS: OnCommand(CMD_INSTRUMENTS); break;
    case CMD_TRACK_BAR_SONG_PROPERTIES: OnCommand(CMD_SONG_PROPERTIES); break;
    case CMD_TRACK_BAR_ZOOM_IN: OnCommand(CMD_ZOOM_IN); break;
    case CMD_TRACK_BAR_ZOOM_OUT: OnCommand(CMD_ZOOM_OUT); break;
    default: break;
  }
  CopyMuteBoxes(TheSong().mute);
  TheMainWindow().FocusMainWindow();
}

std::string MenuHintText(int c) {
  const CommandRow* row = FindMenuCommand(c);
  if (row == nullptr) return "";
  // A live hint wins over a fixed one and is asked afresh each time, so a path shown there is
  // current.
  if (row->live_hint) return row->live_hint();
  return row->hint != 0 ? CatalogueText(row->hint) : "";
}

void OnMenuHighlight(int command) { SetCopyBarHint(MenuHintText(command)); }
