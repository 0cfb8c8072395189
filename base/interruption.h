// Ctrl+C and SIGTERM for the command-line program: the signal only raises a
// flag; long work (a render, a file being written) checks it, stops and
// cleans up the normal way, so no temporary file is left behind.
#pragma once

// Installs handlers for SIGINT and SIGTERM that raise the flag, and unblocks
// both signals (a parent may have started us with them blocked).
void CatchInterruptions();
// True once SIGINT or SIGTERM arrived after CatchInterruptions.
bool InterruptionRequested();
// Raises or lowers the flag as the handler would (tests, a second run).
void SetInterruptionRequested(bool requested);
