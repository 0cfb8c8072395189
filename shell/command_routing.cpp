#include "shell/command_routing.h"

#include <algorithm>
#include <iterator>

#include "edit/edit_commands.h"
#include "edit/playing.h"
#include "model/song.h"
#include "model/undo.h"
#include "base/catalogue.h"
#include "shell/copy_bar_text.h"
#include "shell/document.h"
#include "shell/lifecycle.h"
#include "base/message_box.h"
#include "shell/mute_boxes.h"
#include "shell/player.h"
#include "shell/preference_setters.h"
#include "shell/recent_files.h"
#include "shell/shell_ui.h"
#include "shell/track_select.h"
#include "sound/voices.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/selection_view.h"

int copy_bar_shown = 1;

namespace {

constexpr int CMD_SELECT_TRACK_FIRST = 40028;
constexpr int CMD_MUTE_TRACK_FIRST = 40075;
constexpr int CMD_ZOOM_IN = 40282;
constexpr int CMD_ZOOM_OUT = 40283;

bool IsZoomCommand(int c) { return c == 40282 || c == 40284 || c == 40283 || c == 40285; }

// Undo and Redo, then the follow-up: render, repaint, the Wait field.
void UndoFollowUp() {
  RenderView();
  TheShellUi().RepaintView();
  TheShellUi().SetTrackBarWait(std::to_string(static_cast<int>(TheSong().info.wait)));
}

void RebuildNoteMemoryCommand() {
  RecordEdit();
  if (ShowMessage(nullptr, 27, 41, MSG_OKCANCEL | MSG_ICONQUESTION | MSG_DEFBUTTON2) ==
      MSG_RESULT_OK) {
    TheSong().RebuildNoteMemory();
    ShowMessage(nullptr, 28, 36, MSG_OK);
  } else {
    ShowMessage(nullptr, 3, 36, MSG_OK);
  }
}

void RenderAndRepaint() {
  RenderView();
  TheShellUi().RepaintView();
}

// The command table of the commands this program carries out; false for a
// number it does not know.
bool RunTableCommand(int c) {
  switch (c) {
    case 40011: case 40266: NewCommand(); return true;
    case 40007: case 40022: OpenCommand(); return true;
    case 40016: case 40023: SaveCommand(); return true;
    case 40006: case 40024: SaveAsCommand(); return true;
    case 40137: OpenRecentCommand(0); return true;
    case 40008: QuitSequence(); return true;
    case 40106: case 40107: UndoCommand(); UndoFollowUp(); return true;
    case 40108: case 40109: RedoCommand(); UndoFollowUp(); return true;
    case 40110: case 40112: SelectAll(); return true;
    case 40111: case 40113: ClearSelection(); return true;
    case 40286: SetNoteEnlarge(-1); RenderAndRepaint(); return true;
    case 40121: case 40122: SetDrawDouble(-1); TheShellUi().RepaintView(); return true;
    case 40251: case 40280: SetSlideOverlapNoteMode(-1); TheShellUi().RepaintView(); return true;
    case 40291: SetSmoothScroll(-1); return true;
    case 40144: SetQuitMessage(-1); return true;
    case 40114: case 40115: SetGridMode(-1); return true;
    case 40118: case 40119: SetAlwaysCurrent(-1); RenderAndRepaint(); return true;
    case 40139: case 40140: SetDragMode(-1); return true;
    case 40287: case 40288: SetEnablePressNoteStretch(-1); return true;
    case 40143: SetEnablePlaying(-1); return true;
    case 40103: RebuildNoteMemoryCommand(); RenderAndRepaint(); return true;
    case 40138: StopAllSounds(); return true;
    case 40134: ClearRecentFiles(); return true;
    case 40255: SetAutosave(-1); return true;
    case 40289: SetMetronome(-1); return true;
    case 40101: OnPlayerBarCommand(CMD_PLAYER_PLAY); return true;
    case 40102: case 40123: OnPlayerBarCommand(CMD_PLAYER_START); return true;
    case 40172: case 40178: ClearCopyBarStatus(); RenderAndRepaint(); return true;
    default: return false;
  }
}

void Zoom(int c) {
  if (c == 40282 || c == 40284) ZoomIn();
  if (c == 40283 || c == 40285) ZoomOut();
}

// Commands whose dialogs, pointer editing or toolbar operations come later.
bool IsPendingCommand(int c) {
  static const int pending[] = {
      40259, 40264,                              // MIDI export dialog
      40005, 40027, 1002, 40044, 40020, 40045,   // song configuration dialogs
      40017, 40290, 40100, 40268, 40018,         // small dialogs
      40012, 40047, 40019, 40048, 40013, 40073,  // edit dialogs
      40015, 40072, 40014, 40074, 40010, 40046, 40257, 40260,
      40025, 40026,                              // pointer editing at the pointer
      40173, 40174, 40175, 40176, 40177, 40179, 40180,  // copy toolbar buttons
      40255,  // .pvi files beside the song: the preference is kept, the files are not built yet
  };
  if (std::find(std::begin(pending), std::end(pending), c) != std::end(pending)) return true;
  if (c >= 40148 && c <= 40170 && (c - 40148) % 2 == 0) return true;  // keypad "+N" buttons
  return false;
}

}  // namespace

