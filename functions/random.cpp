#include "functions/random.h"

#include <cmath>

namespace tallix {

// The linear congruential step of the portable rand that the C standard gives
// as its example: fixed constants and unsigned 32-bit wrap-around, so no
// platform's library generator decides the sequence.
uint32_t NextRandomDraw(uint32_t seed) {
    const uint32_t next = seed * 1103515245u + 12345u;
    return (next >> 16) & kLargestDraw;
}

uint32_t SeedFromValue(double x) {
    constexpr double kTwoTo32 = 4294967296.0;
    const double whole = std::trunc(x);
    if (!std::isfinite(whole)) return 0;
    // fmod is exact, and adding 2^32 to a negative remainder stays an exact
    // integer below 2^32, so the conversion is always in range.
    double reduced = std::fmod(whole, kTwoTo32);
    if (reduced < 0.0) reduced += kTwoTo32;
    return static_cast<uint32_t>(reduced);
}

}  // namespace tallix
