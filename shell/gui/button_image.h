// The bars' button images: the view's pictures shown on Qt buttons.
#pragma once

#include <QPixmap>
#include <QPushButton>

#include "view/pixel_buffer.h"

QImage ImageOfBuffer(const PixelBuffer& buffer);
// A push button showing image `name` (theme first, built-in otherwise) at its
// size; a missing image leaves the button without one.
void SetButtonImage(QPushButton* button, const char* name, int width, int height);
QPushButton* MakeImageButton(QWidget* parent, const char* name, int width, int height,
                             const QString& tooltip);
