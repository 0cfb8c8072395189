// The number fields of the song configuration dialogs hold six characters and
// are read as the edit dialogs read theirs (LeadingNumber).
#pragma once

#include <cstddef>

#include "dialogs/edit_dialog_fields.h"

constexpr size_t CONFIG_FIELD_CHARS = 6;
