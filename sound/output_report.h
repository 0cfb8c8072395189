// The output's format and health as one line of text each, as the Audio
// Settings dialog and kantiva-cli play show them.
#pragma once

#include <string>

#include "sound/audio_output.h"

// "pulseaudio, System default, 48000 Hz, 1024 frames, 2 channels, 21.3 ms"; a
// driver or device left to the system reads "SDL's choice" or "System default".
std::string DescribeFormat(const OutputFormat& format);
// "load 3 % (worst 7 % since it opened), 0 late callbacks of 1875"
std::string DescribeHealth(const HealthFigures& health);
