// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/integer_ops.h"

#include <cstdint>

#include "core/records.h"
#include "functions/word_type.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

// Addition, subtraction, multiplication and the bitwise operations leave the
// same low bits in signed and unsigned arithmetic, so they run on the 32-bit
// patterns in unsigned arithmetic, which wraps by definition; the reduction to
// the type then gives the signed or unsigned reading.
using BitsOperation = uint32_t (*)(uint32_t, uint32_t);

uint32_t BitsOf(double value, ValueTag sourceTag, ValueTag type) {
    return static_cast<uint32_t>(ReadAsWordType(value, sourceTag, type));
}

double InDefaultType(double y, ValueTag yTag, double x, ValueTag xTag, BitsOperation operation) {
    const ValueTag t = DefaultWordType();
    return static_cast<double>(ReduceToWordType(operation(BitsOf(y, yTag, t), BitsOf(x, xTag, t)), t));
}

// Y as the low bits of its own type, for the shifts and the rotation.
struct Word {
    uint32_t bits;
    int width;
    ValueTag type;
};

Word WordOfY(double y, ValueTag yTag) {
    const ValueTag t = WordTypeOf(yTag);
    return {ToU32(y, yTag) & WordTypeMask(t), 8 * WordTypeBytes(t), t};
}

double Result(const Word& word) { return static_cast<double>(ReduceToWordType(word.bits, word.type)); }

// Counts are 64-bit so that the opposite direction of -2147483648 exists.
void ShiftLeftBy(Word& word, int64_t n) {
    word.bits = n >= word.width ? 0 : (word.bits << n) & WordTypeMask(word.type);
}

// One place at a time, at most the width: the top bit of the width is refilled
// with 0, or with a copy of itself for the arithmetic shift.
void ShiftRightBy(Word& word, int64_t n, bool arithmetic) {
    const uint32_t top = uint32_t{1} << (word.width - 1);
    const uint32_t fill = arithmetic ? (word.bits & top) : 0;
    for (int64_t step = 0; step < n && step < word.width; ++step) word.bits = (word.bits >> 1) | fill;
}

// A right shift by a negative count shifts left, and the other way round.
double ShiftRightSigned(double y, ValueTag yTag, double x, ValueTag xTag, bool arithmetic) {
    Word word = WordOfY(y, yTag);
    const int64_t n = ToS32(x, xTag);
    if (n >= 1) ShiftRightBy(word, n, arithmetic);
    if (n <= -1) ShiftLeftBy(word, -n);
    return Result(word);
}

}  // namespace

double IntAnd(double y, ValueTag yTag, double x, ValueTag xTag) {
    return InDefaultType(y, yTag, x, xTag, [](uint32_t a, uint32_t b) { return a & b; });
}

double IntOr(double y, ValueTag yTag, double x, ValueTag xTag) {
    return InDefaultType(y, yTag, x, xTag, [](uint32_t a, uint32_t b) { return a | b; });
}

double IntXor(double y, ValueTag yTag, double x, ValueTag xTag) {
    return InDefaultType(y, yTag, x, xTag, [](uint32_t a, uint32_t b) { return a ^ b; });
}

double IntAdd(double y, ValueTag yTag, double x, ValueTag xTag) {
    return InDefaultType(y, yTag, x, xTag, [](uint32_t a, uint32_t b) { return a + b; });
}

double IntSubtract(double y, ValueTag yTag, double x, ValueTag xTag) {
    return InDefaultType(y, yTag, x, xTag, [](uint32_t a, uint32_t b) { return a - b; });
}

double IntMultiply(double y, ValueTag yTag, double x, ValueTag xTag) {
    return InDefaultType(y, yTag, x, xTag, [](uint32_t a, uint32_t b) { return a * b; });
}

// The readings are 0..mask for unsigned types and sign-extended for signed
// ones, so one 64-bit division is unsigned division for u32 and signed
// division for the rest, and -2147483648 / -1 cannot overflow.
double IntDivide(double y, ValueTag yTag, double x, ValueTag xTag) {
    const ValueTag t = DefaultWordType();
    const int64_t divisor = ReadAsWordType(x, xTag, t);
    if (divisor == 0) return ErrorValue();
    return static_cast<double>(ReduceToWordType(ReadAsWordType(y, yTag, t) / divisor, t));
}

double IntShiftLeft(double y, ValueTag yTag, double x, ValueTag xTag) {
    Word word = WordOfY(y, yTag);
    const int64_t n = ToS32(x, xTag);
    if (n >= 1) ShiftLeftBy(word, n);
    if (n <= -1) ShiftRightBy(word, -n, false);
    return Result(word);
}

double IntShiftRight(double y, ValueTag yTag, double x, ValueTag xTag) {
    return ShiftRightSigned(y, yTag, x, xTag, false);
}

double IntShiftRightArith(double y, ValueTag yTag, double x, ValueTag xTag) {
    return ShiftRightSigned(y, yTag, x, xTag, true);
}

// The count is taken as unsigned modulo the width (8, 16 or 32 divide 2^32),
// so a negative count rotates left.
double IntRotateRight(double y, ValueTag yTag, double x, ValueTag xTag) {
    Word word = WordOfY(y, yTag);
    const int n = static_cast<int>(static_cast<uint32_t>(ToS32(x, xTag)) % static_cast<uint32_t>(word.width));
    if (n != 0) word.bits = ((word.bits >> n) | (word.bits << (word.width - n))) & WordTypeMask(word.type);
    return Result(word);
}

double IntNot(double x, ValueTag xTag) {
    const ValueTag t = WordTypeOf(xTag);
    return static_cast<double>(ReduceToWordType(~BitsOf(x, xTag, t), t));
}

double IntNegate(double x, ValueTag xTag) {
    const ValueTag t = WordTypeOf(xTag);
    return static_cast<double>(ReduceToWordType(0u - BitsOf(x, xTag, t), t));
}

bool ExecuteIntegerFunction(FunctionCode code) {
    if (code >= code::kU8 && code <= code::kS32) {
        if (!Entering()) SaveLastX();
        ConvertToWordType(static_cast<ValueTag>(tag::kU8 + (code - code::kU8)));
        return true;
    }
    switch (code) {
    case code::kIntRound:
        SaveLastX();
        ConvertToWordType(kPlainNumber);
        return true;
    case code::kNot: {
        const ValueTag t = WordTypeOf(XTag());
        SaveLastX();
        SetX(IntNot(X(), XTag()));
        SetXTag(t);
        return true;
    }
    default: return false;
    }
}

void IntegerNegateX() {
    const ValueTag t = ConvertToWordType(XTag());
    SetX(IntNegate(X(), t));
    SetXTag(t);
}

}  // namespace tallix
