// Scrolling, zoom and resizing; following playback is SetScrollX with the
// sequencer's follow request. Every function here runs on the window's thread;
// the ones that move the view end by mirroring the scroll bars
// (ViewHost::UpdateScrollBar), re-rendering and invalidating.
#pragma once

#include <cstdint>

// Scroll bar request codes, as a classic scroll bar message carries them.
constexpr int SCROLL_LINE_BACK = 0;       // line left / up
constexpr int SCROLL_LINE_FORWARD = 1;    // line right / down
constexpr int SCROLL_PAGE_BACK = 2;       // one measure left / one octave up
constexpr int SCROLL_PAGE_FORWARD = 3;    // one measure right / one octave down
constexpr int SCROLL_THUMB_POSITION = 4;  // thumb released at a position
constexpr int SCROLL_THUMB_TRACK = 5;     // thumb being dragged
constexpr int SCROLL_END = 8;             // end of scrolling: nothing moves

// Arrow key directions of ScrollByArrowKey.
constexpr int ARROW_UP = 0;
constexpr int ARROW_DOWN = 1;
constexpr int ARROW_LEFT = 2;
constexpr int ARROW_RIGHT = 3;

void SetScrollX(int32_t step);
// No re-render; the song model calls it whenever the grid changes.
void SetScrollXMax(int32_t max);
// thumb: the thumb position for codes 4 and 5 (only its low 16 bits count).
void ScrollHorizontal(int code, int32_t thumb = 0);
void ScrollVertical(int code, int32_t thumb = 0);
void ScrollByArrowKey(int direction);
// rotation: signed wheel rotation (below 0 = toward the user); modified: Shift,
// Ctrl or any mouse button held, which turns the wheel horizontal.
void ScrollByWheel(int rotation, bool modified);

// New vertical range for a client height (no re-render).
void OnViewResize(int32_t height);
// The whole size-change sequence: client size, strips, render, vertical
// range, repaint. False when the strips could not be rebuilt (the old
// picture stays).
bool OnClientResize(int32_t width, int32_t height);

// Player bar position texts from scroll_x.
void ShowViewPosition();

// The view settings: LoadViewSettings with the "VPOS" value read from the
// settings file (VPOS_DEFAULT when absent); SaveViewSettings gives the value
// to write back.
constexpr const char* VIEW_SETTINGS_SECTION = "WINDOW";
constexpr const char* VIEW_SETTINGS_KEY = "VPOS";
constexpr int32_t VPOS_DEFAULT = 33;
void LoadViewSettings(int32_t vpos);
int32_t SaveViewSettings();

// Zoom in and out by 2 px per step within 4 .. 16.
void ZoomIn();
void ZoomOut();
bool CanZoomIn();
bool CanZoomOut();
// The scale text of a width ("[50%]"), or null for an odd width. Width 4 reads
// "[25.%]" after a zoom out and "[25%]" after a zoom in.
const char* ZoomLabel(int32_t note_width, bool after_zoom_out);
// Greys the zoom menu items for the current NoteWidth (also once at start-up).
void UpdateZoomMenuState();
