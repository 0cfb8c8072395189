// The view's side of the range selection: selecting everything, removing the
// selection and describing it on the copy bar's status line. The record itself
// (Selection) lives with the editing operations.
#pragma once

#include <cstdint>
#include <string>

#include "edit/selection.h"

void SelectAll();
void ClearSelection();
// The status text for the selection (whole: the selection is the whole song),
// shown on the copy bar and returned. An unknown sel_all_tracks value leaves
// the line as it was and gives "".
std::string ShowSelectionStatus(int whole);
// The text alone, without showing it; false when sel_all_tracks is neither 0 nor 1.
bool SelectionStatusText(int whole, std::string& text);
