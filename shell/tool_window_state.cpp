/*
 * Holds the one shared ToolWindowState, built at the first call.
 */
#include "shell/tool_window_state.h"

ToolWindowState& TheToolWindows() {
  static ToolWindowState state;
  return state;
}
