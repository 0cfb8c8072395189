// The texts of the Help window and the About box.
#pragma once

#include <array>
#include <string>

// The user manual (docs/manual.md, compiled in), with LF line ends.
const char* ManualText();

constexpr const char* ABOUT_CAPTION = "About Kantiva";
constexpr const char* ABOUT_VERSION_TEXT = "Kantiva ver.3.0.2";
constexpr const char* ABOUT_DATE_TEXT = "2023 / 07 / 01";
// One line per major version of the program.
const std::array<std::string, 3>& AboutCreditLines();
// Starts the About box's sound (again, if it still plays); false without a sound output.
bool PlayAboutSound();
