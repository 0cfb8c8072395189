// The four skin images, drawn to the cell layout the renderer cuts from.
#pragma once

#include "view/pixel_buffer.h"

PixelBuffer DrawMusicImage();
PixelBuffer DrawNoteImage();
PixelBuffer DrawNumberImage();
PixelBuffer DrawPanImage();
