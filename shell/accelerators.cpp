/*
 * Finds commands in the command table in two ways: window shortcuts are gathered once into a
 * cached list and need their exact modifiers, while roll keys are searched in the table directly,
 * whatever the modifiers.
 */
#include "shell/accelerators.h"

#include "shell/command_table.h"

namespace {

std::vector<Accelerator> BuildTable() {
  std::vector<Accelerator> table;
  for (const CommandRow& row : CommandTable()) {
    const Shortcut& key = row.shortcut;
    if (key.key == 0 || key.reach != KeyReach::Window) continue;
    // A nonzero sends takes the place of the row's own id.
    table.push_back({key.key, key.modifiers, key.sends != 0 ? key.sends : row.id});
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

int TranslateRollKey(int key) {
  for (const CommandRow& row : CommandTable()) {
    if (row.shortcut.reach == KeyReach::Roll && row.shortcut.key == key) return row.id;
  }
  return 0;
}
