// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/statistics.h"

#include <cmath>

#include "core/records.h"
#include "core/stack.h"
#include "finance/wide_sums.h"
#include "functions/registers.h"
#include "numeric/double_double.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

double R(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

// The formulas work in the units of the moments (a unit of x is
// 10^scaleX); each result gets its decimal scale at the end, and one rounding
// to a double.
DoubleDouble MeanOfX(const Moments& m) { return Total({m.x0, m.d / m.n}, m.rounding); }
DoubleDouble MeanOfY(const Moments& m) { return Total({m.y0, m.e / m.n}, m.rounding); }
DoubleDouble SumOfX(const Moments& m) { return Total({m.n * m.x0, m.d}, m.rounding); }
DoubleDouble SumOfY(const Moments& m) { return Total({m.n * m.y0, m.e}, m.rounding); }

// Σxy = Σ(x0 + d)(y0 + e).
DoubleDouble SumOfXY(const Moments& m) { return Total({m.n * m.x0 * m.y0, m.x0 * m.e, m.y0 * m.d, m.de}, m.rounding); }

// The least-squares line, with the means it runs through, all in the units
// of its moments.
struct Line {
    Moments units;
    DoubleDouble m;
    DoubleDouble b;
    DoubleDouble r;
    DoubleDouble meanX;
    DoubleDouble meanY;
};

Line LeastSquaresLine() {
    const Moments line = MomentsOf({reg::kSumX, reg::kSumX2, reg::kSumY, reg::kSumXY, reg::kStatN});
    const Moments all = MomentsOf({reg::kSumX, reg::kSumX2, reg::kSumY, reg::kSumY2, reg::kSumXY, reg::kStatN});
    // b = ȳ − m·x̄ over one denominator, so that a line through the origin
    // gives exactly 0 and not the rounding of m.
    const DoubleDouble b =
        Difference(SumOfY(line) * line.nsxx, SumOfX(line) * line.nsxy, line.rounding) / (line.n * line.nsxx);
    return {line, line.nsxy / line.nsxx, b, all.nsxy / Sqrt(all.nsyy * all.nsxx), MeanOfX(line), MeanOfY(line)};
}

DoubleDouble Slope(const Line& line) { return TimesPowerOfTen(line.m, line.units.scaleY - line.units.scaleX); }

void SetTaggedX(double value, ValueTag tag) {
    SetX(value);
    SetXTag(tag);
}

void SetTaggedY(double value, ValueTag tag) {
    SetY(value);
    SetYTag(tag);
}

// One term into a sum with the register arithmetic, whose differences (and
// sums of opposite signs) are rounded at the sum's 14th digit: removing a
// point cancels its squares and products without residue, though 1.3 · 1.3 is
// not 1.69 in binary.
void Accumulate(FunctionCode op, double term, int r) { StoreRegister(term, kPlainNumber, op, r); }

// Adds (op +) or removes (op -) the point (X, Y).
void AccumulatePoint(FunctionCode op) {
    const double x = X();
    const double y = Y();
    const bool wideReady = WideSumsReadyForPoint();
    Accumulate(op, x, reg::kSumX);
    Accumulate(op, x * x, reg::kSumX2);
    Accumulate(op, y, reg::kSumY);
    Accumulate(op, y * y, reg::kSumY2);
    Accumulate(op, y * x, reg::kSumXY);
    Accumulate(op, 1.0, reg::kStatN);
    AccumulateWidePoint(wideReady, op == code::kAdd ? 1.0 : -1.0, x, y);
    SetTaggedX(R(reg::kStatN), stat_tag::kN);
    SetEntryFlag(entry_flag::kNoLift, true);
    if (TopOp() == code::kEnter) PopOp();
}

void AddPoint() {
    SaveLastX();
    AccumulatePoint(code::kAdd);
}

void RemovePoint() {
    SaveLastX();
    if (R(reg::kStatN) > 0.0) {
        AccumulatePoint(code::kSubtract);
    } else {
        SetX(ErrorValue());
    }
}

struct SumKey {
    FunctionCode code;
    int reg;
    ValueTag tag;
};

constexpr SumKey kSumKeys[] = {
    {code::kSumX, reg::kSumX, stat_tag::kSumX},    {code::kSumX2, reg::kSumX2, stat_tag::kSumX2},
    {code::kSumY, reg::kSumY, stat_tag::kSumY},    {code::kSumY2, reg::kSumY2, stat_tag::kSumY2},
    {code::kSumXY, reg::kSumXY, stat_tag::kSumXY}, {code::kStatN, reg::kStatN, stat_tag::kN},
};

void RecallSum(const SumKey& key) {
    RecallRegister(kNoFunction, key.reg);
    SetXTag(key.tag);
}

void Mean(double quotient, ValueTag tag) {
    LiftForNewValue();
    SetTaggedX(quotient, tag);
}

// x̂,r: the x on the line for the y in X, with r in Y.
void EstimateX() {
    SaveLastX();
    Lift();
    const Line line = LeastSquaresLine();
    const DoubleDouble y = ShortestDecimalValue(X(), line.units.scaleY);
    const double rounding = line.units.rounding;
    const DoubleDouble x = Total({line.meanX, Difference(y, line.meanY, rounding) / line.m}, rounding);
    SetTaggedX(TimesPowerOfTen(x, line.units.scaleX).ToDouble(), stat_tag::kEstimateX);
    SetTaggedY(line.r.ToDouble(), stat_tag::kCorrelation);
}

// ŷ,m: the y on the line for the x in X, with the slope in Y.
void EstimateY() {
    SaveLastX();
    Lift();
    const Line line = LeastSquaresLine();
    const DoubleDouble x = ShortestDecimalValue(X(), line.units.scaleX);
    const double rounding = line.units.rounding;
    const DoubleDouble y = Total({line.meanY, line.m * Difference(x, line.meanX, rounding)}, rounding);
    SetTaggedX(TimesPowerOfTen(y, line.units.scaleY).ToDouble(), stat_tag::kEstimateY);
    SetTaggedY(Slope(line).ToDouble(), stat_tag::kSlope);
}

enum class Divisor { Sample, Population };

// √(Sxx ÷ (n − 1)) or √(Sxx ÷ n), as √(n·Sxx ÷ (n·(n − 1))) or √(n·Sxx ÷ n²),
// in units of 10^scale.
double Deviation(DoubleDouble nsxx, DoubleDouble n, int scale, Divisor divisor) {
    const DoubleDouble nDivisor = n * (divisor == Divisor::Sample ? n - 1.0 : n);
    return TimesPowerOfTen(Sqrt(nsxx / nDivisor), scale).ToDouble();
}

// s and σ: x's deviation in X, y's in Y.
void Deviations(Divisor divisor, ValueTag xTag, ValueTag yTag) {
    LiftForNewValue();
    Lift();
    const Moments x = MomentsOf({reg::kSumX, reg::kSumX2, reg::kStatN});
    const Moments y = MomentsOf({reg::kSumY, reg::kSumY2, reg::kStatN});
    SetTaggedX(Deviation(x.nsxx, x.n, x.scaleX, divisor), xTag);
    SetTaggedY(Deviation(y.nsyy, y.n, y.scaleY, divisor), yTag);
}

double MeanX() {
    const Moments m = MomentsOf({reg::kSumX, reg::kStatN});
    return TimesPowerOfTen(MeanOfX(m), m.scaleX).ToDouble();
}

double MeanY() {
    const Moments m = MomentsOf({reg::kSumY, reg::kStatN});
    return TimesPowerOfTen(MeanOfY(m), m.scaleY).ToDouble();
}

// Σxy ÷ Σy: the mean of x weighted by y.
double WeightedMeanX() {
    const Moments m = MomentsOf({reg::kSumXY, reg::kSumY});
    return TimesPowerOfTen(SumOfXY(m) / SumOfY(m), m.scaleX).ToDouble();
}

}  // namespace

