// The 26 button images of the player bar and the track bar.
#pragma once

#include "view/pixel_buffer.h"

// The image of one button by its name (B_PLAY, B_TRACK_Q, ...) at its size.
PixelBuffer DrawButtonImage(const char* name, int width, int height);
