#include "shell/preference_setters.h"

#include "shell/copy_bar_text.h"
#include "base/preferences.h"
#include "shell/shell_ui.h"
#include "view/renderer.h"

namespace {

struct SetterEffect {
  bool renders;
  bool updates_indicators;
};

void Apply(std::atomic<int>& flag, int value, int menu_item, SetterEffect effect) {
  flag = value == -1 ? 1 - flag : value;
  TheShellUi().CheckMenuItem(menu_item, flag != 0);
  if (effect.renders) RenderView();
  if (effect.updates_indicators) UpdateCopyBarIndicators();
}

constexpr SetterEffect INDICATORS{false, true};
constexpr SetterEffect RENDER_AND_INDICATORS{true, true};
constexpr SetterEffect NOTHING_MORE{false, false};

}  // namespace

void SetGridMode(int v) { Apply(GridMode, v, CMD_GRID_MODE, INDICATORS); }
void SetAlwaysCurrent(int v) { Apply(AlwaysCurrent, v, CMD_ALWAYS_CURRENT, INDICATORS); }
void SetDrawDouble(int v) { Apply(DrawDouble, v, CMD_DRAW_DOUBLE, RENDER_AND_INDICATORS); }
void SetDragMode(int v) { Apply(DragMode, v, CMD_DRAG_MODE, RENDER_AND_INDICATORS); }
void SetEnablePlaying(int v) { Apply(EnablePlaying, v, CMD_ENABLE_PLAYING, INDICATORS); }
void SetQuitMessage(int v) { Apply(QuitMessage, v, CMD_QUIT_MESSAGE, INDICATORS); }
void SetSlideOverlapNoteMode(int v) {
  Apply(SlideOverlapNoteMode, v, CMD_SLIDE_OVERLAP, RENDER_AND_INDICATORS);
}
void SetEnablePressNoteStretch(int v) {
  Apply(EnablePressNoteStretch, v, CMD_PRESS_NOTE_STRETCH, RENDER_AND_INDICATORS);
}
void SetNoteEnlarge(int v) { Apply(NoteEnlarge, v, CMD_NOTE_ENLARGE, NOTHING_MORE); }
void SetMetronome(int v) { Apply(Metronome, v, CMD_METRONOME, INDICATORS); }
void SetSmoothScroll(int v) { Apply(SmoothScroll, v, CMD_SMOOTH_SCROLL, INDICATORS); }
void SetAutosave(int v) { Apply(autosave, v, CMD_AUTOSAVE, INDICATORS); }
