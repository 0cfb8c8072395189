// The copy toolbar's buttons by control id, on the program's song: each button
// that edits is one undo step. The window layer shows the returned texts,
// repaints and gives the focus back.
#pragma once

#include <cstdint>
#include <string>

#include "edit/copy_toolbar.h"

constexpr int COPY_BAR_HIDE = 1073;

// The keyboard command that stands for a button (keypad, Delete, Backspace,
// Insert), or 0 when the number is none of them.
int CopyBarButtonOfCommand(int command);

// Presses button `id` with the view's left edge at `left_step`. Nothing
// happens while playing, nor for an id that is no operation; both give back
// `status` unchanged. A refusal for want of a selection records no undo step:
// it changes nothing, and an empty step would mark the song modified and push
// a real one out of the ring.
CopyBarText PressCopyBarButton(int id, int32_t left_step, const std::string& status);
