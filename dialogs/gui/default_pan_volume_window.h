// The "Default Pan/Volume" window: the sixteen tracks' pan and volume fields,
// the ".pvi" file buttons and the buttons that fill the fields.
#pragma once

#include <string>

#include <QWidget>

// Modal over `owner`; OK stores the values in the song and closes. The file
// choosers propose the ".pvi" named after `song_path`.
void RunDefaultPanVolumeWindow(QWidget* owner, const std::string& song_path);
