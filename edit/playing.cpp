/*
 * Defines the playback flag, which starts clear so that editing is allowed.
 */
#include "edit/playing.h"

std::atomic<bool> playing{false};
