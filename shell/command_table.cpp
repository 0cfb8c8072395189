/*
 * Builds the one table behind the menus and the keyboard shortcuts, and looks rows up in it. Small
 * helpers make a row for its place in the menu; chained calls add its shortcut, hint, handler,
 * checked flag and leave to run during playback. BuildTable strings the menus and the key-only
 * rows together, and CommandTable keeps the result until the program ends. OnCommand reaches a row
 * through FindCommand and then calls its handler. Row order is thus both menu layout and search
 * order.
 */
#include "shell/command_table.h"

#include <array>

#include "base/catalogue_ids.h"
#include "base/message_box.h"
#include "base/paths.h"
#include "base/preferences.h"
#include "dialogs/help_and_about.h"
#include "edit/apply_to_tracks.h"
#include "edit/copy_bar_buttons.h"
#include "edit/edit_guard.h"
#include "model/song.h"
#include "model/undo.h"
#include "roll/pointer_editing.h"
#include "shell/accelerators.h"
#include "shell/bars_ui.h"
#include "shell/command_ids.h"
#include "shell/command_routing.h"
#include "shell/config_dialog_commands.h"
#include "shell/copy_bar_commands.h"
#include "shell/copy_bar_text.h"
#include "shell/dialog_commands.h"
#include "shell/dialogs_ui.h"
#include "shell/document.h"
#include "shell/export_commands.h"
#include "shell/lifecycle.h"
#include "shell/main_window_ui.h"
#include "shell/midi_import_command.h"
#include "shell/mute_boxes.h"
#include "shell/player.h"
#include "shell/preference_setters.h"
#include "shell/recent_files.h"
#include "shell/track_select.h"
#include "sound/voices.h"
#include "view/renderer.h"
#include "view/scrolling.h"
#include "view/selection_view.h"

// Like the builders below, this changes a copy and returns it, so calls can be chained on a
// temporary, and a result that is not used is lost. Each builder sets its own fields, so their
// order is free, except that Run, Operation and Resolution all set `run`: the last of them wins. A
// row holds one shortcut; a second call to Keys replaces the first.
CommandRow CommandRow::Keys(int key, unsigned modifiers, int sends) const {
  CommandRow row = *this;
  row.shortcut = {key, modifiers, sends};
  return row;
}
CommandRow CommandRow::Hint(int text_id) const {
  CommandRow row = *this;
  row.hint = text_id;
  return row;
}
// For hints that change while the program runs, such as a file path. The function is stored here
// and called when the item is highlighted; it takes precedence over a text set with Hint.
CommandRow CommandRow::LiveHint(std::function<std::string()> hint) const {
  CommandRow row = *this;
  row.live_hint = std::move(hint);
  return row;
}
// A row that never gets a handler can still be found by its number, but OnCommand then does
// nothing with it.
CommandRow CommandRow::Run(std::function<void()> handler) const {
  CommandRow row = *this;
  row.run = std::move(handler);
  return row;
}
// Stores the operation as data in the row as well as in the handler. The handler captures its own
// copy of the values, not the row, because the row is copied on through the chain and into the
// table, and a reference to this local would dangle.
CommandRow CommandRow::Operation(int amount, int which, int op) const {
  CommandRow row = *this;
  row.operation = TrackOperation{amount, which, op};
  row.run = [operation = *row.operation] { RunTrackOperation(operation); };
  return row;
}
CommandRow CommandRow::Resolution(bool increase, int factor) const {
  CommandRow row = *this;
  row.resolution = ResolutionChange{increase, factor};
  row.run = [change = *row.resolution] { RunResolutionChange(change); };
  return row;
}
// Keeps the flag's address, not its value: the flag must outlive the table, and MenuItemChecking
// finds the row by that address.
CommandRow CommandRow::Checks(const std::atomic<int>& flag) const {
  CommandRow row = *this;
  row.checks = &flag;
  return row;
}
// Lifts only the playback check in OnCommand. A handler that takes an EditGuard can still be
// refused by it.
CommandRow CommandRow::WhilePlaying() const {
  CommandRow row = *this;
  row.while_playing = true;
  return row;
}

