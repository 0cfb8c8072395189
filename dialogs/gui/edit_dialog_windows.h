// The seven edit dialogs' windows: each prefills from the song and the
// selection, runs its operation on OK and stays open until Cancel. Each runs
// modal over `owner` and returns when the user closes it.
#pragma once

#include <QWidget>

#include "dialogs/edit_dialog_kinds.h"
#include "dialogs/range_dialogs.h"

void RunEditDialogWindow(QWidget* owner, EditDialog dialog);

void RunCopyWindow(QWidget* owner);
void RunBulkCopyWindow(QWidget* owner);
void RunDeleteWindow(QWidget* owner);
void RunShiftWindow(QWidget* owner, ShiftKind kind);
void RunSwapWindow(QWidget* owner);
