/*
 * Holds the preference flags with their defaults. Each default is written twice, here and in the
 * reset, so change both or a reset will differ from start-up.
 */
#include "shell/preferences.h"

int GridMode = 0;
int AlwaysCurrent = 0;
int DrawDouble = 1;
int DragMode = 1;
int EnablePlaying = 1;
int QuitMessage = 1;
int SlideOverlapNoteMode = 1;
int EnablePressNoteStretch = 1;
int NoteEnlarge = 1;
int Metronome = 0;
int SmoothScroll = 1;
int autosave = 0;

void ResetPreferencesToDefaults() {
  GridMode = 0;
  AlwaysCurrent = 0;
  DrawDouble = 1;
  DragMode = 1;
  EnablePlaying = 1;
  QuitMessage = 1;
  SlideOverlapNoteMode = 1;
  EnablePressNoteStretch = 1;
  NoteEnlarge = 1;
  Metronome = 0;
  SmoothScroll = 1;
  autosave = 0;
}
