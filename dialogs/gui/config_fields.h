// The number fields of the song configuration windows: digits only, a few
// characters long, all of their text selected when they take the focus so a
// new value is typed straight over the old one.
#pragma once

#include <QLineEdit>

QLineEdit* MakeConfigField(QWidget* parent, int max_chars);
