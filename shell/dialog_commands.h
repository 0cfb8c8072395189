// What the commands that open the edit dialogs and the default pan/volume
// dialog do. The windows themselves are the window layer's; the shell decides
// which bars are off while they are open.
#pragma once

#include "dialogs/edit_dialog_kinds.h"

// Modal, with the player bar off so playback cannot start under it.
void OpenEditDialog(EditDialog dialog);
// Modal, with all three bars off.
void OpenDefaultPanVolumeDialog();
