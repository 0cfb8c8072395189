/*
 * Draws a button by its name: DrawButtonImage lays down the bevelled face, then adds a track
 * letter, a word, a loupe or a transport symbol on top. A name that matches nothing gives the bare
 * face. Transport symbols are centred on the button's height, while their columns are mostly fixed
 * distances from the left edge.
 */
#include "tools/images/buttons.h"

#include <cstring>
#include <string>

#include "tools/images/canvas.h"
#include "tools/images/palette.h"

namespace {

using namespace palette;

// A flat dark button with a one-pixel bevel.
PixelBuffer Face(int w, int h) {
  PixelBuffer image(w, h, BUTTON);
  HLine(image, 0, 0, w, BUTTON_LIGHT);
  VLine(image, 0, 0, h, BUTTON_LIGHT);
  // Drawn after the light edges, so the dark ones take the two corners they share.
  HLine(image, 0, h - 1, w, BUTTON_DARK);
  VLine(image, w - 1, 0, h, BUTTON_DARK);
  return image;
}

void DrawTransport(PixelBuffer& image, const std::string& name) {
  const int32_t cy = image.height / 2;
  const int32_t cx = image.width / 2;
  if (name == "B_HEAD") {  // to the start: bar and double arrow
    Fill(image, 5, cy - 6, 2, 13, ICON);
    // An arrow of half height 6 is 7 columns wide: this one covers 8 to 14 and the next 14 to 20,
    // so the two touch.
    Triangle(image, 8, cy, 6, -1, ICON);
    Triangle(image, 14, cy, 6, -1, ICON);
  } else if (name == "B_LEFT") {  // one measure back
    Triangle(image, 5, cy, 6, -1, ICON);
    Triangle(image, 12, cy, 6, -1, ICON);
  } else if (name == "B_LEFTSTEP") {  // one step back
    Triangle(image, 8, cy, 6, -1, ICON);
    Fill(image, 16, cy - 6, 2, 13, ICON);
  } else if (name == "B_RIGHTSTEP") {
    Fill(image, 6, cy - 6, 2, 13, ICON);
    Triangle(image, 15, cy, 6, +1, ICON);
  } else if (name == "B_RIGHT") {
    Triangle(image, 11, cy, 6, +1, ICON);
    Triangle(image, 18, cy, 6, +1, ICON);
  } else if (name == "B_PLAY") {
    Triangle(image, cx + 4, cy, 7, +1, PLAY);
  } else if (name == "B_STOP") {
    Fill(image, cx - 6, cy - 6, 12, 12, STOP);
  }
}

void DrawLoupe(PixelBuffer& image, bool plus) {
  const int32_t cx = 10, cy = 10;
  Ring(image, cx, cy, 7, 2, ICON);
  // Overlapping 3 x 3 squares step down the diagonal and form the handle.
  for (int32_t i = 0; i < 6; ++i) Fill(image, 14 + i, 14 + i, 3, 3, ICON);
  HLine(image, cx - 3, cy, 7, ICON);
  if (plus) VLine(image, cx, cy - 3, 7, ICON);
}

void DrawTrackButton(PixelBuffer& image, int track) {
  constexpr const char* LETTERS = "12345678QWERTYUI";
  const uint32_t hue = TRACK[track % 8];
  // Drum tracks carry their colour as a hollow strip, melody tracks as a full one.
  Fill(image, 2, 16, image.width - 4, 3, hue);
  // Clears the middle of the three rows but for one pixel at each end, leaving an outline.
  if (track >= 8) Fill(image, 3, 17, image.width - 6, 1, BUTTON);
  const std::string letter(1, LETTERS[track]);
  Text(image, (image.width - 5) / 2, 5, letter, ICON);
}

}  // namespace

PixelBuffer DrawButtonImage(const char* name, int width, int height) {
  PixelBuffer image = Face(width, height);
  const std::string n = name;
  if (n.rfind("B_TRACK_", 0) == 0 && n.size() == 9) {
    const char* letters = "12345678QWERTYUI";
    // The letter's place in the string is the track number: Q gives 8, the first drum track.
    const char* at = std::strchr(letters, n[8]);
    if (at) DrawTrackButton(image, int(at - letters));
  } else if (n == "B_SOLO") {
    Text(image, (width - TextWidth("Solo")) / 2, (height - 7) / 2, "Solo", ICON);
  } else if (n == "B_LOUPE_PLUS" || n == "B_LOUPE_MINUS") {
    DrawLoupe(image, n == "B_LOUPE_PLUS");
  } else {
    DrawTransport(image, n);
  }
  return image;
}
