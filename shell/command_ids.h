// Every command number, by name, in the order of the menus. The numbers are
// those the settings file and the older versions' menus know, so they never
// change; the command table (shell/command_table.cpp), the code and the tests
// spell them only by these names. A name ending in _KEY is the number an
// item's shortcut sends, beside the item's own.
#pragma once

// File.
constexpr int CMD_NEW = 40011;
constexpr int CMD_NEW_KEY = 40266;
constexpr int CMD_OPEN = 40007;
constexpr int CMD_OPEN_KEY = 40022;
constexpr int CMD_OPEN_EXAMPLE = 40311;
constexpr int CMD_IMPORT_MIDI = 40340;
constexpr int CMD_SAVE = 40016;
constexpr int CMD_SAVE_KEY = 40023;
constexpr int CMD_SAVE_AS = 40006;
constexpr int CMD_SAVE_AS_KEY = 40024;
constexpr int CMD_EXPORT_LABEL = 40262;
constexpr int CMD_EXPORT_MIDI = 40259;
constexpr int CMD_EXPORT_MIDI_KEY = 40264;
constexpr int CMD_EXPORT_AUDIO = 40300;
constexpr int CMD_RECENT_FILES_LABEL = 40135;
constexpr int CMD_RECENT_FIRST = 40124;  // the recent-file items, slot 0 first
constexpr int CMD_QUIT = 40008;

constexpr int RecentFileItem(int slot) { return CMD_RECENT_FIRST + slot; }

// Song Configuration. Song Properties shares its number with the player bar's
// Play button (CMD_PLAYER_PLAY): the two live in different windows.
constexpr int CMD_INSTRUMENTS = 40005;
constexpr int CMD_INSTRUMENTS_KEY = 40027;
constexpr int CMD_SONG_PROPERTIES = 1002;
constexpr int CMD_SONG_PROPERTIES_KEY = 40044;
constexpr int CMD_DEFAULT_PAN_VOLUME = 40020;
constexpr int CMD_DEFAULT_PAN_VOLUME_KEY = 40045;
constexpr int CMD_MEMORY_USAGE = 40017;

// Edit.
constexpr int CMD_UNDO = 40106;
constexpr int CMD_UNDO_KEY = 40107;
constexpr int CMD_REDO = 40108;
constexpr int CMD_REDO_KEY = 40109;
constexpr int CMD_SELECT_ALL = 40110;
constexpr int CMD_SELECT_ALL_KEY = 40112;
constexpr int CMD_DESELECT = 40111;
constexpr int CMD_DESELECT_KEY = 40113;
constexpr int CMD_COPY = 40012;
constexpr int CMD_COPY_KEY = 40047;
constexpr int CMD_BULK_COPY = 40019;
constexpr int CMD_BULK_COPY_KEY = 40048;
constexpr int CMD_EDIT_PAN = 40013;
constexpr int CMD_EDIT_PAN_KEY = 40073;
constexpr int CMD_EDIT_VOLUME = 40015;
constexpr int CMD_EDIT_VOLUME_KEY = 40072;
constexpr int CMD_EDIT_TRANSPOSE = 40014;
constexpr int CMD_EDIT_TRANSPOSE_KEY = 40074;
constexpr int CMD_DELETE = 40010;
constexpr int CMD_DELETE_KEY = 40046;
constexpr int CMD_SWAP_TRACKS = 40257;
constexpr int CMD_SWAP_TRACKS_KEY = 40260;

// Note Volume (1) and (2): a label, then one item per shape slot.
constexpr int CMD_NOTE_VOLUME_LABEL = 40190;
constexpr int CMD_NOTE_VOLUME_FIRST = 40191;
constexpr int CMD_VOLUME_EVENTS_LABEL = 40210;
constexpr int CMD_VOLUME_EVENTS_FIRST = 40211;
constexpr int CMD_CLEAR_VOLUME_EVENTS = 40230;
// Ctrl+0 .. Ctrl+9 and Ctrl+Alt+0 .. Ctrl+Alt+9 send a number per digit.
constexpr int CMD_CTRL_DIGIT_KEY_FIRST = 40240;
constexpr int CMD_CTRL_ALT_DIGIT_KEY_FIRST = 40270;

constexpr int NoteVolumeItem(int slot) { return CMD_NOTE_VOLUME_FIRST + slot; }
constexpr int VolumeEventsItem(int slot) { return CMD_VOLUME_EVENTS_FIRST + slot; }
constexpr int CtrlDigitKey(int digit) { return CMD_CTRL_DIGIT_KEY_FIRST + digit; }
constexpr int CtrlAltDigitKey(int digit) { return CMD_CTRL_ALT_DIGIT_KEY_FIRST + digit; }