namespace {

constexpr unsigned CTRL = MOD_CTRL;
constexpr unsigned SHIFT = MOD_SHIFT;
constexpr unsigned ALT = MOD_ALT;
constexpr unsigned CS = MOD_CTRL | MOD_SHIFT;
constexpr unsigned CA = MOD_CTRL | MOD_ALT;
// Counts from 1 and relies on consecutive key codes: F(1) is KEY_F1 itself and F(12) is KEY_F1 +
// 11.
constexpr int F(int n) { return KEY_F1 + n - 1; }
constexpr int NUMPAD(int n) { return KEY_NUMPAD0 + n; }

CommandRow Row(int id, MenuPlace place, const char* text = "") {
  CommandRow row;
  row.id = id;
  row.place = place;
  row.text = text;
  return row;
}
// Popup and PopupEnd bracket a menu and may nest, so a Popup needs its own PopupEnd after its
// items. Both, like Separator, carry id 0, which keeps them out of the lookups by number.
CommandRow Popup(const char* text) { return Row(0, MenuPlace::Popup, text); }
CommandRow PopupEnd() { return Row(0, MenuPlace::PopupEnd); }
CommandRow Separator() { return Row(0, MenuPlace::Separator); }
CommandRow Item(int id, const char* text) { return Row(id, MenuPlace::Item, text); }
// Greyed describes the item's place in the menu only. The lookups ignore the place, so a greyed
// row with a handler still runs when its number reaches OnCommand.
CommandRow Greyed(int id, const char* text) { return Row(id, MenuPlace::Greyed, text); }
CommandRow Label(int id, const char* text) { return Row(id, MenuPlace::Label, text); }
// A shortcut with no menu item. Its row is found by the id itself, so no separate number for the
// key is passed.
CommandRow KeyOnly(int id, int key, unsigned modifiers) {
  return Row(id, MenuPlace::None).Keys(key, modifiers);
}
// Like KeyOnly, but the shortcut is marked as reaching the roll only. Keys cannot set that mark,
// so the shortcut is filled in directly; no modifier is wanted and no extra number is sent.
CommandRow RollKey(int id, int key) {
  CommandRow row = Row(id, MenuPlace::None);
  row.shortcut = {key, 0, 0, KeyReach::Roll};
  return row;
}

// Commands that replace or restore the whole song rather than edit it: no
// undo step of their own, but never while playing.
std::function<void()> Replacing(std::function<void()> command) {
  // The guard is a local of the handler, so it is taken when the command runs, not when the table
  // is built, and is held until the command returns. If it refuses, the command is skipped without
  // a message from here.
  return [command = std::move(command)] {
    EditGuard guard(UndoStep::None);
    if (!guard.Refused()) command();
  };
}

// Only the choice of dialog is stored while the table is built; the dialog opens when the command
// runs.
std::function<void()> Dialog(EditDialog dialog) {
  return [dialog] { OpenEditDialog(dialog); };
}

void RenderAndRepaint() {
  RenderView();
  TheMainWindow().RepaintView();
}

// Undo and Redo, then the follow-up: render, repaint, the Wait field.
void UndoFollowUp() {
  RenderAndRepaint();
  // The Wait value belongs to the song, so undo or redo may have changed it, and the track bar's
  // text has to be written again. The cast makes it print as a whole number.
  TheBars().SetTrackBarWait(std::to_string(static_cast<int>(TheSong().info.wait)));
}

void RebuildNoteMemoryCommand() {
  // Taken before the question, so that a refused command does not ask the user anything. With no
  // argument, unlike in Replacing, the guard is not told to leave out the undo step.
  EditGuard edit;
  if (edit.Refused()) return;
  // Cancel, the second button, is the default, so pressing Enter without reading does not rebuild.
  if (ShowMessage(nullptr, TEXT_REBUILD_QUESTION, CAPTION_USAGE,
                  MSG_OKCANCEL | MSG_ICONQUESTION | MSG_DEFBUTTON2) == MSG_RESULT_OK) {
    TheSong().RebuildNoteMemory();
    ShowMessage(nullptr, TEXT_REBUILT, CAPTION_NOTICE, MSG_OK);
  } else {
    ShowMessage(nullptr, TEXT_CANCELED, CAPTION_NOTICE, MSG_OK);
  }
  // Reached after both answers; only a refused command leaves without drawing again.
  RenderAndRepaint();
}

void FileMenu(std::vector<CommandRow>& t) {
  // One text per slot, the tenth shown as 0. The list has ten entries, so RECENT_FILE_COUNT must
  // stay in step with it: a larger count would leave null texts at the end.
  static const char* const slot_texts[RECENT_FILE_COUNT] = {"  1", "  2", "  3", "  4", "  5",
                                                            "  6", "  7", "  8", "  9", "  0"};
  t.push_back(Popup("&File"));
  t.push_back(Item(CMD_NEW, "&New\tCtrl+Alt+I").Keys('I', CA, CMD_NEW_KEY).Run(Replacing([] {
    NewCommand();
  })));
  t.push_back(Item(CMD_OPEN, "&Open...\tCtrl+O").Keys('O', CTRL, CMD_OPEN_KEY).Run(Replacing([] {
    OpenCommand();
  })));
  t.push_back(Item(CMD_OPEN_EXAMPLE, "Open &Example...")
                  .Run(Replacing([] { OpenExampleCommand(); }))
                  .LiveHint([] { return ExamplesFolder(); }));
  t.push_back(
      Item(CMD_IMPORT_MIDI, "&Import MIDI File...").Run(Replacing([] { ImportMidiCommand(); })));
  t.push_back(Separator());
  // Saving and exporting leave the song as it is, so they are not wrapped in Replacing. They still
  // wait for playback to end, because OnCommand holds back rows without WhilePlaying.
  t.push_back(Item(CMD_SAVE, "&Save\tCtrl+S")
                  .Keys('S', CTRL, CMD_SAVE_KEY)
                  .Run([] { SaveCommand(); })
                  .LiveHint([] { return TheDocument().song_path; }));
  t.push_back(Item(CMD_SAVE_AS, "Save &As...\tCtrl+Shift+S")
                  .Keys('S', CS, CMD_SAVE_AS_KEY)
                  .Hint(TEXT_HINT_SAVE_AS)
                  .Run([] { SaveAsCommand(); }));
  t.push_back(Separator());
  t.push_back(Label(CMD_EXPORT_LABEL, "Export"));
  t.push_back(Item(CMD_EXPORT_MIDI, "  MIDI File (*.mid) (&M)...\tCtrl+Alt+M")
                  .Keys('M', CA, CMD_EXPORT_MIDI_KEY)
                  .Hint(TEXT_HINT_EXPORT_MIDI)
                  .Run([] { ExportMidiCommand(); }));
  t.push_back(Item(CMD_EXPORT_AUDIO, "  Audio File (*.wav, *.flac, *.ogg) (&W)...").Run([] {
    ExportAudioCommand();
  }));
  t.push_back(Separator());
  t.push_back(Label(CMD_RECENT_FILES_LABEL, "Recent Files"));
  // Slots 0 to 9 take the numbers 40124 to 40133. The next one, 40134, is Clear Recent Files, so
  // an eleventh slot would collide with it. The path is looked up by slot when needed, since the
  // list changes while this table does not.
  for (int slot = 0; slot < RECENT_FILE_COUNT; ++slot) {
    t.push_back(Item(RecentFileItem(slot), slot_texts[slot])
                    .Run(Replacing([slot] { OpenRecentCommand(slot); }))
                    .LiveHint([slot] { return TheRecentFiles().recent_files[slot]; }));
  }
  t.push_back(Separator());
  t.push_back(Item(CMD_QUIT, "&Quit").Hint(TEXT_HINT_QUIT).Run([] { QuitSequence(); }));
  t.push_back(PopupEnd());
}

// The track bar's Instruments and Song Properties buttons also run the first two rows, through
// OnCommand, so a change to these handlers changes the buttons too.
void SongConfigurationMenu(std::vector<CommandRow>& t) {
  t.push_back(Popup("&Song Configuration"));
  t.push_back(Item(CMD_INSTRUMENTS, "&Instruments...\tF1")
                  .Keys(F(1), 0, CMD_INSTRUMENTS_KEY)
                  .Hint(TEXT_HINT_INSTRUMENTS)
                  .Run(OpenInstrumentsDialog));
  t.push_back(Item(CMD_SONG_PROPERTIES, "Song &Properties...\tF2")
                  .Keys(F(2), 0, CMD_SONG_PROPERTIES_KEY)
                  .Hint(TEXT_HINT_SONG_PROPERTIES)
                  .Run(OpenSongPropertiesDialog));
  t.push_back(Item(CMD_DEFAULT_PAN_VOLUME, "&Default Pan/Volume...\tF3")
                  .Keys(F(3), 0, CMD_DEFAULT_PAN_VOLUME_KEY)
                  .Hint(TEXT_HINT_DEFAULT_PAN_VOLUME)
                  .Run(OpenDefaultPanVolumeDialog));
  t.push_back(Separator());
  t.push_back(Item(CMD_MEMORY_USAGE, "&Memory Usage...").Hint(TEXT_HINT_MEMORY_USAGE).Run([] {
    TheDialogs().ShowMemoryUsage();
  }));
  t.push_back(PopupEnd());
}

void EditMenu(std::vector<CommandRow>& t) {
  t.push_back(Popup("&Edit"));
  // Undo and Redo start out greyed but have their handlers from the start. Replacing keeps them
  // from adding an undo step of their own, and the follow-up runs inside the same guard, after the
  // song has been restored.
  t.push_back(Greyed(CMD_UNDO, "&Undo\tCtrl+Z").Keys('Z', CTRL, CMD_UNDO_KEY).Run(Replacing([] {
    UndoCommand();
    UndoFollowUp();
  })));
  t.push_back(Greyed(CMD_REDO, "&Redo\tCtrl+Y").Keys('Y', CTRL, CMD_REDO_KEY).Run(Replacing([] {
    RedoCommand();
    UndoFollowUp();
  })));
  t.push_back(Separator());
  t.push_back(Item(CMD_SELECT_ALL, "Select &All\tCtrl+A")
                  .Keys('A', CTRL, CMD_SELECT_ALL_KEY)
                  .Run(SelectAll));
  t.push_back(Item(CMD_DESELECT, "&Deselect\tCtrl+D")
                  .Keys('D', CTRL, CMD_DESELECT_KEY)
                  .Run(ClearSelection));
  t.push_back(Separator());
  t.push_back(Item(CMD_COPY, "&Copy...\tCtrl+F2")
                  .Keys(F(2), CTRL, CMD_COPY_KEY)
                  .Run(Dialog(EditDialog::Copy)));
  t.push_back(Item(CMD_BULK_COPY, "&Bulk Copy...\tCtrl+F3")
                  .Keys(F(3), CTRL, CMD_BULK_COPY_KEY)
                  .Run(Dialog(EditDialog::BulkCopy)));
  t.push_back(Separator());
  t.push_back(Item(CMD_EDIT_PAN, "&Pan...\tCtrl+F4")
                  .Keys(F(4), CTRL, CMD_EDIT_PAN_KEY)
                  .Run(Dialog(EditDialog::EditPan)));
  t.push_back(Item(CMD_EDIT_VOLUME, "&Volume...\tF4")
                  .Keys(F(4), 0, CMD_EDIT_VOLUME_KEY)
                  .Run(Dialog(EditDialog::EditVolume)));
  t.push_back(Item(CMD_EDIT_TRANSPOSE, "&Transpose...\tShift+F4")
                  .Keys(F(4), SHIFT, CMD_EDIT_TRANSPOSE_KEY)
                  .Run(Dialog(EditDialog::Transpose)));
  t.push_back(Separator());
  t.push_back(Item(CMD_DELETE, "&Delete...\tCtrl+Del")
                  .Keys(KEY_DELETE, CTRL, CMD_DELETE_KEY)
                  .Run(Dialog(EditDialog::Delete)));
  t.push_back(Item(CMD_SWAP_TRACKS, "&Swap Tracks...\tShift+Ctrl+F4")
                  .Keys(F(4), CS, CMD_SWAP_TRACKS_KEY)
                  .Run(Dialog(EditDialog::SwapTracks)));
  t.push_back(PopupEnd());
}

// The shapes of the two Note Volume menus, slot by slot; the last five slots
// are empty and stay greyed.
constexpr const char* VOLUME_SHAPES[] = {
    "  (&1) Fade Out (very slow)",
    "  (&2) Fade Out (slow)",
    "  (&3) Fade Out (linear)",
    "  (&4) Fade Out (fast)",
    "  (&5) Fade Out (very fast)",
    "  (&6) Default Value",
    "  (&7) Fade Out (s-curve)",
    "  (&8) Fade Out (small, at end)",
    "  (&9) Tremolo Decay",
    "  (&1) Random",
    "  (&2) Fade From Start to End",
    "  (&3) Fade In (slow)",
    "  (&4) Fade In (linear)",
    "  (&5) (none)",
    "  (&6) (none)",
    "  (&7) (none)",
    "  (&8) (none)",
    "  (&9) (none)",
};
// Kept by hand: it must equal the number of texts above, because the menu loops index the array up
// to it.
constexpr int VOLUME_SHAPE_COUNT = 18;
// Slots 0 to 12 are live and 13 to 17 greyed. A new shape has to take the first empty slot, as the
// named ones must stay together at the front. The slot also decides the item's number and
// operation, so reordering the texts would attach names to other shapes.
constexpr int VOLUME_SHAPES_NAMED = 13;
constexpr int VOLUME_SHAPES_FIRST_BLOCK = 9;  // a separator follows the ninth

// The Note Volume (2) items carry their shortcuts in the text: Ctrl+1 .. Ctrl+9
// for the first block, Ctrl+Alt+0 .. Ctrl+Alt+3 for the named rest.
std::string VolumeEventsText(int slot) {
  // Slot 0 gives Ctrl+1, slot 8 gives Ctrl+9, slot 9 gives Ctrl+Alt+0 and slot 12 gives
  // Ctrl+Alt+3. This is only the text shown; the keys themselves are set in NoteVolumeMenus by the
  // same arithmetic, and the two must change together.
  std::string text = VOLUME_SHAPES[slot];
  if (slot < VOLUME_SHAPES_FIRST_BLOCK) return text + "\tCtrl+" + std::to_string(slot + 1);
  if (slot < VOLUME_SHAPES_NAMED)
    return text + "\tCtrl+Alt+" + std::to_string(slot - VOLUME_SHAPES_FIRST_BLOCK);
  return text;
}

// Empty slots get an operation like the named ones and differ only in being greyed. Naming one
// therefore means moving VOLUME_SHAPES_NAMED, while `op` must already mean something for that
// slot.
CommandRow VolumeSlot(int id, const char* text, int slot, int op) {
  const CommandRow row = slot < VOLUME_SHAPES_NAMED ? Item(id, text) : Greyed(id, text);
  return row.Operation(1, CURRENT_TRACK, op);
}

void NoteVolumeMenus(std::vector<CommandRow>& t) {
  // Static, and filled completely before any c_str() is taken, so the pointers given to the rows
  // below stay valid for the rest of the program, even if a row keeps no copy of the text.
  static const std::vector<std::string> event_texts = [] {
    std::vector<std::string> texts;
    for (int slot = 0; slot < VOLUME_SHAPE_COUNT; ++slot) texts.push_back(VolumeEventsText(slot));
    return texts;
  }();
  t.push_back(Popup("Note Volume (&1)"));
  t.push_back(Label(CMD_NOTE_VOLUME_LABEL, "Existing Notes Only").Hint(TEXT_HINT_NOTE_VOLUME));
  // The item number and the operation both follow from the slot: slot 0 is item 40191 with
  // OP_FIRST_CURVE + 1, slot 17 is item 40208 with OP_FIRST_CURVE + 18.
  for (int slot = 0; slot < VOLUME_SHAPE_COUNT; ++slot) {
    if (slot == VOLUME_SHAPES_FIRST_BLOCK) t.push_back(Separator());
    t.push_back(
        VolumeSlot(NoteVolumeItem(slot), VOLUME_SHAPES[slot], slot, OP_FIRST_CURVE + 1 + slot));
  }
  t.push_back(PopupEnd());
  t.push_back(Popup("Note Volume (&2)"));
  t.push_back(Label(CMD_VOLUME_EVENTS_LABEL, "Add Volume Events").Hint(TEXT_HINT_VOLUME_EVENTS));
  for (int slot = 0; slot < VOLUME_SHAPE_COUNT; ++slot) {
    if (slot == VOLUME_SHAPES_FIRST_BLOCK) t.push_back(Separator());
    // The builders return a changed copy, so the row is assigned back below. Slot 0 gets the key
    // '1' and sends 40241; slot 9 gets '0' with Ctrl+Alt and sends 40270; slot 12 gets '3' and
    // sends 40273. Greyed slots get no key here.
    CommandRow row = VolumeSlot(VolumeEventsItem(slot), event_texts[slot].c_str(), slot,
                                OP_FIRST_EVENTS + 1 + slot);
    if (slot < VOLUME_SHAPES_FIRST_BLOCK)
      row = row.Keys('1' + slot, CTRL, CtrlDigitKey(slot + 1));
    else if (slot < VOLUME_SHAPES_NAMED)
      row = row.Keys('0' + slot - VOLUME_SHAPES_FIRST_BLOCK, CA,
                     CtrlAltDigitKey(slot - VOLUME_SHAPES_FIRST_BLOCK));
    t.push_back(row);
  }
  t.push_back(Separator());
  // Ctrl+0 is left free by the first block, which starts at Ctrl+1. The shapes use the operations
  // up to OP_FIRST_EVENTS + 18, so + 20 does not overlap them.
  t.push_back(Item(CMD_CLEAR_VOLUME_EVENTS, "Clear Volume Events\tCtrl+0")
                  .Keys('0', CTRL, CtrlDigitKey(0))
                  .Operation(1, CURRENT_TRACK, OP_FIRST_EVENTS + 20));
  t.push_back(PopupEnd());
}

// Adds a whole popup with its own end, because OperationsMenu calls it between its own Popup and
// PopupEnd to nest it. The factor is 2 or 3 both ways; the first argument tells increase from
// reduce.
void ChangeResolutionMenu(std::vector<CommandRow>& t) {
  t.push_back(Popup("&Change Resolution"));
  t.push_back(
      Label(CMD_RESOLUTION_LABEL, "Note: Will remove notes that won't fit into new resolution")
          .Hint(TEXT_HINT_RESOLUTION));
  t.push_back(Item(CMD_INCREASE_TO_2X, "  Increase to 2x").Resolution(true, 2));
  t.push_back(Item(CMD_INCREASE_TO_3X, "  Increase to 3x").Resolution(true, 3));
  t.push_back(
      Item(CMD_RESOLUTION_EMPTY_ITEM, ""));  // the menu's own empty item, which does nothing
  t.push_back(Item(CMD_REDUCE_TO_HALF, "  Reduce to 1/2x").Resolution(false, 2));
  t.push_back(Item(CMD_REDUCE_TO_THIRD, "  Reduce to 1/3x").Resolution(false, 3));
  t.push_back(PopupEnd());
}

// Short names for the Operations rows' columns.
constexpr int CURRENT = CURRENT_TRACK;
constexpr int MELODY = MELODY_TRACKS;
constexpr int DRUMS = DRUM_TRACKS;
constexpr int PAN = OP_PAN;
constexpr int STEP = OP_VOLUME_STEP;
constexpr int SCALE = OP_VOLUME_SCALE;
constexpr int KEY = OP_TRANSPOSE;

// Each operation row gives an amount, the tracks it applies to and the kind of operation. The
// amount is read according to the kind: 1 is a step to the right for PAN and a step up for KEY,
// where the octave rows pass 12. Menu item and shortcut share the row, so they cannot drift apart;
// only the shortcut's text has to be kept in step by hand.
void OperationsMenu(std::vector<CommandRow>& t) {
  t.push_back(Popup("&Operations"));
  t.push_back(Label(CMD_CURRENT_TRACK_LABEL, "Current Track"));
  t.push_back(Item(CMD_PAN_RIGHT, "  Pan &Right\tShift+Ctrl+R")
                  .Keys('R', CS, CMD_PAN_RIGHT_KEY)
                  .Operation(1, CURRENT, PAN));
  t.push_back(Item(CMD_PAN_LEFT, "  Pan &Left\tShift+Ctrl+L")
                  .Keys('L', CS, CMD_PAN_LEFT_KEY)
                  .Operation(-1, CURRENT, PAN));
  t.push_back(Item(CMD_PAN_INVERT, "  Pan &Invert\tCtrl+Alt+R")
                  .Keys('R', CA, CMD_PAN_INVERT_KEY)
                  .Operation(254, CURRENT, PAN));
  t.push_back(Item(CMD_VOLUME_UP, "  Volume &Up\tF11")
                  .Keys(F(11), 0, CMD_VOLUME_UP_KEY)
                  .Operation(5, CURRENT, STEP));
  t.push_back(Item(CMD_VOLUME_DOWN, "  Volume &Down\tF12")
                  .Keys(F(12), 0, CMD_VOLUME_DOWN_KEY)
                  .Operation(-5, CURRENT, STEP));
  // For SCALE the amount is not a signed step as it is for STEP. 144 and 112 lie 16 above and
  // below 128, and 16 is 12.5% of 128, as the item texts say.
  t.push_back(Item(CMD_VOLUME_SCALE_UP, "  Volume &Up (12.5%)\tShift+Ctrl+F11")
                  .Keys(F(11), CS, CMD_VOLUME_SCALE_UP_KEY)
                  .Operation(144, CURRENT, SCALE));
  t.push_back(Item(CMD_VOLUME_SCALE_DOWN, "  Volume &Down (12.5%)\tShift+Ctrl+F12")
                  .Keys(F(12), CS, CMD_VOLUME_SCALE_DOWN_KEY)
                  .Operation(112, CURRENT, SCALE));
  t.push_back(Item(CMD_TRANSPOSE_UP, "  Transpose &Up\tShift+Ctrl+U")
                  .Keys('U', CS, CMD_TRANSPOSE_UP_KEY)
                  .Operation(1, CURRENT, KEY));
  t.push_back(Item(CMD_TRANSPOSE_DOWN, "  Transpose &Down\tShift+Ctrl+D")
                  .Keys('D', CS, CMD_TRANSPOSE_DOWN_KEY)
                  .Operation(-1, CURRENT, KEY));
  t.push_back(Item(CMD_TRANSPOSE_OCTAVE_UP, "  Transpose &Up (Octave)\tCtrl+Alt+U")
                  .Keys('U', CA, CMD_TRANSPOSE_OCTAVE_UP_KEY)
                  .Operation(12, CURRENT, KEY));
  t.push_back(Item(CMD_TRANSPOSE_OCTAVE_DOWN, "  Transpose &Down (Octave)\tCtrl+Alt+D")
                  .Keys('D', CA, CMD_TRANSPOSE_OCTAVE_DOWN_KEY)
                  .Operation(-12, CURRENT, KEY));
  t.push_back(Separator());
  t.push_back(Label(CMD_MELODY_TRACKS_LABEL, "Melody Tracks"));
  t.push_back(Item(CMD_MELODY_PAN_RIGHT, "  Pan &Right").Operation(1, MELODY, PAN));
  t.push_back(Item(CMD_MELODY_PAN_LEFT, "  Pan &Left").Operation(-1, MELODY, PAN));
  t.push_back(Item(CMD_MELODY_VOLUME_UP, "  Volume &Up\tShift+F11")
                  .Keys(F(11), SHIFT, CMD_MELODY_VOLUME_UP_KEY)
                  .Operation(5, MELODY, STEP));
  t.push_back(Item(CMD_MELODY_VOLUME_DOWN, "  Volume &Down\tShift+F12")
                  .Keys(F(12), SHIFT, CMD_MELODY_VOLUME_DOWN_KEY)
                  .Operation(-5, MELODY, STEP));
  t.push_back(Item(CMD_MELODY_TRANSPOSE_UP, "  Transpose &Up\tShift+Ctrl+H")
                  .Keys('H', CS, CMD_MELODY_TRANSPOSE_UP_KEY)
                  .Operation(1, MELODY, KEY));
  t.push_back(Item(CMD_MELODY_TRANSPOSE_DOWN, "  Transpose &Down\tShift+Ctrl+N")
                  .Keys('N', CS, CMD_MELODY_TRANSPOSE_DOWN_KEY)
                  .Operation(-1, MELODY, KEY));
  t.push_back(Separator());
  t.push_back(Label(CMD_DRUM_TRACKS_LABEL, "Drum Tracks"));
  t.push_back(Item(CMD_DRUM_VOLUME_UP, "  Volume &Up\tCtrl+F11")
                  .Keys(F(11), CTRL, CMD_DRUM_VOLUME_UP_KEY)
                  .Operation(5, DRUMS, STEP));
  t.push_back(Item(CMD_DRUM_VOLUME_DOWN, "  Volume &Down\tCtrl+F12")
                  .Keys(F(12), CTRL, CMD_DRUM_VOLUME_DOWN_KEY)
                  .Operation(-5, DRUMS, STEP));
  t.push_back(Separator());
  ChangeResolutionMenu(t);
  t.push_back(PopupEnd());
}

// A preference item: the setter toggles the flag and checks the item; `then`
// redraws what the flag changes.
CommandRow PreferenceItem(int id, const char* text, std::atomic<int>& flag,
                          void (*then)() = nullptr) {
  // The lambda refers to the caller's flag itself, so the flag must live as long as the table.
  // `then` runs after the flag has changed and may therefore read the new value; null means
  // nothing has to be redrawn at once.
  return Item(id, text).Checks(flag).Run([&flag, then] {
    SetPreference(flag, -1);
    if (then != nullptr) then();
  });
}

void RepaintView() { TheMainWindow().RepaintView(); }

void PreferencesMenu(std::vector<CommandRow>& t) {
  t.push_back(Popup("&Preferences"));
  // The group labels share this number, so a lookup finds the first of them. That does no harm as
  // long as labels have neither a handler nor a hint of their own.
  t.push_back(Label(CMD_PREFERENCES_LABEL, "View"));
  // The zoom rows also serve the track bar's loupes, through OnCommand. WhilePlaying here is what
  // lets both the keys and the loupes work during playback.
  t.push_back(Item(CMD_ZOOM_IN, "  Zoom &In\tF7")
                  .Keys(F(7), 0, CMD_ZOOM_IN_KEY)
                  .Hint(TEXT_HINT_ZOOM_IN)
                  .Run(ZoomIn)
                  .WhilePlaying());
  t.push_back(Item(CMD_ZOOM_OUT, "  Zoom &Out\tF8")
                  .Keys(F(8), 0, CMD_ZOOM_OUT_KEY)
                  .Hint(TEXT_HINT_ZOOM_OUT)
                  .Run(ZoomOut)
                  .WhilePlaying());
  t.push_back(
      PreferenceItem(CMD_EXTEND_NOTE_HEADS, "  Extend &Note Heads", NoteEnlarge, RenderAndRepaint));
  t.push_back(
      PreferenceItem(CMD_SHOW_ALL_TRACKS, "  Show &All Tracks\tCtrl+F9", DrawDouble, RepaintView)
          .Keys(F(9), CTRL, CMD_SHOW_ALL_TRACKS_KEY)
          .Hint(TEXT_HINT_SHOW_ALL_TRACKS));
  t.push_back(PreferenceItem(CMD_SLIDE_OVERLAPPING_NOTES, "  Slide Overlapping Notes\tShift+F9",
                             SlideOverlapNoteMode, RepaintView)
                  .Keys(F(9), SHIFT, CMD_SLIDE_OVERLAPPING_NOTES_KEY)
                  .Hint(TEXT_HINT_SLIDE_OVERLAPPING_NOTES));
  t.push_back(PreferenceItem(CMD_SMOOTH_SCROLLING, "  &Playback Smooth Scrolling", SmoothScroll));
  t.push_back(Separator());
  t.push_back(Label(CMD_PREFERENCES_LABEL, "Window Dialog"));
  // Not a PreferenceItem: the state lives in TheToolWindows() and SetCopyBarShown both stores it
  // and shows or hides the bar. The old value is read when the command runs.
  t.push_back(Item(CMD_TOGGLE_COPY_BAR, "  Toggle &Edit Toolbar\tF9")
                  .Keys(F(9), 0, CMD_TOGGLE_COPY_BAR_KEY)
                  .WhilePlaying()
                  .Run([] { SetCopyBarShown(TheToolWindows().copy_bar_shown ? 0 : 1); }));
  // SetPreference has already toggled DockBars when this lambda reads it, so the bars are told the
  // new state.
  t.push_back(PreferenceItem(CMD_DOCK_BARS, "  Dock the &bars", DockBars,
                             [] { TheBars().DockBars(DockBars != 0); }));
  t.push_back(Item(CMD_RESET_WINDOW_PLACES, "  &Reset Window Places").Run([] {
    TheBars().ResetWindowPlaces();
  }));
  t.push_back(PreferenceItem(CMD_CONFIRM_UNSAVED, "  Confirm &Unsaved Changes", QuitMessage));
  t.push_back(Separator());
  t.push_back(Label(CMD_PREFERENCES_LABEL, "Operations"));
  t.push_back(
      PreferenceItem(CMD_SNAP_TO_BEAT_GRID, "  &Snap Selection to Beat Grid\tCtrl+G", GridMode)
          .Keys('G', CTRL, CMD_SNAP_TO_BEAT_GRID_KEY)
          .Hint(TEXT_HINT_SNAP_TO_BEAT_GRID));
  t.push_back(PreferenceItem(CMD_ALWAYS_CURRENT_TRACK, "  Always Select &Current Track\tCtrl+T",
                             AlwaysCurrent, RenderAndRepaint)
                  .Keys('T', CTRL, CMD_ALWAYS_CURRENT_TRACK_KEY)
                  .Hint(TEXT_HINT_ALWAYS_CURRENT_TRACK));
  t.push_back(PreferenceItem(CMD_DRAG_TO_EXTEND, "  &Drag Note to Extend\tCtrl+Alt+F9", DragMode)
                  .Keys(F(9), CA, CMD_DRAG_TO_EXTEND_KEY)
                  .Hint(TEXT_HINT_DRAG_TO_EXTEND));
  t.push_back(PreferenceItem(CMD_CLICK_TO_EXTEND, "  &Click Note to Extend\tCtrl+Alt+F10",
                             EnablePressNoteStretch)
                  .Keys(F(10), CA, CMD_CLICK_TO_EXTEND_KEY)
                  .Hint(TEXT_HINT_CLICK_TO_EXTEND));
  t.push_back(PreferenceItem(CMD_KEYBOARD_WHILE_PLAYING, "  Allow Keyboard During Playback(&P)",
                             EnablePlaying)
                  .Hint(TEXT_HINT_KEYBOARD_WHILE_PLAYING));
  t.push_back(Separator());
  t.push_back(Label(CMD_PREFERENCES_LABEL, "Environment"));
  // A popup inside Preferences: the first PopupEnd below closes it, the last one closes
  // Preferences.
  t.push_back(Popup("  &Memory"));
  t.push_back(Item(CMD_REBUILD_NOTE_MEMORY, "Rebuild Note &Memory")
                  .Hint(TEXT_HINT_REBUILD_NOTE_MEMORY)
                  .Run(RebuildNoteMemoryCommand));
  t.push_back(Item(CMD_STOP_ALL_NOTES, "&Stop All Notes")
                  .Hint(TEXT_HINT_STOP_ALL_NOTES)
                  .Run(StopAllSounds));
  t.push_back(Separator());
  t.push_back(Item(CMD_CLEAR_RECENT_FILES, "&Clear Recent Files")
                  .Hint(TEXT_HINT_CLEAR_RECENT_FILES)
                  .Run(ClearRecentFiles));
  t.push_back(PopupEnd());
  t.push_back(PreferenceItem(CMD_AUTO_PVI, "  &Auto Load/Save .pvi File", autosave)
                  .Hint(TEXT_HINT_AUTO_PVI));
  t.push_back(PreferenceItem(CMD_METRONOME, "  &Metronome", Metronome));
  t.push_back(Item(CMD_THEMES, "  &Themes...").Run([] { TheDialogs().ShowThemesDialog(); }));
  // Open to a playing song: applying reopens the card and the song plays on.
  t.push_back(Item(CMD_AUDIO_SETTINGS, "  Audio Settin&gs...").WhilePlaying().Run([] {
    TheDialogs().ShowAudioSettings();
  }));
  t.push_back(PopupEnd());
}

void HelpMenu(std::vector<CommandRow>& t) {
  t.push_back(Popup("&Help"));
  // Help and About only show something, so they stay open to a playing song,
  // whose music the About box's sound plays over.
  t.push_back(Item(CMD_HELP, "&Help...\tCtrl+Alt+H")
                  .Keys('H', CA, CMD_HELP_KEY)
                  .Hint(TEXT_HINT_HELP)
                  .WhilePlaying()
                  .Run([] { TheDialogs().ShowHelpWindow(); }));
  t.push_back(Separator());
  t.push_back(Item(CMD_ABOUT, "&About Kantiva").Hint(TEXT_HINT_ABOUT).WhilePlaying().Run([] {
    PlayAboutSound();
    TheDialogs().ShowAboutBox();
  }));
  t.push_back(PopupEnd());
}

// Turns a copy toolbar button into a handler, so a key takes the same path as a click on that
// button. The id is captured by value and outlives the loops that call this.
std::function<void()> Press(int copy_bar_button) {
  return [copy_bar_button] { OnCopyBarButton(copy_bar_button); };
}

void PlayerAndCopyBarKeys(std::vector<CommandRow>& t) {
  // A mouse press where the pointer is; the press takes its own undo step.
  t.push_back(KeyOnly(CMD_LEFT_PRESS_KEY, 'P', 0).Run(LeftPressAtPointer));
  t.push_back(KeyOnly(CMD_RIGHT_PRESS_KEY, 'O', 0).Run(RightPressAtPointer));
  // Does the same as the first recent-file item, but has its own row because that item has no
  // shortcut.
  t.push_back(KeyOnly(CMD_OPEN_FIRST_RECENT_KEY, KEY_HOME, CS).Run(Replacing([] {
    OpenRecentCommand(0);
  })));
  // These player keys lack WhilePlaying, so OnCommand drops them while the song plays. The roll's
  // F5 and keypad 0 are the keys that also work then.
  t.push_back(
      KeyOnly(CMD_PLAY_KEY, KEY_RIGHT, ALT).Run([] { OnPlayerBarCommand(CMD_PLAYER_PLAY); }));
  t.push_back(
      KeyOnly(CMD_START_KEY, KEY_LEFT, ALT).Run([] { OnPlayerBarCommand(CMD_PLAYER_START); }));
  t.push_back(KeyOnly(CMD_START_CTRL_KEY, KEY_LEFT, CTRL).Run([] {
    OnPlayerBarCommand(CMD_PLAYER_START);
  }));
  // Keys that press a button of the copy toolbar: command, key, button.
  const std::array<int, 3> copy_bar_keys[] = {
      {CopyBarDuplicateKey(0), NUMPAD(7), COPY_BAR_DUPLICATE[0]},
      {CopyBarDuplicateKey(1), NUMPAD(8), COPY_BAR_DUPLICATE[1]},
      {CopyBarDuplicateKey(2), NUMPAD(9), COPY_BAR_DUPLICATE[2]},
      {CopyBarDuplicateKey(3), KEY_ADD, COPY_BAR_DUPLICATE[3]},
      {CMD_COPY_BAR_DELETE_KEY, KEY_DELETE, COPY_BAR_DELETE},
      {CMD_COPY_BAR_DELETE_AND_CLOSE_KEY, KEY_BACKSPACE, COPY_BAR_DELETE_AND_CLOSE},
      {CMD_COPY_BAR_INSERT_KEY, KEY_INSERT, COPY_BAR_INSERT}};
  // The four duplicate keys send 40173 to 40176, and 40177 is already the Delete key, so the
  // series has no room for a fifth.
  for (auto [id, key, button] : copy_bar_keys) t.push_back(KeyOnly(id, key, 0).Run(Press(button)));
  // Shared by keypad Decimal and Escape. The view is rendered again after the status is cleared,
  // so that the picture shows the cleared state.
  auto clear_status = [] {
    ClearCopyBarStatus();
    RenderAndRepaint();
  };
  t.push_back(KeyOnly(CMD_CLEAR_STATUS_DECIMAL_KEY, KEY_DECIMAL, 0).Run(clear_status));
  t.push_back(KeyOnly(CMD_CLEAR_STATUS_ESCAPE_KEY, KEY_ESCAPE, 0).Run(clear_status));
  t.push_back(KeyOnly(CMD_SPACE_KEY, KEY_SPACE, 0));  // the view takes Space itself
  // Keypad 1 .. 6: plain, Shift, Ctrl and Ctrl+Shift. The plain and Ctrl
  // numbers are the toolbar's "+N" buttons; Shift and Ctrl+Shift do nothing.
  for (int n = 1; n <= 6; ++n) {
    // Four numbers per digit, from 40148: keypad 1 sends 40148 to 40151 and keypad 6 sends 40168
    // to 40171, just below the Decimal key's 40172. The button arrays count from 0, hence n - 1.
    t.push_back(KeyOnly(KeypadDigitKey(n, KEYPAD_PLAIN), NUMPAD(n), 0)
                    .Run(Press(COPY_BAR_CURRENT_TRACK[n - 1])));
    t.push_back(KeyOnly(KeypadDigitKey(n, KEYPAD_SHIFT), NUMPAD(n), SHIFT));
    t.push_back(KeyOnly(KeypadDigitKey(n, KEYPAD_CTRL), NUMPAD(n), CTRL)
                    .Run(Press(COPY_BAR_ALL_TRACKS[n - 1])));
    t.push_back(KeyOnly(KeypadDigitKey(n, KEYPAD_CTRL_SHIFT), NUMPAD(n), CS));
  }
  // Ctrl+Alt+4 .. 9 would be the empty "(none)" shapes: nothing happens.
  for (int n = 4; n <= 9; ++n) t.push_back(KeyOnly(CtrlAltDigitKey(n), '0' + n, CA));
}

// Tracks 0 to 7 are on the digits 1 to 8 and tracks 8 to 15 on Q to I. The string has one letter
// per track, so TRACK_COUNT may not pass 16 without more letters. The letters that would come
// next, O and P, are the mouse-press keys above, and the select numbers 40028 to 40043 end right
// before the Song Properties key's 40044.
void TrackKeys(std::vector<CommandRow>& t) {
  const char* letters = "12345678QWERTYUI";
  for (int track = 0; track < TRACK_COUNT; ++track) {
    t.push_back(KeyOnly(SelectTrackKey(track), letters[track], 0).WhilePlaying().Run([track] {
      SelectTrack(track);
    }));
    // Goes through the track bar with the mute box's control id instead of changing the mute here,
    // so the key does all that a click on the box does, including giving the focus back to the
    // main window.
    t.push_back(KeyOnly(MuteTrackKey(track), letters[track], SHIFT).WhilePlaying().Run([track] {
      OnTrackBarCommand(mute_box_ids[track]);
    }));
  }
}

// The piano roll's keys beside its playable keyboard: Play or Stop, and the
// scrolling, which follows playback as freely as the scroll bars do.
void RollKeys(std::vector<CommandRow>& t) {
  // A row holds only one shortcut, so the second key for the same action needs a row and a number
  // of its own.
  t.push_back(RollKey(CMD_PLAY_OR_STOP, F(5)).WhilePlaying().Run(TogglePlayback));
  t.push_back(RollKey(CMD_PLAY_OR_STOP_KEYPAD, NUMPAD(0)).WhilePlaying().Run(TogglePlayback));
  t.push_back(RollKey(CMD_SCROLL_OCTAVE_UP, KEY_PAGE_UP).WhilePlaying().Run([] {
    ScrollVertical(SCROLL_PAGE_BACK);
  }));
  t.push_back(RollKey(CMD_SCROLL_OCTAVE_DOWN, KEY_PAGE_DOWN).WhilePlaying().Run([] {
    ScrollVertical(SCROLL_PAGE_FORWARD);
  }));
  const std::array<int, 3> arrow_keys[] = {{CMD_SCROLL_LEFT, KEY_LEFT, ARROW_LEFT},
                                           {CMD_SCROLL_UP, KEY_UP, ARROW_UP},
                                           {CMD_SCROLL_RIGHT, KEY_RIGHT, ARROW_RIGHT},
                                           {CMD_SCROLL_DOWN, KEY_DOWN, ARROW_DOWN}};
  // The direction is captured by value, since the loop variable is gone by the time the key is
  // pressed.
  for (auto [id, key, direction] : arrow_keys)
    t.push_back(RollKey(id, key).WhilePlaying().Run([direction] { ScrollByArrowKey(direction); }));
}

// The calls follow the menus from left to right, with the greyed divider as an entry of its own
// between two popups. Key-only rows come last because they have no place in a menu. Where two rows
// would answer to one number, the earlier one wins, so numbers must stay distinct across all these
// functions.
std::vector<CommandRow> BuildTable() {
  std::vector<CommandRow> t;
  FileMenu(t);
  SongConfigurationMenu(t);
  EditMenu(t);
  NoteVolumeMenus(t);
  t.push_back(Greyed(CMD_MENU_DIVIDER, "|"));
  OperationsMenu(t);
  PreferencesMenu(t);
  HelpMenu(t);
  PlayerAndCopyBarKeys(t);
  TrackKeys(t);
  RollKeys(t);
  return t;
}

// Popups, their ends and separators have id 0 and are layout only.
bool IsCommand(const CommandRow& row) { return row.id != 0; }

}  // namespace

