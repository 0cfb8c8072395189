// The command numbers that code names outside the command table. Every other
// number appears once, in its row of the table (shell/command_table.cpp),
// beside the menu text or the key that names it better than a word could.
#pragma once

constexpr int CMD_UNDO = 40106;
constexpr int CMD_REDO = 40108;
constexpr int CMD_ZOOM_IN = 40282;
constexpr int CMD_ZOOM_OUT = 40283;

// Runs of numbers, one per slot or track.
constexpr int CMD_RECENT_FIRST = 40124;        // the recent-file items, slot 0 first
constexpr int CMD_SELECT_TRACK_FIRST = 40028;  // the key of track t selects it
constexpr int CMD_MUTE_TRACK_FIRST = 40075;    // Shift with the key of track t mutes it

constexpr int RecentFileItem(int slot) { return CMD_RECENT_FIRST + slot; }
constexpr int SelectTrackKey(int track) { return CMD_SELECT_TRACK_FIRST + track; }
constexpr int MuteTrackKey(int track) { return CMD_MUTE_TRACK_FIRST + track; }