// The inert "|" between the menus.
constexpr int CMD_MENU_DIVIDER = 40254;

// Operations.
constexpr int CMD_CURRENT_TRACK_LABEL = 40145;
constexpr int CMD_PAN_RIGHT = 40049;
constexpr int CMD_PAN_RIGHT_KEY = 40096;
constexpr int CMD_PAN_LEFT = 40050;
constexpr int CMD_PAN_LEFT_KEY = 40095;
constexpr int CMD_PAN_INVERT = 40250;
constexpr int CMD_PAN_INVERT_KEY = 40267;
constexpr int CMD_VOLUME_UP = 40051;
constexpr int CMD_VOLUME_UP_KEY = 40066;
constexpr int CMD_VOLUME_DOWN = 40057;
constexpr int CMD_VOLUME_DOWN_KEY = 40067;
constexpr int CMD_VOLUME_SCALE_UP = 40182;  // by 12.5%
constexpr int CMD_VOLUME_SCALE_UP_KEY = 40183;
constexpr int CMD_VOLUME_SCALE_DOWN = 40181;
constexpr int CMD_VOLUME_SCALE_DOWN_KEY = 40184;
constexpr int CMD_TRANSPOSE_UP = 40053;
constexpr int CMD_TRANSPOSE_UP_KEY = 40097;
constexpr int CMD_TRANSPOSE_DOWN = 40054;
constexpr int CMD_TRANSPOSE_DOWN_KEY = 40098;
constexpr int CMD_TRANSPOSE_OCTAVE_UP = 40055;
constexpr int CMD_TRANSPOSE_OCTAVE_UP_KEY = 40186;
constexpr int CMD_TRANSPOSE_OCTAVE_DOWN = 40056;
constexpr int CMD_TRANSPOSE_OCTAVE_DOWN_KEY = 40185;
constexpr int CMD_MELODY_TRACKS_LABEL = 40146;
constexpr int CMD_MELODY_PAN_RIGHT = 40059;
constexpr int CMD_MELODY_PAN_LEFT = 40058;
constexpr int CMD_MELODY_VOLUME_UP = 40060;
constexpr int CMD_MELODY_VOLUME_UP_KEY = 40068;
constexpr int CMD_MELODY_VOLUME_DOWN = 40061;
constexpr int CMD_MELODY_VOLUME_DOWN_KEY = 40069;
constexpr int CMD_MELODY_TRANSPOSE_UP = 40062;
constexpr int CMD_MELODY_TRANSPOSE_UP_KEY = 40141;
constexpr int CMD_MELODY_TRANSPOSE_DOWN = 40063;
constexpr int CMD_MELODY_TRANSPOSE_DOWN_KEY = 40142;
constexpr int CMD_DRUM_TRACKS_LABEL = 40147;
constexpr int CMD_DRUM_VOLUME_UP = 40064;
constexpr int CMD_DRUM_VOLUME_UP_KEY = 40070;
constexpr int CMD_DRUM_VOLUME_DOWN = 40065;
constexpr int CMD_DRUM_VOLUME_DOWN_KEY = 40071;

// Change Resolution, with the popup's own empty item, which does nothing.
constexpr int CMD_RESOLUTION_LABEL = 40265;
constexpr int CMD_INCREASE_TO_2X = 40091;
constexpr int CMD_INCREASE_TO_3X = 40092;
constexpr int CMD_RESOLUTION_EMPTY_ITEM = 1;
constexpr int CMD_REDUCE_TO_HALF = 40093;
constexpr int CMD_REDUCE_TO_THIRD = 40094;

