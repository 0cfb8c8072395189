// The MIDI export's save chooser: Qt's file dialog with the options panel
// under it.
#pragma once

#include <string>

#include <QWidget>

// True with the chosen path ("mid" added when it has no extension) and the
// panel's values stored; a cancelled chooser stores nothing. The chooser asks
// before replacing a file.
bool ChooseMidiPathWindow(QWidget* owner, int title_id, std::string& path);
