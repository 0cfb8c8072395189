// Recipes for every sound of the bank, as signals at 22050 Hz.
#pragma once

#include "tools/bank/signal.h"

namespace bank {

Signal BassDrum(int variant);   // 1..8
Signal SnareDrum(int variant);  // 1..8
Signal Tom(int variant);        // 1..5
Signal Conga();
Signal WoodBlock();
Signal Timpani();
Signal Zap();

Signal ClosedHiHat(int variant);  // 1..5
Signal OpenHiHat(int variant);    // 1..4
Signal CrashCymbal(int variant);  // 1..2
Signal RideCymbal();
Signal ReverseCymbal();
Signal Bell();

Signal HandClap();
Signal Shaker();
Signal Meow();
Signal MetronomeClick(bool accented);

}  // namespace bank