RegressionLine FitLine() {
    const Line line = LeastSquaresLine();
    return {Slope(line).ToDouble(), TimesPowerOfTen(line.b, line.units.scaleY).ToDouble(), line.r.ToDouble()};
}

bool ExecuteStatisticsFunction(FunctionCode code) {
    for (const SumKey& key : kSumKeys) {
        if (key.code == code) {
            RecallSum(key);
            return true;
        }
    }
    switch (code) {
    case code::kSigmaPlus: AddPoint(); return true;
    case code::kSigmaMinus: RemovePoint(); return true;
    case code::kMeanX: Mean(MeanX(), stat_tag::kMeanX); return true;
    case code::kMeanXW: Mean(WeightedMeanX(), stat_tag::kMeanXW); return true;
    case code::kMeanY: Mean(MeanY(), stat_tag::kMeanY); return true;
    case code::kEstimateX: EstimateX(); return true;
    case code::kEstimateY: EstimateY(); return true;
    case code::kStdDev: Deviations(Divisor::Sample, stat_tag::kStdDevX, stat_tag::kStdDevY); return true;
    case code::kPopStdDev: Deviations(Divisor::Population, stat_tag::kPopStdDevX, stat_tag::kPopStdDevY); return true;
    default: return false;
    }
}

}  // namespace tallix
