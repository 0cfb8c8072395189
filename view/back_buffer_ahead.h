// The back buffer for the window's first size, made on a thread beside the
// user-interface thread while the window is being made: the pages the system
// hands over for it were most of the first resize's time.
#pragma once

#include <cstdint>

#include "view/pixel_buffer.h"

// Starts making a black width x height buffer; a buffer still being made is
// waited for and dropped first.
void StartBackBufferAhead(int32_t width, int32_t height);
// The buffer made ahead if it is width x height, else an empty one; waits
// for it to be made. Either way the one made ahead is gone afterwards.
PixelBuffer TakeBackBufferAhead(int32_t width, int32_t height);
