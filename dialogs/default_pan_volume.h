// The "Default Pan/Volume" dialog: the pan (0..12) and volume (0..254) that
// new notes of each track receive, as 32 fields, with the buttons that fill
// the fields and the ".pvi" files that keep them. Nothing here changes the
// song until OK, and OK records no undo step.
#pragma once

#include <array>
#include <string>

#include "dialogs/edit_dialog_fields.h"
#include "model/song.h"

struct PanVolumeFields {
  std::array<std::string, TRACK_COUNT> pan;
  std::array<std::string, TRACK_COUNT> volume;
};

// A field's value: the number at the start of its text, at most 31
// characters read.
int PanVolumeFieldNumber(const std::string& text);

PanVolumeFields PrefillPanVolume(const Song& song);
// OK: message 42 for the first pan outside 0..12, 43 for the first volume
// outside 0..254, checked track by track, pan before volume; otherwise every
// value is stored into the song and no message comes back.
DialogMessage StorePanVolume(Song& song, const PanVolumeFields& fields);

// The "Functions" buttons.
void CopyTrack1ToAll(PanVolumeFields& fields);
void ApplyPreset1(PanVolumeFields& fields);
void ScaleVolumesTo95(PanVolumeFields& fields);
// Drawn from the program's one generator: pans around 6 within 0..12,
// volumes around 185 within 0..253.
void RandomizePans(PanVolumeFields& fields);
void RandomizeVolumes(PanVolumeFields& fields);
void ResetPanVolume(PanVolumeFields& fields);

// The "File Operations" buttons, after the user chose `path`. Loading fills
// the fields with the file's numbers as they are (OK checks them); numbers the
// file lacks repeat the last one read. Saving writes the fields' numbers
// whether or not OK would take them. Both give message 46 when the file
// cannot be read or written.
DialogMessage LoadPanVolumeFields(const std::string& path, PanVolumeFields& fields);
DialogMessage SavePanVolumeFields(const std::string& path, const PanVolumeFields& fields);
