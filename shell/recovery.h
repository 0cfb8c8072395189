// The safety net of the document: the recovery copy of the song while it
// differs from its file, written in the background after a short quiet time
// and at every save, and the versions a save keeps. Until StartRecovery every
// call here does nothing.
#pragma once

#include <chrono>
#include <string>

class RecoveryStore;
struct LeftoverCopies;

// Start-up, after the command-line song: takes this program's lock in folder.
void StartRecovery(const std::string& folder, int versions);
bool RecoveryRunning();
// Quit and shutdown: the copy goes, unless it holds changes that were never
// asked about (no question, or a program ended without one); then it stays
// for the next start-up to offer. The lock goes. Runs once.
void EndRecovery();
RecoveryStore& TheRecoveryStore();

// The song changed (an edit, undo or redo): the copy is due after a quiet time.
void RecoverySongChanged();
// The shell's timer (MainWindowUi::StartRecoveryTimer) went off.
void RecoveryTimerFired();
// A save is about to replace the file at path: the version is kept.
void RecoveryBeforeSave(const std::string& path);
// A save succeeded: the copy follows at once.
void RecoverySongSaved();
// The user answered Discard to the unsaved-changes question: once the song
// is replaced or the program ends, its copy goes and is never offered.
void RecoveryChangesDiscarded();
// What followed the Discard did not happen after all (a cancelled chooser, a
// refused drop): the changes are still the user's.
void RecoveryChangesKept();
// The song is about to be replaced by another (New, Open, a drop, a restore).
void RecoveryBeforeReplace();
// Start-up, before a restore: the left-over copy becomes this program's own;
// false when another program took it first. Its path afterwards: copy_path.
bool TakeRecoveryCopy(const std::string& token, std::string& copy_path);
// A taken copy whose song could not be opened goes back to the left-over ones.
void ReleaseRecoveryCopy();
// Waits until the copy asked for is on disk (tests, scripts).
void FlushRecovery();
// The clock the schedule reads; tests install a fake one (null: the real one).
void SetRecoveryClock(std::chrono::milliseconds (*now)());

// Start-up: the look for copies left by programs that no longer run begins,
// on a thread of its own (shell/leftover_scan.h).
void StartLeftoverScan();
// Whether that look is over (or none runs); never waits.
bool LeftoverScanFinished();
// What it found, once it is over (waits; starts one if none ran).
LeftoverCopies TakeLeftoverCopies();
// The copies it found, offered one after the other (Restore, Discard, Later)
// until one is restored; the damaged ones are noted. Waits for the look,
// starting one if none ran.
void OfferLeftoverCopies();
