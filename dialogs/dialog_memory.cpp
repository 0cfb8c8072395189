/*
 * Hands every caller the same object, built at the first call.
 */
#include "dialogs/dialog_memory.h"

DialogMemory& TheDialogMemory() {
  static DialogMemory memory;
  return memory;
}