// Preferences: the four group labels share one number.
constexpr int CMD_PREFERENCES_LABEL = 40256;
constexpr int CMD_ZOOM_IN = 40282;
constexpr int CMD_ZOOM_IN_KEY = 40284;
constexpr int CMD_ZOOM_OUT = 40283;
constexpr int CMD_ZOOM_OUT_KEY = 40285;
constexpr int CMD_EXTEND_NOTE_HEADS = 40286;
constexpr int CMD_SHOW_ALL_TRACKS = 40121;
constexpr int CMD_SHOW_ALL_TRACKS_KEY = 40122;
constexpr int CMD_SLIDE_OVERLAPPING_NOTES = 40251;
constexpr int CMD_SLIDE_OVERLAPPING_NOTES_KEY = 40280;
constexpr int CMD_SMOOTH_SCROLLING = 40291;
constexpr int CMD_TOGGLE_COPY_BAR = 40104;
constexpr int CMD_TOGGLE_COPY_BAR_KEY = 40105;
constexpr int CMD_DOCK_BARS = 40310;
constexpr int CMD_RESET_WINDOW_PLACES = 40312;
constexpr int CMD_CONFIRM_UNSAVED = 40144;
constexpr int CMD_SNAP_TO_BEAT_GRID = 40114;
constexpr int CMD_SNAP_TO_BEAT_GRID_KEY = 40115;
constexpr int CMD_ALWAYS_CURRENT_TRACK = 40118;
constexpr int CMD_ALWAYS_CURRENT_TRACK_KEY = 40119;
constexpr int CMD_DRAG_TO_EXTEND = 40139;
constexpr int CMD_DRAG_TO_EXTEND_KEY = 40140;
constexpr int CMD_CLICK_TO_EXTEND = 40287;
constexpr int CMD_CLICK_TO_EXTEND_KEY = 40288;
constexpr int CMD_KEYBOARD_WHILE_PLAYING = 40143;
constexpr int CMD_REBUILD_NOTE_MEMORY = 40103;
constexpr int CMD_STOP_ALL_NOTES = 40138;
constexpr int CMD_CLEAR_RECENT_FILES = 40134;
constexpr int CMD_AUTO_PVI = 40255;
constexpr int CMD_METRONOME = 40289;
constexpr int CMD_THEMES = 40290;
constexpr int CMD_AUDIO_SETTINGS = 40330;

// Help.
constexpr int CMD_HELP = 40100;
constexpr int CMD_HELP_KEY = 40268;
constexpr int CMD_ABOUT = 40018;

// Keys without a menu item.
constexpr int CMD_LEFT_PRESS_KEY = 40025;   // P: a left press where the pointer is
constexpr int CMD_RIGHT_PRESS_KEY = 40026;  // O: a right press there
constexpr int CMD_OPEN_FIRST_RECENT_KEY = 40137;
constexpr int CMD_PLAY_KEY = 40101;        // Alt+Right
constexpr int CMD_START_KEY = 40102;       // Alt+Left
constexpr int CMD_START_CTRL_KEY = 40123;  // Ctrl+Left
constexpr int CMD_SPACE_KEY = 40136;
constexpr int CMD_CLEAR_STATUS_DECIMAL_KEY = 40172;
constexpr int CMD_CLEAR_STATUS_ESCAPE_KEY = 40178;
// The copy toolbar's buttons on keys: keypad 7, 8, 9 and + duplicate,
// Delete, Backspace and Insert.
constexpr int CMD_COPY_BAR_DUPLICATE_KEY_FIRST = 40173;
constexpr int CMD_COPY_BAR_DELETE_KEY = 40177;
constexpr int CMD_COPY_BAR_DELETE_AND_CLOSE_KEY = 40179;
constexpr int CMD_COPY_BAR_INSERT_KEY = 40180;
// Keypad 1 .. 6 send four numbers each, one per modifier set.
constexpr int CMD_KEYPAD_DIGIT_KEY_FIRST = 40148;
constexpr int KEYPAD_PLAIN = 0, KEYPAD_SHIFT = 1, KEYPAD_CTRL = 2, KEYPAD_CTRL_SHIFT = 3;
constexpr int KEYPAD_MODIFIER_SETS = 4;
// The key of track t selects it; Shift with it mutes it.
constexpr int CMD_SELECT_TRACK_FIRST = 40028;
constexpr int CMD_MUTE_TRACK_FIRST = 40075;

constexpr int CopyBarDuplicateKey(int button) { return CMD_COPY_BAR_DUPLICATE_KEY_FIRST + button; }
constexpr int KeypadDigitKey(int digit, int modifier_set) {
  return CMD_KEYPAD_DIGIT_KEY_FIRST + KEYPAD_MODIFIER_SETS * (digit - 1) + modifier_set;
}
constexpr int SelectTrackKey(int track) { return CMD_SELECT_TRACK_FIRST + track; }
constexpr int MuteTrackKey(int track) { return CMD_MUTE_TRACK_FIRST + track; }

// The piano roll's own keys, sent only when its playable keyboard did not
// take them: F5 and keypad 0 both Play or Stop, then the scroll keys.
constexpr int CMD_PLAY_OR_STOP = 40313;
constexpr int CMD_PLAY_OR_STOP_KEYPAD = 40314;
constexpr int CMD_SCROLL_OCTAVE_UP = 40315;
constexpr int CMD_SCROLL_OCTAVE_DOWN = 40316;
constexpr int CMD_SCROLL_LEFT = 40317;
constexpr int CMD_SCROLL_UP = 40318;
constexpr int CMD_SCROLL_RIGHT = 40319;
constexpr int CMD_SCROLL_DOWN = 40320;