// Built on the first call and then left unchanged, so the row pointers returned below stay valid
// while the program runs. Nothing called from BuildTable may call this function, since it would
// enter the initialization a second time; handlers may, as they run later.
const std::vector<CommandRow>& CommandTable() {
  static const std::vector<CommandRow> table = BuildTable();
  return table;
}

// Accepts an item's own number as well as the one its shortcut sends: 40007 and 40022 both give
// the Open row. The test for a key keeps a row without a shortcut from matching through `sends`.
// Returns null for an unknown number, which callers must check.
const CommandRow* FindCommand(int number) {
  for (const CommandRow& row : CommandTable()) {
    if (!IsCommand(row)) continue;
    if (row.id == number || (row.shortcut.key != 0 && row.shortcut.sends == number)) return &row;
  }
  return nullptr;
}

// Matches the item's own number only, so 40022, which Open's shortcut sends, gives null here. It
// does not look at the place, so a key-only row is found by its id too.
const CommandRow* FindMenuCommand(int id) {
  for (const CommandRow& row : CommandTable()) {
    if (IsCommand(row) && row.id == id) return &row;
  }
  return nullptr;
}

// Compares addresses, not values, as many flags may hold the same value. Returns the first item
// that shows this flag, or 0, which is no command's number, when none does.
int MenuItemChecking(const std::atomic<int>& flag) {
  for (const CommandRow& row : CommandTable()) {
    if (row.checks == &flag) return row.id;
  }
  return 0;
}
