// How the result of a song file read or write or a MIDI export reaches the
// user: a failure becomes one message through the message sink, a box in the
// editor and a line on stderr in kantiva-cli, under the caption of what was
// attempted ("Load Error", "Error" for a save, "Export Failed").
#pragma once

#include "files/file_result.h"

// Shows a failed result (nothing for success or an interruption) and returns
// whether the operation succeeded.
bool ShowFileResult(const FileResult& result);
