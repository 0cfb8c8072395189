// The Open and Save As choosers of the song commands (Qt's own dialogs, the
// same everywhere).
#pragma once

#include <string>

#include <QStringList>
#include <QWidget>

// FiltersOfCatalogueList, which every chooser's file types come from.
#include "dialogs/gui/catalogue_filters.h"

// CHOOSE_OK with the path of a readable file, else CHOOSE_CANCELLED (an
// unreadable choice shows message 46).
int ChooseOpenPath(QWidget* owner, int title_id, std::string& path);
// CHOOSE_OK with the chosen path ("kan" added when it has no extension);
// the dialog asks before overwriting and refuses read-only files.
int ChooseSavePath(QWidget* owner, int title_id, std::string& path);
// Import MIDI File's chooser: Standard MIDI Files, and a check box for files
// written an octave low, as earlier exports were. CHOOSE_OK with a readable
// file, as ChooseOpenPath.
int ChooseMidiImportPath(QWidget* owner, std::string& path, bool& octave_as_written_before);
