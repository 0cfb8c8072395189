// The icon's shapes as a scalable SVG document.
#pragma once

#include <string>

std::string IconSvg();
