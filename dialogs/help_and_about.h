// The texts of the Help window and the About box.
#pragma once

#include <array>
#include <string>

// The user manual (docs/manual.md, compiled in), with LF line ends.
const char* ManualText();

constexpr const char* ABOUT_CAPTION = "About Kantiva";
// "Kantiva ver." and the version of CMakeLists.txt's project().
std::string AboutVersionText();
// The build's day as "YYYY / MM / DD" (SOURCE_DATE_EPOCH's, when it was set).
std::string AboutDateText();
// One line per major version of the program.
const std::array<std::string, 3>& AboutCreditLines();
// Starts the About box's sound (again, if it still plays); false without a sound output.
bool PlayAboutSound();
