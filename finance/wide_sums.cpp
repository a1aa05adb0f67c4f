// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/wide_sums.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/records.h"
#include "numeric/decimal_digits.h"

namespace tallix {

namespace {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

constexpr int kSumRegisters[] = {reg::kSumX, reg::kSumX2, reg::kSumY, reg::kSumY2, reg::kSumXY, reg::kStatN};

// How much of its largest term a total may be and still be only the
// rounding of the numbers it was made from: the wide sums are exact and
// double-double keeps about 32 digits; the registers keep 14, with the
// residue of binary sums below them.
constexpr double kWideRounding = 1e-26;
constexpr double kRegisterRounding = 1e-14;

Int128 Loaded(WideInteger w) { return static_cast<Int128>((static_cast<UInt128>(w.high) << 64) | w.low); }

WideInteger Stored(Int128 v) {
    const auto u = static_cast<UInt128>(v);
    return {static_cast<uint64_t>(u), static_cast<uint64_t>(u >> 64)};
}

// Nearest to v, to a part in 10^32 (exactly below 2^106).
DoubleDouble ToDoubleDouble(Int128 v) {
    const double high = static_cast<double>(v);
    // Near the ends of the range the high part read back would not fit.
    if (std::fabs(high) >= 0x1p126) return high;
    return {high, static_cast<double>(v - static_cast<Int128>(high))};
}

// 128-bit arithmetic that notes an overflow instead of wrapping.
class Checked {
public:
    Int128 Add(Int128 a, Int128 b) { return Noted(__builtin_add_overflow(a, b, &result_)); }
    Int128 Subtract(Int128 a, Int128 b) { return Noted(__builtin_sub_overflow(a, b, &result_)); }
    Int128 Multiply(Int128 a, Int128 b) { return Noted(__builtin_mul_overflow(a, b, &result_)); }
    // v · 10^k for k ≥ 0.
    Int128 TimesPowerOfTen(Int128 v, int k) {
        for (; k > 0 && v != 0 && !overflow_; --k) v = Multiply(v, 10);
        return v;
    }
    bool Overflowed() const { return overflow_; }

private:
    Int128 Noted(bool overflow) {
        overflow_ = overflow_ || overflow;
        return result_;
    }
    Int128 result_ = 0;
    bool overflow_ = false;
};

// x as digits · 10^scale, the digits at most 17 (its shortest decimal form).
struct Decimal {
    Int128 digits;
    int scale;
};

Decimal DecimalOf(double x) {
    const DecimalDigits d = ShortestDigits(x);
    int64_t digits = 0;
    for (char c : d.Digits()) digits = digits * 10 + (c - '0');
    return {d.negative ? -digits : digits, d.exponent - d.length};
}

// The live sums as integers.
struct Sums {
    std::array<Int128, 5> sum;
    Int128 referenceX;
    Int128 referenceY;
    int scaleX;
    int scaleY;
};

Sums LoadedSums() {
    const WideSumsRecord& w = g_wideSums;
    Sums s{};
    for (size_t i = 0; i < s.sum.size(); ++i) s.sum[i] = Loaded(w.sum[i]);
    s.referenceX = Loaded(w.referenceX);
    s.referenceY = Loaded(w.referenceY);
    s.scaleX = w.scaleX;
    s.scaleY = w.scaleY;
    return s;
}

void Store(const Sums& s) {
    WideSumsRecord& w = g_wideSums;
    for (size_t i = 0; i < s.sum.size(); ++i) w.sum[i] = Stored(s.sum[i]);
    w.referenceX = Stored(s.referenceX);
    w.referenceY = Stored(s.referenceY);
    w.scaleX = static_cast<int16_t>(s.scaleX);
    w.scaleY = static_cast<int16_t>(s.scaleY);
}

// One coordinate of the sums: its reference, the sums of its distance and
// of its square, and the unit they count in.
struct Axis {
    Int128& reference;
    Int128& sum;
    Int128& square;
    int& scale;
};

// The distance of value from the axis's reference, in its units. A value
// with a finer decimal place than the unit first brings the axis, and the
// product sum it shares with the other axis, to that place.
Int128 Distance(Decimal value, Axis axis, Int128& product, bool first, Checked& checked) {
    if (first) {
        axis.scale = value.digits == 0 ? 0 : value.scale;
        axis.reference = value.digits;
        return 0;
    }
    if (value.digits != 0 && value.scale < axis.scale) {
        const int finer = axis.scale - value.scale;
        axis.reference = checked.TimesPowerOfTen(axis.reference, finer);
        axis.sum = checked.TimesPowerOfTen(axis.sum, finer);
        axis.square = checked.TimesPowerOfTen(axis.square, 2 * finer);
        product = checked.TimesPowerOfTen(product, finer);
        axis.scale = value.scale;
    }
    const Int128 units = checked.TimesPowerOfTen(value.digits, value.scale - axis.scale);
    return checked.Subtract(units, axis.reference);
}

double& Shown(int r) { return g_wideSums.shown[static_cast<size_t>(r - reg::kSumX)]; }

// Equal as stored: a NaN left by an overflow is the same NaN.
bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// A count of points, as the sums were kept with (a loaded record may hold
// anything).
bool IsCount(double n) { return n >= 0.0 && n <= 0x1p53 && std::trunc(n) == n; }

bool StandsFor(int r) {
    const WideSumsRecord& w = g_wideSums;
    return w.following == kWideSumsFollowing && IsCount(w.count) && w.count == Shown(reg::kStatN) &&
           SameBits(RegisterValue(r), Shown(r));
}

bool AllZero() {
    return std::all_of(std::begin(kSumRegisters), std::end(kSumRegisters),
                       [](int r) { return RegisterValue(r) == 0.0; });
}

// No points: the next one becomes the reference and sets the units.
void Empty() {
    SetWideSumsDefaults();
    g_wideSums.following = kWideSumsFollowing;
}

// Adds or removes the point; false when it does not fit the sums.
bool TakePoint(double sign, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    Sums s = LoadedSums();
    Checked checked;
    const bool first = g_wideSums.count == 0.0;
    Int128& product = s.sum[wide_sum::kDE];
    const Int128 d = Distance(DecimalOf(x), {s.referenceX, s.sum[wide_sum::kD], s.sum[wide_sum::kD2], s.scaleX},
                              product, first, checked);
    const Int128 e = Distance(DecimalOf(y), {s.referenceY, s.sum[wide_sum::kE], s.sum[wide_sum::kE2], s.scaleY},
                              product, first, checked);
    std::array<Int128, 5> terms{};
    terms[wide_sum::kD] = d;
    terms[wide_sum::kD2] = checked.Multiply(d, d);
    terms[wide_sum::kE] = e;
    terms[wide_sum::kE2] = checked.Multiply(e, e);
    terms[wide_sum::kDE] = checked.Multiply(d, e);
    for (size_t i = 0; i < terms.size(); ++i) {
        s.sum[i] = sign < 0.0 ? checked.Subtract(s.sum[i], terms[i]) : checked.Add(s.sum[i], terms[i]);
    }
    if (checked.Overflowed()) return false;
    Store(s);
    g_wideSums.count += sign;
    return true;
}

// n·Σab − Σa·Σb exactly where it fits in 128 bits, else in double-double.
DoubleDouble NTimesCoSum(Int128 n, Int128 sumAB, Int128 sumA, Int128 sumB) {
    Checked checked;
    const Int128 exact = checked.Subtract(checked.Multiply(n, sumAB), checked.Multiply(sumA, sumB));
    if (!checked.Overflowed()) return ToDoubleDouble(exact);
    return Difference(ToDoubleDouble(n) * ToDoubleDouble(sumAB), ToDoubleDouble(sumA) * ToDoubleDouble(sumB),
                      kWideRounding);
}

Moments WideMoments() {
    const Sums s = LoadedSums();
    const auto n = static_cast<Int128>(g_wideSums.count);
    const auto& sum = s.sum;
    using namespace wide_sum;
    return {ToDoubleDouble(n),
            ToDoubleDouble(s.referenceX),
            ToDoubleDouble(s.referenceY),
            ToDoubleDouble(sum[kD]),
            ToDoubleDouble(sum[kE]),
            ToDoubleDouble(sum[kDE]),
            NTimesCoSum(n, sum[kD2], sum[kD], sum[kD]),
            NTimesCoSum(n, sum[kE2], sum[kE], sum[kE]),
            NTimesCoSum(n, sum[kDE], sum[kD], sum[kE]),
            s.scaleX,
            s.scaleY,
            kWideRounding};
}

Moments RegisterMoments() {
    const auto shown = [](int r) { return ShortestDecimalValue(RegisterValue(r)); };
    const DoubleDouble n = shown(reg::kStatN);
    const DoubleDouble x = shown(reg::kSumX);
    const DoubleDouble y = shown(reg::kSumY);
    const DoubleDouble xy = shown(reg::kSumXY);
    return {n,
            0.0,
            0.0,
            x,
            y,
            xy,
            Difference(n * shown(reg::kSumX2), x * x, kRegisterRounding),
            Difference(n * shown(reg::kSumY2), y * y, kRegisterRounding),
            Difference(n * xy, x * y, kRegisterRounding),
            0,
            0,
            kRegisterRounding};
}

}  // namespace

bool WideSumsReadyForPoint() {
    if (std::all_of(std::begin(kSumRegisters), std::end(kSumRegisters), StandsFor)) return true;
    if (!AllZero()) return false;
    Empty();
    return true;
}

void AccumulateWidePoint(bool ready, double sign, double x, double y) {
    if (!ready || !TakePoint(sign, x, y)) {
        g_wideSums.following = 0;
        return;
    }
    // The last point removed: the next one sets the reference and the units.
    if (g_wideSums.count == 0.0) Empty();
    for (int r : kSumRegisters) Shown(r) = RegisterValue(r);
}

Moments MomentsOf(std::initializer_list<int> registers) {
    return std::all_of(registers.begin(), registers.end(), StandsFor) ? WideMoments() : RegisterMoments();
}

DoubleDouble Total(std::initializer_list<DoubleDouble> terms, double rounding) {
    DoubleDouble total = 0.0;
    double largest = 0.0;
    for (DoubleDouble term : terms) {
        total += term;
        largest = std::max(largest, std::fabs(term.hi));
    }
    if (!total.IsFinite()) return total;
    return std::fabs(total.hi) <= rounding * largest ? DoubleDouble(0.0) : total;
}

DoubleDouble Difference(DoubleDouble a, DoubleDouble b, double rounding) { return Total({a, -b}, rounding); }

}  // namespace tallix
