// The keyboard shortcuts of the main window as data: a key with its exact
// modifier state produces a command number, exactly as a menu item does.
#pragma once

#include <vector>

#include "roll/key_codes.h"

constexpr unsigned MOD_SHIFT = 1;
constexpr unsigned MOD_CTRL = 2;
constexpr unsigned MOD_ALT = 4;

struct Accelerator {
  int key;
  unsigned modifiers;
  int command;
};

const std::vector<Accelerator>& AcceleratorTable();
// The command of a key press, 0 when no shortcut matches.
int TranslateAccelerator(int key, unsigned modifiers);
// The command of a key the piano roll's playable keyboard did not take, with
// any modifiers; 0 when it is none of the roll's keys.
int TranslateRollKey(int key);
