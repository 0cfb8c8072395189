// What the commands of the Operations and Note Volume menus do, as data the
// window dispatches from (menu items and their accelerators alike; the menus'
// texts are in the shell's menu bar). Every command here is one undo step: the
// dispatcher records the edit first, then runs it, and runs nothing while
// playing.
#pragma once

#include <cstdint>
#include <span>

#include "model/song.h"

// A row of the Operations menu: the menu item's number, the number its
// accelerator sends (0 = none), and the ApplyToTracks arguments.
struct OperationCommand {
  uint16_t command;
  uint16_t key_command;
  int amount;
  int which;
  int op;
};

extern const std::span<const OperationCommand> OPERATION_COMMANDS;
// The row for a menu or accelerator number, or null.
const OperationCommand* FindOperationCommand(int command);

// A run of Note Volume command numbers: command c gives op c - op_base.
struct NoteVolumeCommands {
  uint16_t first;
  uint16_t last;
  int op_base;
};
constexpr int NOTE_VOLUME_AMOUNT = 1;

extern const std::span<const NoteVolumeCommands> NOTE_VOLUME_COMMANDS;
// The ApplyToTracks op of a Note Volume command (menu item or accelerator),
// or -1 for any other number. Run it as ApplyToTracks(NOTE_VOLUME_AMOUNT,
// CURRENT_TRACK, op).
int NoteVolumeOp(int command);

// The Change Resolution commands.
struct ResolutionCommand {
  uint16_t command;
  bool increase;
  int factor;
};
extern const std::span<const ResolutionCommand> RESOLUTION_COMMANDS;
const ResolutionCommand* FindResolutionCommand(int command);
// Changes the resolution and puts the view and the player back to step 0.
void RunResolutionCommand(Song& song, const ResolutionCommand& command);

// Runs one of the commands above on the program's song as one undo step.
// False when the number is none of them; while playing it is taken and
// nothing happens.
bool RunEditCommand(int command);
