// The volume curves: how each record of a range gets its new volume. All curve
// arithmetic is double precision; every result is clamped to 0..254 (0..250
// for Random) and truncated.
#pragma once

#include <cstdint>

// Curve modes of ShapeVolume; the simple modes add, subtract or scale.
constexpr uint8_t VOLUME_ADD = 0;
constexpr uint8_t VOLUME_SUBTRACT = 1;
constexpr uint8_t VOLUME_SCALE = 10;
constexpr uint8_t CURVE_FADE_OUT_VERY_SLOW = 65;
constexpr uint8_t CURVE_FADE_OUT_SLOW = 66;
constexpr uint8_t CURVE_FADE_OUT_LINEAR = 67;
constexpr uint8_t CURVE_FADE_OUT_FAST = 68;
constexpr uint8_t CURVE_FADE_OUT_VERY_FAST = 69;
constexpr uint8_t CURVE_DEFAULT_VALUE = 70;
constexpr uint8_t CURVE_FADE_OUT_S = 71;
constexpr uint8_t CURVE_FADE_OUT_SMALL_AT_END = 72;
constexpr uint8_t CURVE_TREMOLO_DECAY = 73;
constexpr uint8_t CURVE_RANDOM = 74;
constexpr uint8_t CURVE_FADE_START_TO_END = 75;
constexpr uint8_t CURVE_FADE_IN_SLOW = 76;
constexpr uint8_t CURVE_FADE_IN_LINEAR = 77;

// What the curves need to know about the records of the range.
struct CurveTerms {
  int n = 0;             // records in the range, events included
  int largest = 0;       // M: largest volume among the volume records
  int first_volume = 0;  // F
  int last_volume = 0;   // LV
  int32_t first_x = 0;   // FX
  int32_t last_x = 0;    // LX
  int head_volume = 0;   // W: volume of the range's first record (255 = none)
  uint8_t default_volume = 0;
};

// Walks one range's records in order and gives each volume record its new
// value. Records without a volume must still be passed to Skip, because k and
// the tremolo factor advance over every record.
class CurveShaper {
 public:
  CurveShaper(uint8_t mode, const CurveTerms& terms);
  // False when the curve leaves this range as it is.
  bool ChangesAnything() const;
  uint8_t Next(int32_t x, uint8_t volume);
  void Skip();

 private:
  double Value(int32_t x, uint8_t volume) const;
  double SmallAtEnd(int32_t x) const;
  double Random() const;

  uint8_t mode_;
  CurveTerms terms_;
  int k_ = 0;
  double tremolo_ = 1.02;
};

// Clamps to 0..254 and drops the fraction.
uint8_t StoreVolume(double v);
