// What a pointer event carries besides its position: the keys and the mouse
// buttons held. Tab and the Applications key are no modifiers to the window
// system, so the window keeps track of them itself.
#pragma once

constexpr unsigned POINTER_SHIFT = 0x01;
constexpr unsigned POINTER_CTRL = 0x02;
constexpr unsigned POINTER_ALT = 0x04;
constexpr unsigned POINTER_APPS = 0x08;  // the Applications (menu) key
constexpr unsigned POINTER_TAB = 0x10;
constexpr unsigned POINTER_LEFT = 0x20;
constexpr unsigned POINTER_RIGHT = 0x40;
constexpr unsigned POINTER_MIDDLE = 0x80;