bool IsCommandAvailable(int command) { return !IsPendingCommand(command); }

void SetCopyBarShown(int shown) {
  copy_bar_shown = shown;
  TheShellUi().ShowCopyBar(copy_bar_shown != 0);
}

void OnCommand(int c) {
  if (c >= CMD_SELECT_TRACK_FIRST && c < CMD_SELECT_TRACK_FIRST + TRACK_COUNT) {
    SelectTrack(c - CMD_SELECT_TRACK_FIRST);
    return;
  }
  if (c >= CMD_MUTE_TRACK_FIRST && c < CMD_MUTE_TRACK_FIRST + TRACK_COUNT) {
    OnTrackBarCommand(mute_box_ids[c - CMD_MUTE_TRACK_FIRST]);
    return;
  }
  if (c == 40104 || c == 40105) {
    SetCopyBarShown(copy_bar_shown ? 0 : 1);
    return;
  }
  if (playing && !IsZoomCommand(c)) return;
  if (IsPendingCommand(c)) return;
  if (c >= CMD_RECENT_FIRST && c < CMD_RECENT_FIRST + RECENT_FILE_COUNT) {
    OpenRecentCommand(c - CMD_RECENT_FIRST);
    return;
  }
  if (RunTableCommand(c)) return;
  if (RunEditCommand(c)) return;
  if (IsZoomCommand(c)) Zoom(c);
}

void OnTrackBarCommand(int id) {
  if (id >= 1014 && id <= 1021) SelectTrack(id - 1014);
  if (id >= 1023 && id <= 1030) SelectTrack(id - 1023 + 8);
  int muted_track = TrackOfMuteBox(id);
  if (muted_track >= 0) ClickMuteBox(muted_track);
  switch (id) {
    case CMD_SOLO: PressSolo(TheSong().current_track); break;
    case CMD_TOGGLE_MELODY_MUTES:
    case CMD_TOGGLE_DRUM_MUTES:
    case CMD_TOGGLE_ALL_MUTES: ToggleMuteGroup(id); break;
    case 1079: OnCommand(CMD_ZOOM_IN); break;
    case 1080: OnCommand(CMD_ZOOM_OUT); break;
    default: break;
  }
  CopyMuteBoxes(TheSong().mute);
  TheShellUi().FocusMainWindow();
}

std::string MenuHintText(int c) {
  struct Hint {
    int command;
    int text_id;
  };
  static const Hint hints[] = {
      {1002, 84},  {40005, 83}, {40006, 81}, {40008, 82}, {40017, 88}, {40018, 103},
      {40020, 85}, {40100, 102}, {40103, 98}, {40114, 94}, {40118, 95}, {40121, 89},
      {40134, 100}, {40138, 99}, {40139, 96}, {40143, 97}, {40190, 86}, {40210, 87},
      {40251, 90}, {40255, 101}, {40259, 79}, {40265, 78}, {40282, 91}, {40283, 92},
      {40287, 93},
  };
  if (c == 40016) return song_path;
  if (c >= CMD_RECENT_FIRST && c < CMD_RECENT_FIRST + RECENT_FILE_COUNT)
    return recent_files[c - CMD_RECENT_FIRST];
  for (const Hint& hint : hints) {
    if (hint.command == c) return CatalogueText(hint.text_id);
  }
  return "";
}

void OnMenuHighlight(int command) { SetCopyBarHint(MenuHintText(command)); }
