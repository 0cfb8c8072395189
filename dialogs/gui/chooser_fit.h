// Every file chooser of the program opens big enough to see its folder
// (dialogs/file_chooser_size.h), on the screen of the window it belongs to.
#pragma once

#include <QFileDialog>

// Call once the chooser has all its parts (an options panel too), before it opens.
void FitToScreen(QFileDialog& chooser);
