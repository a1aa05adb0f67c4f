#include "finance/wide_sums.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/records.h"

namespace tallix {

namespace {

constexpr int kSumRegisters[] = {reg::kSumX, reg::kSumX2, reg::kSumY, reg::kSumY2, reg::kSumXY, reg::kStatN};

double& Shown(int r) { return g_wideSums.shown[static_cast<size_t>(r - reg::kSumX)]; }

// Equal as stored: a NaN left by an overflow is the same NaN.
bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

bool StandsFor(int r) {
    return g_wideSums.following == kWideSumsFollowing && g_wideSums.count == Shown(reg::kStatN) &&
           SameBits(RegisterValue(r), Shown(r));
}

bool AllZero() {
    return std::all_of(std::begin(kSumRegisters), std::end(kSumRegisters),
                       [](int r) { return RegisterValue(r) == 0.0; });
}

// No points: the next one becomes the reference.
void Empty(uint16_t following) {
    SetWideSumsDefaults();
    g_wideSums.following = following;
}

bool AllFinite() {
    const WideSumsRecord& w = g_wideSums;
    return w.referenceX.IsFinite() && w.referenceY.IsFinite() &&
           std::all_of(w.sum.begin(), w.sum.end(), [](DoubleDouble s) { return s.IsFinite(); });
}

}  // namespace

bool WideSumsReadyForPoint() {
    if (std::all_of(std::begin(kSumRegisters), std::end(kSumRegisters), StandsFor)) return true;
    if (!AllZero()) return false;
    Empty(kWideSumsFollowing);
    return true;
}

void AccumulateWidePoint(bool ready, double sign, double x, double y) {
    WideSumsRecord& w = g_wideSums;
    if (!ready) {
        w.following = 0;
        return;
    }
    const DoubleDouble typedX = ShortestDecimalValue(x);
    const DoubleDouble typedY = ShortestDecimalValue(y);
    if (w.count == 0.0) {
        w.referenceX = typedX;
        w.referenceY = typedY;
    }
    const DoubleDouble d = typedX - w.referenceX;
    const DoubleDouble e = typedY - w.referenceY;
    std::array<DoubleDouble, 5> terms{};
    terms[wide_sum::kD] = d;
    terms[wide_sum::kD2] = d * d;
    terms[wide_sum::kE] = e;
    terms[wide_sum::kE2] = e * e;
    terms[wide_sum::kDE] = d * e;
    for (size_t i = 0; i < terms.size(); ++i) w.sum[i] += sign < 0.0 ? -terms[i] : terms[i];
    w.count += sign;
    // The last point removed leaves no sums at all, not the rounding of them.
    if (w.count == 0.0) Empty(kWideSumsFollowing);
    // An infinity or NaN in the data: the registers show it as they always did.
    if (!AllFinite()) w.following = 0;
    for (int r : kSumRegisters) Shown(r) = RegisterValue(r);
}

Moments MomentsOf(std::initializer_list<int> registers) {
    if (std::all_of(registers.begin(), registers.end(), StandsFor)) {
        const WideSumsRecord& w = g_wideSums;
        return {w.count,
                w.referenceX,
                w.referenceY,
                w.sum[wide_sum::kD],
                w.sum[wide_sum::kD2],
                w.sum[wide_sum::kE],
                w.sum[wide_sum::kE2],
                w.sum[wide_sum::kDE]};
    }
    const auto shown = [](int r) { return ShortestDecimalValue(RegisterValue(r)); };
    return {shown(reg::kStatN), 0.0,
            0.0,                shown(reg::kSumX),
            shown(reg::kSumX2), shown(reg::kSumY),
            shown(reg::kSumY2), shown(reg::kSumXY)};
}

}  // namespace tallix
