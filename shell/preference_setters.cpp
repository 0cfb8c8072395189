#include "shell/preference_setters.h"

#include "shell/command_table.h"
#include "shell/copy_bar_text.h"
#include "base/preferences.h"
#include "shell/shell_ui.h"
#include "view/renderer.h"

namespace {

struct SetterEffect {
  bool renders;
  bool updates_indicators;
};

void Apply(std::atomic<int>& flag, int value, SetterEffect effect) {
  flag = value == -1 ? 1 - flag : value;
  TheShellUi().CheckMenuItem(MenuItemChecking(flag), flag != 0);
  if (effect.renders) RenderView();
  if (effect.updates_indicators) UpdateCopyBarIndicators();
}

constexpr SetterEffect INDICATORS{false, true};
constexpr SetterEffect RENDER_AND_INDICATORS{true, true};
constexpr SetterEffect NOTHING_MORE{false, false};

}  // namespace

void SetGridMode(int v) { Apply(GridMode, v, INDICATORS); }
void SetAlwaysCurrent(int v) { Apply(AlwaysCurrent, v, INDICATORS); }
void SetDrawDouble(int v) { Apply(DrawDouble, v, RENDER_AND_INDICATORS); }
void SetDragMode(int v) { Apply(DragMode, v, RENDER_AND_INDICATORS); }
void SetEnablePlaying(int v) { Apply(EnablePlaying, v, INDICATORS); }
void SetQuitMessage(int v) { Apply(QuitMessage, v, INDICATORS); }
void SetSlideOverlapNoteMode(int v) {
  Apply(SlideOverlapNoteMode, v, RENDER_AND_INDICATORS);
}
void SetEnablePressNoteStretch(int v) {
  Apply(EnablePressNoteStretch, v, RENDER_AND_INDICATORS);
}
void SetNoteEnlarge(int v) { Apply(NoteEnlarge, v, NOTHING_MORE); }
void SetMetronome(int v) { Apply(Metronome, v, INDICATORS); }
void SetSmoothScroll(int v) { Apply(SmoothScroll, v, INDICATORS); }
void SetAutosave(int v) { Apply(autosave, v, INDICATORS); }
