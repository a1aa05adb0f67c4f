// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator of the ran key and the seed that STO ran gives it.

#include <cstdint>

namespace tallix {

// The largest draw; ran divides by it, so both 0 and 1 can come out.
inline constexpr uint32_t kLargestDraw = 32767;

// One draw 0..kLargestDraw from the seed. The draw is stored back as the next
// seed, so the whole sequence follows from the seed alone, on every platform;
// drawing from a draw runs through all 32768 values before one comes again.
uint32_t NextRandomDraw(uint32_t seed);

// The seed STO ran makes of X: its integer part reduced modulo 2^32, the way
// an unsigned register wraps (so -1 gives 4294967295 and 2^32 + 5 gives 5).
// A value that has no integer part (NaN, an infinity) gives 0.
uint32_t SeedFromValue(double x);

}  // namespace tallix
