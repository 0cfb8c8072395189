/*
 * Defines the selection state, which starts with no track selected.
 */
#include "edit/selection.h"

EditRange sel_range{};
int32_t sel_track = NO_SELECTION;
int32_t sel_all_tracks = 0;
