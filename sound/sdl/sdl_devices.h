// The drivers this SDL offers and the output devices of each, for
// ListAudioDevices (sound/audio_output.h).
#pragma once

#include <vector>

#include "sound/audio_output.h"

std::vector<AudioDriverListing> ListSdlDevices();
