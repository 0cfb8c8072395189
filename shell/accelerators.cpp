#include "shell/accelerators.h"

namespace {

constexpr int F(int n) { return KEY_F1 + n - 1; }
constexpr int NUMPAD(int n) { return KEY_NUMPAD0 + n; }
constexpr unsigned CS = MOD_CTRL | MOD_SHIFT;
constexpr unsigned CA = MOD_CTRL | MOD_ALT;

std::vector<Accelerator> BuildTable() {
  std::vector<Accelerator> table = {
      // File
      {'I', CA, 40266}, {'O', MOD_CTRL, 40022}, {'S', MOD_CTRL, 40023}, {'S', CS, 40024},
      {'M', CA, 40264}, {KEY_HOME, CS, 40137},
      // Song configuration
      {F(1), 0, 40027}, {F(2), 0, 40044}, {F(3), 0, 40045},
      // Edit
      {'Z', MOD_CTRL, 40107}, {'Y', MOD_CTRL, 40109}, {'A', MOD_CTRL, 40112},
      {'D', MOD_CTRL, 40113}, {F(2), MOD_CTRL, 40047}, {F(3), MOD_CTRL, 40048},
      {F(4), MOD_CTRL, 40073}, {F(4), 0, 40072}, {F(4), MOD_SHIFT, 40074},
      {KEY_DELETE, MOD_CTRL, 40046}, {F(4), CS, 40260},
      // Note volume
      {'0', MOD_CTRL, 40240},
      // Operations
      {'R', CS, 40096}, {'L', CS, 40095}, {'R', CA, 40267}, {F(11), 0, 40066},
      {F(12), 0, 40067}, {F(11), CS, 40183}, {F(12), CS, 40184}, {'U', CS, 40097},
      {'D', CS, 40098}, {'U', CA, 40186}, {'D', CA, 40185}, {F(11), MOD_SHIFT, 40068},
      {F(12), MOD_SHIFT, 40069}, {'H', CS, 40141}, {'N', CS, 40142},
      {F(11), MOD_CTRL, 40070}, {F(12), MOD_CTRL, 40071},
      // Preferences
      {F(7), 0, 40284}, {F(8), 0, 40285}, {F(9), MOD_CTRL, 40122}, {F(9), MOD_SHIFT, 40280},
      {F(9), 0, 40105}, {'G', MOD_CTRL, 40115}, {'T', MOD_CTRL, 40119}, {F(9), CA, 40140},
      {F(10), CA, 40288},
      // Help
      {'H', CA, 40268},
      // Pointer editing at the pointer, player
      {'P', 0, 40025}, {'O', 0, 40026}, {KEY_RIGHT, MOD_ALT, 40101},
      {KEY_LEFT, MOD_ALT, 40102}, {KEY_LEFT, MOD_CTRL, 40123},
      // Copy toolbar
      {NUMPAD(7), 0, 40173}, {NUMPAD(8), 0, 40174}, {NUMPAD(9), 0, 40175},
      {KEY_ADD, 0, 40176}, {KEY_DELETE, 0, 40177}, {KEY_BACKSPACE, 0, 40179},
      {KEY_INSERT, 0, 40180}, {KEY_DECIMAL, 0, 40172}, {KEY_ESCAPE, 0, 40178},
      {KEY_SPACE, 0, 40136},
  };
  // Note volume shapes and events on Ctrl+1 .. Ctrl+9 and Ctrl+Alt+0 .. 9.
  for (int n = 1; n <= 9; ++n) table.push_back({'0' + n, MOD_CTRL, 40240 + n});
  for (int n = 0; n <= 9; ++n) table.push_back({'0' + n, CA, 40270 + n});
  // Keypad 1 .. 6: plain, Shift, Ctrl and Ctrl+Shift, four numbers per key.
  for (int n = 1; n <= 6; ++n) {
    int base = 40148 + 4 * (n - 1);
    table.push_back({NUMPAD(n), 0, base});
    table.push_back({NUMPAD(n), MOD_SHIFT, base + 1});
    table.push_back({NUMPAD(n), MOD_CTRL, base + 2});
    table.push_back({NUMPAD(n), CS, base + 3});
  }
  // Track keys: select with the key, mute with Shift.
  const char* letters = "12345678QWERTYUI";
  for (int t = 0; t < 16; ++t) {
    table.push_back({letters[t], 0, 40028 + t});
    table.push_back({letters[t], MOD_SHIFT, 40075 + t});
  }
  return table;
}

}  // namespace

const std::vector<Accelerator>& AcceleratorTable() {
  static const std::vector<Accelerator> table = BuildTable();
  return table;
}

int TranslateAccelerator(int key, unsigned modifiers) {
  for (const Accelerator& entry : AcceleratorTable()) {
    if (entry.key == key && entry.modifiers == modifiers) return entry.command;
  }
  return 0;
}
