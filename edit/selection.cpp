/*
 * Holds the one shared selection, initialized at compile time by constinit.
 */
#include "edit/selection.h"

namespace {

constinit Selection selection;

}  // namespace

Selection& TheSelection() { return selection; }
