// The commands that open the song configuration dialogs (Instruments, Song
// Properties). The windows are the window layer's; the shell keeps the three
// bars off while one is open and brings the view, the selection and the copy
// toolbar up to date after Song Properties changed the song.
#pragma once

void OpenInstrumentsDialog();
void OpenSongPropertiesDialog();
