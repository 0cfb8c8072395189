/*
 * Supplies the manual and the About box's texts, and starts its sound.
 */
#include "dialogs/help_and_about.h"

#include "kantiva_version.h"
#include "sound/one_shot.h"

// Declared as arrays because a pointer declaration would take the text's first bytes for an
// address.
extern const char MANUAL_TEXT[];
extern const char ABOUT_BUILD_DATE[];  // cmake/build_date.cmake

const char* ManualText() { return MANUAL_TEXT; }

std::string AboutVersionText() { return std::string("Kantiva ver.") + KANTIVA_VERSION; }
std::string AboutDateText() { return ABOUT_BUILD_DATE; }

const std::array<std::string, 3>& AboutCreditLines() {
  // Static, so the returned reference stays valid after the call.
  static const std::array<std::string, 3> lines = {
      "1: the piano roll, sixteen tracks and a synthesizer of our own",
      "2: MIDI export, themes and the keyboard piano",
      "3: Kantiva for the Linux desktop, audio export and this manual",
  };
  return lines;
}

bool PlayAboutSound() { return PlayOneShot("CAT"); }
