#include "finance/statistics.h"

#include <cmath>

#include "engine/evaluate.h"
#include "engine/records.h"
#include "engine/registers.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

double R(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

// Sums of squares and products about the means; the differences are rounded
// so that data with few digits gives exact zeros instead of residue.
double Sxx() { return SubtractRounded(R(reg::kSumX2), (R(reg::kSumX) / R(reg::kStatN)) * R(reg::kSumX)); }
double Syy() { return SubtractRounded(R(reg::kSumY2), (R(reg::kSumY) / R(reg::kStatN)) * R(reg::kSumY)); }
double Sxy() { return SubtractRounded(R(reg::kSumXY), (R(reg::kSumX) / R(reg::kStatN)) * R(reg::kSumY)); }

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
    Accumulate(op, x, reg::kSumX);
    Accumulate(op, x * x, reg::kSumX2);
    Accumulate(op, y, reg::kSumY);
    Accumulate(op, y * y, reg::kSumY2);
    Accumulate(op, y * x, reg::kSumXY);
    Accumulate(op, 1.0, reg::kStatN);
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
    const RegressionLine line = FitLine();
    SetTaggedX(SubtractRounded(X(), line.b) / line.m, stat_tag::kEstimateX);
    SetTaggedY(line.r, stat_tag::kCorrelation);
}

// ŷ,m: the y on the line for the x in X, with the slope in Y.
void EstimateY() {
    SaveLastX();
    Lift();
    const RegressionLine line = FitLine();
    SetTaggedX(X() * line.m + line.b, stat_tag::kEstimateY);
    SetTaggedY(line.m, stat_tag::kSlope);
}

// s (divisor n - 1) and σ (divisor n): x's deviation in X, y's in Y.
void Deviations(double divisor, ValueTag xTag, ValueTag yTag) {
    LiftForNewValue();
    Lift();
    SetTaggedX(std::sqrt(Sxx() / divisor), xTag);
    SetTaggedY(std::sqrt(Syy() / divisor), yTag);
}

}  // namespace

RegressionLine FitLine() {
    const double n = R(reg::kStatN);
    const double sxx = Sxx();
    const double sxy = Sxy();
    const double m = sxy / sxx;
    const double b = SubtractRounded((1.0 / n) * R(reg::kSumY), (1.0 / n) * R(reg::kSumX) * m);
    const double r = sxy / std::sqrt(Syy() * sxx);
    return {m, b, r};
}

bool ExecuteStatisticsFunction(FunctionCode code) {
    for (const SumKey& key : kSumKeys) {
        if (key.code == code) {
            RecallSum(key);
            return true;
        }
    }
    const double n = R(reg::kStatN);
    switch (code) {
    case code::kSigmaPlus: AddPoint(); return true;
    case code::kSigmaMinus: RemovePoint(); return true;
    case code::kMeanX: Mean(R(reg::kSumX) / n, stat_tag::kMeanX); return true;
    case code::kMeanXW: Mean(R(reg::kSumXY) / R(reg::kSumY), stat_tag::kMeanXW); return true;
    case code::kMeanY: Mean(R(reg::kSumY) / n, stat_tag::kMeanY); return true;
    case code::kEstimateX: EstimateX(); return true;
    case code::kEstimateY: EstimateY(); return true;
    case code::kStdDev: Deviations(n - 1.0, stat_tag::kStdDevX, stat_tag::kStdDevY); return true;
    case code::kPopStdDev: Deviations(n, stat_tag::kPopStdDevX, stat_tag::kPopStdDevY); return true;
    default: return false;
    }
}

}  // namespace tallix
