// The player bar's transport: Play, Stop, Start and the step and measure
// buttons. While playback runs the main menus and file drops are locked.
#pragma once

#include "shell/control_ids.h"

// Top-level menu positions locked during playback (5 is the inert "|"; Help,
// 8, stays open: its items only show something).
constexpr int LOCKED_MENU_POSITIONS[] = {0, 1, 2, 3, 4, 6, 7};

// The player bar's creation: play position 0, both fields "0".
void InitPlayerBar();
// Both position fields "0" (Start, New).
void ShowPlayerPositionZero();
// The window thread's side of playback: the position texts and the view's
// follow request the sequencer left since the last look.
void ShowPlaybackProgress();
void PlayCommand();
void StopCommand();
void StartCommand();
// A button of the player bar by control id (the step and measure buttons
// included); other ids do nothing.
void OnPlayerBarCommand(int id);
// F5 and keypad 0: Stop while playing, Play otherwise.
void TogglePlayback();
