#include "edit/selection.h"

Selection& TheSelection() {
  static Selection selection;
  return selection;
}
