#include "finance/statistics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/evaluate.h"
#include "engine/records.h"
#include "engine/registers.h"
#include "finance/wide_sums.h"
#include "numeric/double_double.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

double R(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

// The sums are about 32 digits wide and each step rounds them by about one
// part in 10^32; over 10^4 points and the products after them that stays
// below a part in 10^26. A difference smaller than that against its operands
// is the rounding of the sums, not data, and is taken as zero: points with no
// spread deviate by exactly nothing, a line through the origin crosses it at
// exactly 0.
constexpr double kSumsRounding = 1e-26;

DoubleDouble Total(std::initializer_list<DoubleDouble> terms) {
    DoubleDouble total = 0.0;
    double largest = 0.0;
    for (DoubleDouble term : terms) {
        total += term;
        largest = std::max(largest, std::fabs(term.hi));
    }
    if (!total.IsFinite()) return total;
    return std::fabs(total.hi) <= kSumsRounding * largest ? DoubleDouble(0.0) : total;
}

DoubleDouble Difference(DoubleDouble a, DoubleDouble b) { return Total({a, -b}); }

// n times the sums of squares and products about the means, from sums about
// any reference point: n·Σd² − (Σd)², the same for e, and n·Σde − Σd·Σe.
DoubleDouble NSxx(const Moments& m) { return Difference(m.n * m.d2, m.d * m.d); }
DoubleDouble NSyy(const Moments& m) { return Difference(m.n * m.e2, m.e * m.e); }
DoubleDouble NSxy(const Moments& m) { return Difference(m.n * m.de, m.d * m.e); }

DoubleDouble MeanOfX(const Moments& m) { return Total({m.x0, m.d / m.n}); }
DoubleDouble MeanOfY(const Moments& m) { return Total({m.y0, m.e / m.n}); }
DoubleDouble SumOfX(const Moments& m) { return Total({m.n * m.x0, m.d}); }
DoubleDouble SumOfY(const Moments& m) { return Total({m.n * m.y0, m.e}); }

// Σxy = Σ(x0 + d)(y0 + e).
DoubleDouble SumOfXY(const Moments& m) { return Total({m.n * m.x0 * m.y0, m.x0 * m.e, m.y0 * m.d, m.de}); }

// The least-squares line, with the means it runs through.
struct Line {
    DoubleDouble m;
    DoubleDouble b;
    DoubleDouble r;
    DoubleDouble meanX;
    DoubleDouble meanY;
};

Line LeastSquaresLine() {
    const Moments line = MomentsOf({reg::kSumX, reg::kSumX2, reg::kSumY, reg::kSumXY, reg::kStatN});
    const Moments all = MomentsOf({reg::kSumX, reg::kSumX2, reg::kSumY, reg::kSumY2, reg::kSumXY, reg::kStatN});
    const DoubleDouble nsxx = NSxx(line);
    const DoubleDouble nsxy = NSxy(line);
    // b = ȳ − m·x̄ over one denominator, so that a line through the origin
    // gives exactly 0 and not the rounding of m.
    const DoubleDouble b = Difference(SumOfY(line) * nsxx, SumOfX(line) * nsxy) / (line.n * nsxx);
    return {nsxy / nsxx, b, NSxy(all) / Sqrt(NSyy(all) * NSxx(all)), MeanOfX(line), MeanOfY(line)};
}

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
    const DoubleDouble y = ShortestDecimalValue(X());
    SetTaggedX(Total({line.meanX, Difference(y, line.meanY) / line.m}).ToDouble(), stat_tag::kEstimateX);
    SetTaggedY(line.r.ToDouble(), stat_tag::kCorrelation);
}

// ŷ,m: the y on the line for the x in X, with the slope in Y.
void EstimateY() {
    SaveLastX();
    Lift();
    const Line line = LeastSquaresLine();
    const DoubleDouble x = ShortestDecimalValue(X());
    SetTaggedX(Total({line.meanY, line.m * Difference(x, line.meanX)}).ToDouble(), stat_tag::kEstimateY);
    SetTaggedY(line.m.ToDouble(), stat_tag::kSlope);
}

enum class Divisor { Sample, Population };

// √(Sxx ÷ (n − 1)) or √(Sxx ÷ n), as √(n·Sxx ÷ (n·(n − 1))) or √(n·Sxx ÷ n²).
double Deviation(DoubleDouble nsxx, DoubleDouble n, Divisor divisor) {
    const DoubleDouble nDivisor = n * (divisor == Divisor::Sample ? n - 1.0 : n);
    return Sqrt(nsxx / nDivisor).ToDouble();
}

// s and σ: x's deviation in X, y's in Y.
void Deviations(Divisor divisor, ValueTag xTag, ValueTag yTag) {
    LiftForNewValue();
    Lift();
    const Moments x = MomentsOf({reg::kSumX, reg::kSumX2, reg::kStatN});
    const Moments y = MomentsOf({reg::kSumY, reg::kSumY2, reg::kStatN});
    SetTaggedX(Deviation(NSxx(x), x.n, divisor), xTag);
    SetTaggedY(Deviation(NSyy(y), y.n, divisor), yTag);
}

double MeanX() { return MeanOfX(MomentsOf({reg::kSumX, reg::kStatN})).ToDouble(); }
double MeanY() { return MeanOfY(MomentsOf({reg::kSumY, reg::kStatN})).ToDouble(); }
// Σxy ÷ Σy: the mean of x weighted by y.
double WeightedMeanX() {
    const Moments m = MomentsOf({reg::kSumXY, reg::kSumY});
    return (SumOfXY(m) / SumOfY(m)).ToDouble();
}

}  // namespace

RegressionLine FitLine() {
    const Line line = LeastSquaresLine();
    return {line.m.ToDouble(), line.b.ToDouble(), line.r.ToDouble()};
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
