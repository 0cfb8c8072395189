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
