// Key codes in the classic virtual-key numbering, which the playable keyboard
// and the shortcut table share.
#pragma once

constexpr int KEY_BACKSPACE = 0x08;
constexpr int KEY_TAB = 0x09;
constexpr int KEY_SHIFT = 0x10;
constexpr int KEY_ESCAPE = 0x1B;
constexpr int KEY_SPACE = 0x20;
constexpr int KEY_PAGE_UP = 0x21;
constexpr int KEY_PAGE_DOWN = 0x22;
constexpr int KEY_HOME = 0x24;
constexpr int KEY_LEFT = 0x25;
constexpr int KEY_UP = 0x26;
constexpr int KEY_RIGHT = 0x27;
constexpr int KEY_DOWN = 0x28;
constexpr int KEY_INSERT = 0x2D;
constexpr int KEY_DELETE = 0x2E;
constexpr int KEY_NUMPAD0 = 0x60;  // keypad digits 0x60 .. 0x69
constexpr int KEY_ADD = 0x6B;      // keypad +
constexpr int KEY_DECIMAL = 0x6E;  // keypad decimal point
constexpr int KEY_F1 = 0x70;       // F1 .. F12 are 0x70 .. 0x7B
// Digits and letters are their upper-case characters, '0' .. '9', 'A' .. 'Z'.
