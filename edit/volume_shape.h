// Volume shaping of a range: the simple modes add range.value, subtract it or
// scale by it; the curve modes (edit/volume_curves.h) lay a curve over the
// range's volumes. False when the range holds no record.
#pragma once

#include "model/song.h"

bool ShapeVolume(Song& song, const EditRange& range);
