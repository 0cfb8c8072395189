// The MIDI export's save chooser: Qt's file dialog with the options panel
// under it.
#pragma once

#include <QWidget>
#include <string>

// CHOOSE_OK with the chosen path ("mid" added when it has no extension) and
// the panel's values stored; CHOOSE_CANCELLED stores nothing.
int ChooseMidiPathWindow(QWidget* owner, int title_id, std::string& path);
