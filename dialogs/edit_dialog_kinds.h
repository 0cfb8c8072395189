// The seven edit dialogs by name, as the shell asks the windows to open them.
#pragma once

enum class EditDialog { Copy, BulkCopy, Delete, EditPan, Transpose, EditVolume, SwapTracks };
