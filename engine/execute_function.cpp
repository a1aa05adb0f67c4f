// SPDX-License-Identifier: GPL-3.0-or-later
// ExecuteFunction, stage 5 of ProcessKey: the functions that replace X by a
// function of it, the few that make a new X and Y, and the routes to the
// integer, date, financial and statistical functions.

#include "functions/scientific.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/function_codes.h"
#include "core/records.h"
#include "engine/evaluate.h"
#include "engine/finance_keys.h"
#include "engine/stages.h"
#include "finance/statistics.h"
#include "format/format.h"
#include "functions/dates.h"
#include "functions/integer_ops.h"
#include "functions/random.h"
#include "functions/registers.h"
#include "functions/trigonometry.h"
#include "functions/units.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

// ---- routes to the functions other parts specify ----------------------------

struct Route {
    FunctionCode first;
    FunctionCode last;
    bool (*execute)(FunctionCode);
};

constexpr Route kRoutes[] = {
    {code::kNot, code::kNot, ExecuteIntegerFunction},
    {code::kU8, code::kS32, ExecuteIntegerFunction},
    {code::kIntRound, code::kIntRound, ExecuteIntegerFunction},
    {code::kToHms, code::kToHr, ExecuteDateFunction},
    {code::kNow, code::kNow, ExecuteDateFunction},
    {code::kToFrames, code::kToFrames, ExecuteDateFunction},
    {code::kDatePartKey, code::kFpn, ExecuteDateFunction},
    {code::kAmrt, code::kAnxt, ExecuteFinanceFunction},
    {code::kNPV, code::kIRR, ExecuteFinanceFunction},
    {code::kAprv, code::kAprv, ExecuteFinanceFunction},
    {code::kSigmaPlus, code::kEstimateY, ExecuteStatisticsFunction},
    {code::kStdDev, code::kPopStdDev, ExecuteStatisticsFunction},
};

// ---- the tag a result carries ------------------------------------------------

enum class TagRule : uint8_t {
    Keep,            // a unit, word type, time unit or date stays; result labels go
    None,            // no tag
    AreaToLength,    // √x
    LengthToArea,    // x²
    VolumeToLength,  // ∛x
    LengthToVolume,  // x³
};

ValueTag Mapped(ValueTag t, UnitKind from, ValueTag (*map)(ValueTag)) {
    return UnitCategory(t) == static_cast<int>(from) ? map(t) : kPlainNumber;
}

ValueTag ResultTag(TagRule rule, ValueTag t) {
    switch (rule) {
    case TagRule::Keep: return UnitCategory(t) != 0 ? t : kPlainNumber;
    case TagRule::None: return kPlainNumber;
    case TagRule::AreaToLength: return Mapped(t, UnitKind::Area, LinearUnitOf);
    case TagRule::LengthToArea: return Mapped(t, UnitKind::Length, AreaUnitOf);
    case TagRule::VolumeToLength: return Mapped(t, UnitKind::Volume, LinearUnitOf);
    case TagRule::LengthToVolume: return Mapped(t, UnitKind::Length, VolumeUnitOf);
    }
    return kPlainNumber;
}

// ---- the one-operand functions ----------------------------------------------

// After + or - the percentage is a share of the amount in Y (200 + 10 % gives
// 20 to add); in RPN it always is.
double Percent(double x) {
    const FunctionCode top = TopOp();
    const bool ofY = ModeFlag(mode_flag::kRpn) || top == code::kAdd || top == code::kSubtract || top == code::kIntAdd ||
                     top == code::kIntSubtract;
    return ofY ? (x * 0.01) * Y() : x * 0.01;
}

// rnd keeps what the display shows; full precision no longer applies.
double RoundAsShown(double x) {
    SetEntryFlag(entry_flag::kShowMode, false);
    return RoundToDisplay(x, DisplayDigitsSetting());
}

struct OneOperandFunction {
    FunctionCode code;
    bool savesLastX;
    TagRule tagRule;
    double (*compute)(double x);
};

