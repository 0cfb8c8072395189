// The command numbers that code names outside the command table. Every other
// number appears once, in its row of the table (shell/command_table.cpp),
// beside the menu text or the key that names it better than a word could.
#pragma once

// Menu items.
constexpr int CMD_SAVE_AS = 40006;
constexpr int CMD_OPEN = 40007;
constexpr int CMD_ABOUT = 40018;
constexpr int CMD_DEFAULT_PAN_VOLUME = 40020;
constexpr int CMD_HELP = 40100;
constexpr int CMD_TOGGLE_COPY_BAR = 40104;
constexpr int CMD_UNDO = 40106;
constexpr int CMD_REDO = 40108;
constexpr int CMD_ZOOM_IN = 40282;
constexpr int CMD_ZOOM_OUT = 40283;
constexpr int CMD_EXPORT_MIDI = 40259;
constexpr int CMD_THEMES = 40290;
constexpr int CMD_EXPORT_AUDIO = 40300;
constexpr int CMD_DOCK_BARS = 40310;
constexpr int CMD_OPEN_EXAMPLE = 40311;
constexpr int CMD_RESET_WINDOW_PLACES = 40312;

// What the keys of some items send: a number of their own, beside the item's.
constexpr int CMD_TOGGLE_COPY_BAR_KEY = 40105;
constexpr int CMD_HELP_KEY = 40268;
constexpr int CMD_ZOOM_IN_KEY = 40284;
constexpr int CMD_ZOOM_OUT_KEY = 40285;

// The piano roll's own keys (F5 and keypad 0 both Play or Stop).
constexpr int CMD_PLAY_OR_STOP = 40313;
constexpr int CMD_PLAY_OR_STOP_KEYPAD = 40314;
constexpr int CMD_SCROLL_OCTAVE_UP = 40315;
constexpr int CMD_SCROLL_OCTAVE_DOWN = 40316;
constexpr int CMD_SCROLL_LEFT = 40317;
constexpr int CMD_SCROLL_UP = 40318;
constexpr int CMD_SCROLL_RIGHT = 40319;
constexpr int CMD_SCROLL_DOWN = 40320;

// Runs of numbers, one per slot or track.
constexpr int CMD_RECENT_FIRST = 40124;        // the recent-file items, slot 0 first
constexpr int CMD_SELECT_TRACK_FIRST = 40028;  // the key of track t selects it
constexpr int CMD_MUTE_TRACK_FIRST = 40075;    // Shift with the key of track t mutes it

constexpr int RecentFileItem(int slot) { return CMD_RECENT_FIRST + slot; }
constexpr int SelectTrackKey(int track) { return CMD_SELECT_TRACK_FIRST + track; }
constexpr int MuteTrackKey(int track) { return CMD_MUTE_TRACK_FIRST + track; }
