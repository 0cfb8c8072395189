// The member spellings of the edit operations, forwarding to the functions of
// edit/ until every caller names those.
#include "edit/note_primitives.h"
#include "edit/range_ops.h"
#include "edit/resolution.h"
#include "edit/volume_events.h"
#include "edit/volume_shape.h"

// The leading :: picks the free function; a bare name here would find the member itself, which
// takes no song. Each wrapper hands back the function's result unchanged, so false still means
// what range_ops.h says.
bool Song::TrimOverlaps(int track) { return ::TrimOverlaps(*this, track); }
bool Song::DeleteRange(const EditRange& range) { return ::DeleteRange(*this, range); }
bool Song::CopyRange(const EditRange& range) { return ::CopyRange(*this, range); }
bool Song::ShiftPan(const EditRange& range) { return ::ShiftPan(*this, range); }
bool Song::Transpose(const EditRange& range) { return ::Transpose(*this, range); }
bool Song::SwapTracks(const EditRange& range) { return ::SwapTracks(*this, range); }
bool Song::ShapeVolume(const EditRange& range) { return ::ShapeVolume(*this, range); }
bool Song::AddVolumeEvents(const EditRange& range, int kind) { return ::AddVolumeEvents(*this, range, kind); }
bool Song::IncreaseResolution(int factor) { return ::IncreaseResolution(*this, factor); }
bool Song::ReduceResolution(int factor) { return ::ReduceResolution(*this, factor); }
// The int results must come back as they are: 0 tells the caller to withdraw the edit it recorded.
// These five work on the song's current track, so unlike the range operations they are given none.
int Song::PlaceNote(int32_t x, uint8_t key) { return ::PlaceNote(*this, x, key); }
int Song::SetLengthAt(int32_t x, int length) { return ::SetLengthAt(*this, x, length); }
int Song::SetPanAt(int32_t x, uint8_t pan) { return ::SetPanAt(*this, x, pan); }
int Song::PlacePan(int32_t x, uint8_t pan) { return ::PlacePan(*this, x, pan); }
int Song::PlaceVolume(int32_t x, uint8_t volume) { return ::PlaceVolume(*this, x, volume); }
