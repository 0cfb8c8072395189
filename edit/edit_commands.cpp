#include "edit/edit_commands.h"

#include "edit/apply_to_tracks.h"
#include "edit/playing.h"
#include "edit/resolution.h"
#include "model/undo.h"

namespace {

constexpr OperationCommand OPERATION_ROWS[] = {
    {40049, 40096, 1, CURRENT_TRACK, OP_PAN},
    {40050, 40095, -1, CURRENT_TRACK, OP_PAN},
    {40250, 40267, 254, CURRENT_TRACK, OP_PAN},
    {40051, 40066, 5, CURRENT_TRACK, OP_VOLUME_STEP},
    {40057, 40067, -5, CURRENT_TRACK, OP_VOLUME_STEP},
    {40182, 40183, 144, CURRENT_TRACK, OP_VOLUME_SCALE},
    {40181, 40184, 112, CURRENT_TRACK, OP_VOLUME_SCALE},
    {40053, 40097, 1, CURRENT_TRACK, OP_TRANSPOSE},
    {40054, 40098, -1, CURRENT_TRACK, OP_TRANSPOSE},
    {40055, 40186, 12, CURRENT_TRACK, OP_TRANSPOSE},
    {40056, 40185, -12, CURRENT_TRACK, OP_TRANSPOSE},
    {40059, 0, 1, MELODY_TRACKS, OP_PAN},
    {40058, 0, -1, MELODY_TRACKS, OP_PAN},
    {40060, 40068, 5, MELODY_TRACKS, OP_VOLUME_STEP},
    {40061, 40069, -5, MELODY_TRACKS, OP_VOLUME_STEP},
    {40062, 40141, 1, MELODY_TRACKS, OP_TRANSPOSE},
    {40063, 40142, -1, MELODY_TRACKS, OP_TRANSPOSE},
    {40064, 40070, 5, DRUM_TRACKS, OP_VOLUME_STEP},
    {40065, 40071, -5, DRUM_TRACKS, OP_VOLUME_STEP},
};

// Menu items and accelerators alike; the "(none)" items 40204..40208 and
// 40224..40228 are greyed in the menu and so never arrive.
constexpr NoteVolumeCommands NOTE_VOLUME_ROWS[] = {
    {40191, 40208, 40190 - OP_FIRST_CURVE},   // curves on existing records
    {40211, 40230, 40190 - OP_FIRST_CURVE},   // add events, then the curve; 40230 clears
    {40241, 40249, 40220 - OP_FIRST_CURVE},   // Ctrl+1 .. Ctrl+9
    {40270, 40273, 40240 - OP_FIRST_CURVE},   // Ctrl+Alt+0 .. Ctrl+Alt+3
    {40240, 40240, 40240 - (OP_FIRST_EVENTS + 20)},  // Ctrl+0: clear volume events
};

constexpr ResolutionCommand RESOLUTION_ROWS[] = {
    {40091, true, 2},
    {40092, true, 3},
    {40093, false, 2},
    {40094, false, 3},
};

}  // namespace

const std::span<const OperationCommand> OPERATION_COMMANDS{OPERATION_ROWS};
const std::span<const NoteVolumeCommands> NOTE_VOLUME_COMMANDS{NOTE_VOLUME_ROWS};
const std::span<const ResolutionCommand> RESOLUTION_COMMANDS{RESOLUTION_ROWS};

const OperationCommand* FindOperationCommand(int command) {
  for (const OperationCommand& row : OPERATION_COMMANDS) {
    if (command == row.command || (row.key_command != 0 && command == row.key_command)) return &row;
  }
  return nullptr;
}

int NoteVolumeOp(int command) {
  for (const NoteVolumeCommands& row : NOTE_VOLUME_COMMANDS) {
    if (command >= row.first && command <= row.last) return command - row.op_base;
  }
  return -1;
}

const ResolutionCommand* FindResolutionCommand(int command) {
  for (const ResolutionCommand& row : RESOLUTION_COMMANDS) {
    if (command == row.command) return &row;
  }
  return nullptr;
}

void RunResolutionCommand(Song& song, const ResolutionCommand& command) {
  if (command.increase) {
    song.IncreaseResolution(command.factor);
  } else {
    song.ReduceResolution(command.factor);
  }
  ResolutionFollowUp(song);
}

bool RunEditCommand(int command) {
  const OperationCommand* operation = FindOperationCommand(command);
  const int volume_op = NoteVolumeOp(command);
  const ResolutionCommand* resolution = FindResolutionCommand(command);
  if (operation == nullptr && volume_op < 0 && resolution == nullptr) return false;
  if (playing) return true;
  RecordEdit();
  if (operation != nullptr) {
    ApplyToTracks(operation->amount, operation->which, operation->op);
  } else if (volume_op >= 0) {
    ApplyToTracks(NOTE_VOLUME_AMOUNT, CURRENT_TRACK, volume_op);
  } else {
    RunResolutionCommand(TheSong(), *resolution);
  }
  return true;
}
