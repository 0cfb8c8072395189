#include "shell/menu_bar.h"

namespace {

MenuEntry Item(const char* text, int command) {
  return {MenuEntryKind::Item, text, command, false, false, {}};
}
MenuEntry Greyed(const char* text, int command) {
  return {MenuEntryKind::Item, text, command, true, false, {}};
}
MenuEntry Label(const char* text, int command) {
  return {MenuEntryKind::Item, text, command, false, true, {}};
}
MenuEntry Separator() { return {MenuEntryKind::Separator, "", 0, false, false, {}}; }
MenuEntry Popup(const char* text, std::vector<MenuEntry> items) {
  return {MenuEntryKind::Popup, text, 0, false, false, std::move(items)};
}

const MenuEntry* FindIn(const std::vector<MenuEntry>& entries, int command) {
  for (const MenuEntry& entry : entries) {
    if (entry.kind == MenuEntryKind::Item && entry.command == command) return &entry;
    if (const MenuEntry* found = FindIn(entry.items, command)) return found;
  }
  return nullptr;
}

}  // namespace

const std::vector<MenuEntry>& MainMenuBar() {
  static const std::vector<MenuEntry> bar = {
      Popup("&File", {
          Item("&New\tCtrl+Alt+I", 40011),
          Item("&Open...\tCtrl+O", 40007),
          Separator(),
          Item("&Save\tCtrl+S", 40016),
          Item("Save &As...\tCtrl+Shift+S", 40006),
          Separator(),
          Label("Export", 40262),
          Item("  MIDI File (*.mid) (&M)...\tCtrl+Alt+M", 40259),
          Separator(),
          Label("Recent Files", 40135),
          Item("  1", 40124),
          Item("  2", 40125),
          Item("  3", 40126),
          Item("  4", 40127),
          Item("  5", 40128),
          Item("  6", 40129),
          Item("  7", 40130),
          Item("  8", 40131),
          Item("  9", 40132),
          Item("  0", 40133),
          Separator(),
          Item("&Quit", 40008),
      }),
      Popup("&Song Configuration", {
          Item("&Instruments...\tF1", 40005),
          Item("Song &Properties...\tF2", 1002),
          Item("&Default Pan/Volume...\tF3", 40020),
          Separator(),
          Item("&Memory Usage...", 40017),
      }),
      Popup("&Edit", {
          Greyed("&Undo\tCtrl+Z", 40106),
          Greyed("&Redo\tCtrl+Y", 40108),
          Separator(),
          Item("Select &All\tCtrl+A", 40110),
          Item("&Deselect\tCtrl+D", 40111),
          Separator(),
          Item("&Copy...\tCtrl+F2", 40012),
          Item("&Bulk Copy...\tCtrl+F3", 40019),
          Separator(),
          Item("&Pan...\tCtrl+F4", 40013),
          Item("&Volume...\tF4", 40015),
          Item("&Transpose...\tShift+F4", 40014),
          Separator(),
          Item("&Delete...\tCtrl+Del", 40010),
          Item("&Swap Tracks...\tShift+Ctrl+F4", 40257),
      }),
      Popup("Note Volume (&1)", {
          Label("Existing Notes Only", 40190),
          Item("  (&1) Fade Out (very slow)", 40191),
          Item("  (&2) Fade Out (slow)", 40192),
          Item("  (&3) Fade Out (linear)", 40193),
          Item("  (&4) Fade Out (fast)", 40194),
          Item("  (&5) Fade Out (very fast)", 40195),
          Item("  (&6) Default Value", 40196),
          Item("  (&7) Fade Out (s-curve)", 40197),
          Item("  (&8) Fade Out (small, at end)", 40198),
          Item("  (&9) Tremolo Decay", 40199),
          Separator(),
          Item("  (&1) Random", 40200),
          Item("  (&2) Fade From Start to End", 40201),
          Item("  (&3) Fade In (slow)", 40202),
          Item("  (&4) Fade In (linear)", 40203),
          Greyed("  (&5) (none)", 40204),
          Greyed("  (&6) (none)", 40205),
          Greyed("  (&7) (none)", 40206),
          Greyed("  (&8) (none)", 40207),
          Greyed("  (&9) (none)", 40208),
      }),
      Popup("Note Volume (&2)", {
          Label("Add Volume Events", 40210),
          Item("  (&1) Fade Out (very slow)\tCtrl+1", 40211),
          Item("  (&2) Fade Out (slow)\tCtrl+2", 40212),
          Item("  (&3) Fade Out (linear)\tCtrl+3", 40213),
          Item("  (&4) Fade Out (fast)\tCtrl+4", 40214),
          Item("  (&5) Fade Out (very fast)\tCtrl+5", 40215),
          Item("  (&6) Default Value\tCtrl+6", 40216),
          Item("  (&7) Fade Out (s-curve)\tCtrl+7", 40217),
          Item("  (&8) Fade Out (small, at end)\tCtrl+8", 40218),
          Item("  (&9) Tremolo Decay\tCtrl+9", 40219),
          Separator(),
          Item("  (&1) Random\tCtrl+Alt+0", 40220),
          Item("  (&2) Fade From Start to End\tCtrl+Alt+1", 40221),
          Item("  (&3) Fade In (slow)\tCtrl+Alt+2", 40222),
          Item("  (&4) Fade In (linear)\tCtrl+Alt+3", 40223),
          Greyed("  (&5) (none)", 40224),
          Greyed("  (&6) (none)", 40225),
          Greyed("  (&7) (none)", 40226),
          Greyed("  (&8) (none)", 40227),
          Greyed("  (&9) (none)", 40228),
          Separator(),
          Item("Clear Volume Events\tCtrl+0", 40230),
      }),
      Greyed("|", 40254),
      Popup("&Operations", {
          Label("Current Track", 40145),
          Item("  Pan &Right\tShift+Ctrl+R", 40049),
          Item("  Pan &Left\tShift+Ctrl+L", 40050),
          Item("  Pan &Invert\tCtrl+Alt+R", 40250),
          Item("  Volume &Up\tF11", 40051),
          Item("  Volume &Down\tF12", 40057),
          Item("  Volume &Up (12.5%)\tShift+Ctrl+F11", 40182),
          Item("  Volume &Down (12.5%)\tShift+Ctrl+F12", 40181),
          Item("  Transpose &Up\tShift+Ctrl+U", 40053),
          Item("  Transpose &Down\tShift+Ctrl+D", 40054),
          Item("  Transpose &Up (Octave)\tCtrl+Alt+U", 40055),
          Item("  Transpose &Down (Octave)\tCtrl+Alt+D", 40056),
          Separator(),
          Label("Melody Tracks", 40146),
          Item("  Pan &Right", 40059),
          Item("  Pan &Left", 40058),
          Item("  Volume &Up\tShift+F11", 40060),
          Item("  Volume &Down\tShift+F12", 40061),
          Item("  Transpose &Up\tShift+Ctrl+H", 40062),
          Item("  Transpose &Down\tShift+Ctrl+N", 40063),
          Separator(),
          Label("Drum Tracks", 40147),
          Item("  Volume &Up\tCtrl+F11", 40064),
          Item("  Volume &Down\tCtrl+F12", 40065),
          Separator(),
          Popup("&Change Resolution", {
            Label("Note: Will remove notes that won't fit into new resolution", 40265),
            Item("  Increase to 2x", 40091),
            Item("  Increase to 3x", 40092),
            Item("", 1),
            Item("  Reduce to 1/2x", 40093),
            Item("  Reduce to 1/3x", 40094),
          }),
      }),
      Popup("&Preferences", {
          Label("View", 40256),
          Item("  Zoom &In\tF7", 40282),
          Item("  Zoom &Out\tF8", 40283),
          Item("  Extend &Note Heads", 40286),
          Item("  Show &All Tracks\tCtrl+F9", 40121),
          Item("  Slide Overlapping Notes\tShift+F9", 40251),
          Item("  &Playback Smooth Scrolling", 40291),
          Separator(),
          Label("Window Dialog", 40256),
          Item("  Toggle &Edit Toolbar\tF9", 40104),
          Item("  Confirm &Unsaved Changes", 40144),
          Separator(),
          Label("Operations", 40256),
          Item("  &Snap Selection to Beat Grid\tCtrl+G", 40114),
          Item("  Always Select &Current Track\tCtrl+T", 40118),
          Item("  &Drag Note to Extend\tCtrl+Alt+F9", 40139),
          Item("  &Click Note to Extend\tCtrl+Alt+F10", 40287),
          Item("  Allow Keyboard During Playback(&P)", 40143),
          Separator(),
          Label("Environment", 40256),
          Popup("  &Memory", {
            Item("Rebuild Note &Memory", 40103),
            Item("&Stop All Notes", 40138),
            Separator(),
            Item("&Clear Recent Files", 40134),
          }),
          Item("  &Auto Load/Save .pvi File", 40255),
          Item("  &Metronome", 40289),
          Item("  &Themes...", 40290),
      }),
      Popup("&Help", {
          Item("&Help...\tCtrl+Alt+H", 40100),
          Separator(),
          Item("&About Kantiva", 40018),
      }),  };
  return bar;
}

const MenuEntry* FindMenuEntry(int command) { return FindIn(MainMenuBar(), command); }
