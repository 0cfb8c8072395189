// The setters of the preference flags: -1 toggles, any other value is stored
// as it is; then the menu check mark follows and, per flag, the view is
// re-rendered and the copy toolbar's indicators are rewritten.
#pragma once

void SetGridMode(int value);
void SetAlwaysCurrent(int value);
void SetDrawDouble(int value);
void SetDragMode(int value);
void SetEnablePlaying(int value);
void SetQuitMessage(int value);
void SetSlideOverlapNoteMode(int value);
void SetEnablePressNoteStretch(int value);
void SetNoteEnlarge(int value);
void SetMetronome(int value);
void SetSmoothScroll(int value);
void SetAutosave(int value);

// Menu items of the flags.
constexpr int CMD_GRID_MODE = 40114;
constexpr int CMD_ALWAYS_CURRENT = 40118;
constexpr int CMD_DRAW_DOUBLE = 40121;
constexpr int CMD_DRAG_MODE = 40139;
constexpr int CMD_ENABLE_PLAYING = 40143;
constexpr int CMD_QUIT_MESSAGE = 40144;
constexpr int CMD_SLIDE_OVERLAP = 40251;
constexpr int CMD_PRESS_NOTE_STRETCH = 40287;
constexpr int CMD_NOTE_ENLARGE = 40286;
constexpr int CMD_METRONOME = 40289;
constexpr int CMD_SMOOTH_SCROLL = 40291;
constexpr int CMD_AUTOSAVE = 40255;