constexpr OneOperandFunction kOneOperandFunctions[] = {
    {code::kPercent, true, TagRule::None, Percent},
    {code::kRnd, true, TagRule::Keep, RoundAsShown},
    {code::kIp, true, TagRule::Keep, [](double x) { return std::trunc(x); }},
    {code::kAbs, false, TagRule::Keep, [](double x) { return std::fabs(x); }},
    {code::kFloor, false, TagRule::Keep, [](double x) { return std::floor(x); }},
    {code::kCeil, false, TagRule::Keep, [](double x) { return std::ceil(x); }},
    {code::kFp, true, TagRule::Keep, [](double x) { return SubtractRounded(x, std::trunc(x)); }},
    {code::kSqrt, true, TagRule::AreaToLength, SquareRoot},
    {code::kSquare, true, TagRule::LengthToArea, [](double x) { return x * x; }},
    {code::kCbrt, true, TagRule::VolumeToLength, CubeRoot},
    {code::kCube, true, TagRule::LengthToVolume, [](double x) { return (x * x) * x; }},
    {code::kReciprocal, true, TagRule::None, [](double x) { return 1.0 / x; }},
    {code::kLn, true, TagRule::None, [](double x) { return std::log(x); }},
    {code::kLog, true, TagRule::None, [](double x) { return std::log10(x); }},
    {code::kExp, true, TagRule::None, [](double x) { return std::exp(x); }},
    {code::kExp10, true, TagRule::None, [](double x) { return std::pow(10.0, x); }},
    {code::kSin, true, TagRule::None, SineKey},
    {code::kCos, true, TagRule::None, CosineKey},
    {code::kTan, true, TagRule::None, TangentKey},
    {code::kAsin, true, TagRule::None, ArcSineKey},
    {code::kAcos, true, TagRule::None, ArcCosineKey},
    {code::kAtan, true, TagRule::None, ArcTangentKey},
    {code::kToDeg, true, TagRule::None, [](double x) { return (180.0 / Pi()) * x; }},
    {code::kToRad, true, TagRule::None, [](double x) { return (Pi() * x) * 0.005555555555555556; }},
    {code::kFactorial, true, TagRule::None, Factorial},
    {code::kGamma, true, TagRule::None, Gamma},
};

// What a code runs, found in the two tables when the program is built rather
// than at every key (most keys are digits and operators that are in neither).
struct CodeEntry {
    const Route* route = nullptr;
    const OneOperandFunction* function = nullptr;
};

constexpr std::array<CodeEntry, kFunctionCodeCount> kEntryByCode = [] {
    std::array<CodeEntry, kFunctionCodeCount> byCode{};
    for (const Route& route : kRoutes) {
        for (FunctionCode c = route.first; c <= route.last; ++c) {
            CodeEntry& entry = byCode[static_cast<size_t>(c)];
            if (entry.route == nullptr) entry.route = &route;
        }
    }
    for (const OneOperandFunction& f : kOneOperandFunctions) {
        CodeEntry& entry = byCode[static_cast<size_t>(f.code)];
        if (entry.function == nullptr) entry.function = &f;
    }
    return byCode;
}();

const CodeEntry& EntryOf(FunctionCode code) {
    static constexpr CodeEntry kNothing{};
    return code >= 0 && code < kFunctionCodeCount ? kEntryByCode[static_cast<size_t>(code)] : kNothing;
}

// The tag is decided from X before the function replaces it.
void Execute(const OneOperandFunction& f) {
    const ValueTag tag = ResultTag(f.tagRule, XTag());
    if (f.savesLastX) SaveLastX();
    SetX(f.compute(X()));
    if (tag != kPlainNumber) SetXTag(tag);
}

// ---- new values: π and ran ---------------------------------------------------

// The draw becomes the next seed; dividing by the largest draw makes 0 and 1
// both possible.
double RandomNumber() {
    const uint32_t draw = NextRandomDraw(g_calc.randomSeed);
    g_calc.randomSeed = draw;
    return draw * 3.051850947599719e-05;
}

void PlaceNewValue(double value) {
    LiftForNewValue();
    SetX(value);
}

}  // namespace

bool ExecuteFunction(FunctionCode code) {
    const CodeEntry& entry = EntryOf(code);
    if (const Route* route = entry.route) return route->execute(code);
    if (const OneOperandFunction* f = entry.function) {
        Execute(*f);
        return true;
    }
    switch (code) {
    case code::kPi: PlaceNewValue(Pi()); return true;
    case code::kRan: PlaceNewValue(RandomNumber()); return true;
    case code::kToRec: ToRectangular(); return true;
    case code::kToPol: ToPolar(); return true;
    default: return false;
    }
}

}  // namespace tallix
