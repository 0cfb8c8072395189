// The shell's start-up and quit sequences, in their fixed order. The window
// layer creates its windows between the phases below.
#pragma once

#include <string>

#include "shell/settings.h"

// The settings file of this run: where it is, and the values read from it at
// start-up; COMMONDIALOG is written back from them.
struct SettingsFile {
  std::string ini_path;
  Settings startup_settings;
};
SettingsFile& TheSettingsFile();

// Before any window: the timer resolution, the catalogue, the document's
// name, the settings file (window, MIDI export, theme folder).
const Settings& StartupBeforeWindows();
// After the main window exists: the back buffer's room (the screen's size)
// and the skins, sound on the null output, the view's settings. On a first
// start the window layer then creates the three bars and lays the windows
// out; bars with saved places come after the first paint.
void StartupAfterMainWindow(int screen_width, int screen_height);
// After the windows' layout: no track muted, copy toolbar, the empty song,
// zoom items, recent files, the preferences (autosave among them) and the
// first render.
void StartupAfterBars();
// After the main window is shown: title, history, track bar fields, the
// command-line song and the end of the start-up timer resolution.
void StartupAfterShow(const std::string& command_line);

// In an event-loop turn of its own once the main window has painted (or the
// first input came): the sound card starts opening in the background (see
// CheckSoundDevice), then the recovery copies (this program's lock, the look
// for copies left over, which the window layer offers once LeftoverScanFinished
// says it is over). Loading the audio
// library and probing its drivers beside the window's making, and writing the
// lock, delayed the first paint by several milliseconds; a card opens within
// a few dozen milliseconds of it, long before a hand can press a key.
void StartupAfterFirstPaint();

// Hands the mixer to the sound card once it is open; when none opened, says
// so once on the copy toolbar's hint line. True once that is settled. Never
// waits; the window layer calls it until it returns true.
bool CheckSoundDevice();

// The settings as they stand: the start-up's, with the windows, the
// preferences, the recent files and the MIDI options of now.
Settings CurrentSettings();
// Close box and Quit: asks about unsaved changes, takes the settings, hides
// the windows, stops the timer, settles the recovery copy, writes the
// settings and ends the message loop. False when the user cancelled. What
// is left after the loop may be left to the system (see EndProcessNow).
bool QuitSequence();
// SIGINT or SIGTERM (Ctrl+C in the terminal, kill, the end of a session),
// seen by the event loop: no question; the changes of a modified song stay in
// its recovery copy for the next start to offer, the settings are written and
// the message loop ends, as after Quit.
void InterruptionSequence();
// After the message loop: releases what the audio thread and the view hold,
// each once, the timer first.
void ShutdownReleases();
