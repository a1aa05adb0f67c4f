// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/random.h"

#include <cmath>

namespace tallix {

namespace {

// Everything below works on 15-bit values, the range of a draw.
constexpr uint32_t kMask = kLargestDraw;

// A library rand whose draw is fed back as its seed falls into a cycle of a
// hundred or two draws, because most 15-bit seeds are never reached. So the
// step is a full-period congruential step on 15 bits (every value follows
// every other once), seen through a scrambling permutation: the draws keep
// the single 32768-long cycle and lose the step's regular low bits.
constexpr uint32_t kStepMultiplier = 0x4E6D;  // 1 mod 4, with an odd increment: full period
constexpr uint32_t kStepIncrement = 0x3039;
constexpr uint32_t kMix1 = 0x2F6B;
constexpr uint32_t kMix2 = 0x6A5D;

constexpr uint32_t InverseMultiplier(uint32_t m) {
    uint32_t inverse = m;  // Newton's iteration doubles the correct low bits each time
    for (int i = 0; i < 4; ++i) inverse = (inverse * (2 - m * inverse)) & kMask;
    return inverse;
}
static_assert(((kMix1 * InverseMultiplier(kMix1)) & kMask) == 1);
static_assert(((kMix2 * InverseMultiplier(kMix2)) & kMask) == 1);

constexpr uint32_t XorShift(uint32_t u, int k) { return u ^ (u >> k); }

constexpr uint32_t UndoXorShift(uint32_t y, int k) {
    uint32_t u = y;
    for (uint32_t t = y >> k; t != 0; t >>= k) u ^= t;
    return u & kMask;
}

constexpr uint32_t Scramble(uint32_t u) {
    u = (XorShift(u, 8) * kMix1) & kMask;
    u = (XorShift(u, 7) * kMix2) & kMask;
    return XorShift(u, 8);
}

constexpr uint32_t Unscramble(uint32_t v) {
    v = (UndoXorShift(v, 8) * InverseMultiplier(kMix2)) & kMask;
    v = (UndoXorShift(v, 7) * InverseMultiplier(kMix1)) & kMask;
    return UndoXorShift(v, 8);
}

// A seed above 32767 (only STO ran makes one) is folded to 15 bits so all of
// its bits count; a draw folds to itself.
constexpr uint32_t Fold(uint32_t seed) { return (seed ^ (seed >> 15) ^ (seed >> 30)) & kMask; }

}  // namespace

uint32_t NextRandomDraw(uint32_t seed) {
    const uint32_t position = Unscramble(Fold(seed));
    return Scramble((position * kStepMultiplier + kStepIncrement) & kMask);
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
