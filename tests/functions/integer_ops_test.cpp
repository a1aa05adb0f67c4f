// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "functions/integer_ops.h"
#include "functions/scientific.h"
#include "functions/word_type.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Checks integer arithmetic, bit operations, shifts and conversions that wrap to 8, 16 or 32 bits,
// signed or unsigned, on values held as doubles. The first tests call the operations directly with
// a value and a tag for each operand. The later ones press keys and look at X, its tag, LASTx, the
// memory and a register. Arithmetic and bitwise operations work in the default type from the
// configuration, whereas shifts follow Y's tag and the one-operand ones mostly X's. The default
// type is global state, so it has to be set before an operation runs.
constexpr int kTypeU8 = 0, kTypeS8 = 1, kTypeU16 = 2, kTypeS16 = 3, kTypeU32 = 4, kTypeS32 = 5;
// An operand with this tag brings no type of its own, so operations that follow a tag fall back to
// the default type.
constexpr ValueTag kNoTag = kPlainNumber;

// The index is stored unchecked, which lets a case pass 7, an index that belongs to none of the
// six types.
void SetDefaultWordType(int index) { config1_field::kWordType.Set(g_config.config1, static_cast<unsigned>(index)); }

using BinaryOp = double (*)(double, ValueTag, double, ValueTag);

// Operands are in stack order, Y before X, so a row for IntSubtract means y - x and one for a
// shift means Y shifted by X.
struct BinaryCase {
    const char* name;
    int defaultType;
    BinaryOp op;
    double y;
    ValueTag yTag;
    double x;
    ValueTag xTag;
    double expected;
};

void RunCases(std::initializer_list<BinaryCase> cases) {
    for (const BinaryCase& c : cases) {
        // Set again for each row, so that no row depends on the type left by the one before.
        SetDefaultWordType(c.defaultType);
        // The comparison is exact, as 32-bit results fit a double without rounding. It also needs
        // ErrorValue() to equal itself, which a NaN would not.
        EXPECT_EQ(c.op(c.y, c.yTag, c.x, c.xTag), c.expected) << c.name;
    }
}

class IntegerOps : public EngineTest {};

TEST_F(IntegerOps, ArithmeticWrapsToTheDefaultType) {
    // Operands are first read in the default type and the result is wrapped to it: in u8, 200 +
    // 100 = 300 and 300 - 256 = 44. In s8 a u8 operand of 200 reads as -56, so 0 - 200 gives 56.
    // Dividing the minimum by -1 has no positive counterpart in the width and wraps back to the
    // minimum. 46341 squared is 2147488281, which less 2^32 is -2147479015.
    RunCases({
        {"u8 200 + 100", kTypeU8, IntAdd, 200, kNoTag, 100, kNoTag, 44},
        {"u8 255 + 1", kTypeU8, IntAdd, 255, kNoTag, 1, kNoTag, 0},
        {"u8 5 - 7", kTypeU8, IntSubtract, 5, kNoTag, 7, kNoTag, 254},
        {"u8 16 * 16", kTypeU8, IntMultiply, 16, kNoTag, 16, kNoTag, 0},
        {"u8 7 / 2", kTypeU8, IntDivide, 7, kNoTag, 2, kNoTag, 3},
        {"u16 0 - 1", kTypeU16, IntSubtract, 0, kNoTag, 1, kNoTag, 65535},
        {"u16 65535 + 1", kTypeU16, IntAdd, 65535, kNoTag, 1, kNoTag, 0},
        {"s16 32767 + 1", kTypeS16, IntAdd, 32767, kNoTag, 1, kNoTag, -32768},
        {"s16 -32768 / -1", kTypeS16, IntDivide, -32768, kNoTag, -1, kNoTag, -32768},
        {"s16 -7 / 2 truncates", kTypeS16, IntDivide, -7, kNoTag, 2, kNoTag, -3},
        {"s8 -128 / -1", kTypeS8, IntDivide, -128, kNoTag, -1, kNoTag, -128},
        {"s8 reads u8 operands", kTypeS8, IntAdd, 200, tag::kU8, 100, tag::kU8, 44},
        {"s8 reads a u8 operand as -56", kTypeS8, IntSubtract, 0, kNoTag, 200, tag::kU8, 56},
        {"u8 reads an s8 operand", kTypeU8, IntAdd, -1, tag::kS8, 0, kNoTag, 255},
        {"u32 4294967295 + 1", kTypeU32, IntAdd, 4294967295.0, kNoTag, 1, kNoTag, 0},
        {"u32 65536 * 65536", kTypeU32, IntMultiply, 65536, kNoTag, 65536, kNoTag, 0},
        {"u32 divides unsigned", kTypeU32, IntDivide, -1, kNoTag, 2, kNoTag, 2147483647},
        {"s32 2147483647 + 1", kTypeS32, IntAdd, 2147483647, kNoTag, 1, kNoTag, -2147483648.0},
        {"s32 -2147483648 - 1", kTypeS32, IntSubtract, -2147483648.0, kNoTag, 1, kNoTag, 2147483647},
        {"s32 -2147483648 * -1", kTypeS32, IntMultiply, -2147483648.0, kNoTag, -1, kNoTag, -2147483648.0},
        {"s32 -2147483648 / -1", kTypeS32, IntDivide, -2147483648.0, kNoTag, -1, kNoTag, -2147483648.0},
        {"s32 46341 squared", kTypeS32, IntMultiply, 46341, kNoTag, 46341, kNoTag, -2147479015.0},
        {"no configured type counts as s32", 7, IntAdd, 2147483647, kNoTag, 1, kNoTag, -2147483648.0},
    });
}

TEST_F(IntegerOps, DivisionByZeroInTheWidthIsAnError) {
    // The divisor is reduced to the width before the test for zero, so 256 in u8 and 65536 in s16
    // count as 0, and so does NaN.
    RunCases({
        {"u8 7 / 0", kTypeU8, IntDivide, 7, kNoTag, 0, kNoTag, ErrorValue()},
        {"u8 7 / 256 reads 0", kTypeU8, IntDivide, 7, kNoTag, 256, kNoTag, ErrorValue()},
        {"s16 1 / 65536", kTypeS16, IntDivide, 1, kNoTag, 65536, kNoTag, ErrorValue()},
        {"s32 1 / NaN", kTypeS32, IntDivide, 1, kNoTag, std::nan(""), kNoTag, ErrorValue()},
    });
}

TEST_F(IntegerOps, BitwiseOperationsUseTheDefaultTypeWhateverTheTags) {
    // 12 is 1100 and 10 is 1010 in binary, which gives 8, 14 and 6. In s8, 240 or 15 sets all
    // eight bits, and that reads as -1.
    RunCases({
        {"and ignores a u16 tag", kTypeS32, IntAnd, 12, tag::kU16, 10, kNoTag, 8},
        {"or", kTypeS32, IntOr, 12, kNoTag, 10, kNoTag, 14},
        {"xor", kTypeS32, IntXor, 12, kNoTag, 10, kNoTag, 6},
        {"or fills a signed byte", kTypeS8, IntOr, 240, kNoTag, 15, kNoTag, -1},
        {"and of 300 in u8 sees 44", kTypeU8, IntAnd, 300, kNoTag, 255, kNoTag, 44},
        {"xor of -1 in u16", kTypeU16, IntXor, -1, kNoTag, 1, kNoTag, 65534},
    });
}

// Shifts and rotation work in Y's type; the default type is s32 throughout.
TEST_F(IntegerOps, ShiftsAndRotationInYsType) {
    const ValueTag u8 = tag::kU8, s8 = tag::kS8, s16 = tag::kS16, u32 = tag::kU32, s32 = tag::kS32;
    // A negative count turns the direction round. Counts at or beyond the width empty the value in
    // a plain shift and leave copies of the top bit in an arithmetic one, even for unsigned types:
    // u8 128 asr 1 is 192. Rotation takes the count modulo the width, so 9 acts as 1 on a byte.
    // The count -2147483648 is an edge case because its negation does not fit 32 bits. The last
    // row shows the fallback: with u8 as default, 1 << 8 is 0, where s32 would give 256.
    RunCases({
        {"u8 1 << 0", kTypeS32, IntShiftLeft, 1, u8, 0, kNoTag, 1},
        {"u8 1 << 1", kTypeS32, IntShiftLeft, 1, u8, 1, kNoTag, 2},
        {"u8 1 << 7", kTypeS32, IntShiftLeft, 1, u8, 7, kNoTag, 128},
        {"u8 1 << 8", kTypeS32, IntShiftLeft, 1, u8, 8, kNoTag, 0},
        {"u8 1 << 9", kTypeS32, IntShiftLeft, 1, u8, 9, kNoTag, 0},
        {"u8 128 << -1 shifts right", kTypeS32, IntShiftLeft, 128, u8, -1, kNoTag, 64},
        {"u8 1 << 32", kTypeS32, IntShiftLeft, 1, u8, 32, kNoTag, 0},
        {"s32 1 << 31", kTypeS32, IntShiftLeft, 1, s32, 31, kNoTag, -2147483648.0},
        {"s32 1 << 32", kTypeS32, IntShiftLeft, 1, s32, 32, kNoTag, 0},
        {"s32 -1 << -2147483648", kTypeS32, IntShiftLeft, -1, s32, -2147483648.0, kNoTag, 0},
        {"u8 128 >> 0", kTypeS32, IntShiftRight, 128, u8, 0, kNoTag, 128},
        {"u8 128 >> 1", kTypeS32, IntShiftRight, 128, u8, 1, kNoTag, 64},
        {"u8 128 >> 7", kTypeS32, IntShiftRight, 128, u8, 7, kNoTag, 1},
        {"u8 128 >> 8", kTypeS32, IntShiftRight, 128, u8, 8, kNoTag, 0},
        {"u8 128 >> 9", kTypeS32, IntShiftRight, 128, u8, 9, kNoTag, 0},
        {"u8 1 >> -1 shifts left", kTypeS32, IntShiftRight, 1, u8, -1, kNoTag, 2},
        {"u8 1 >> -8 shifts out", kTypeS32, IntShiftRight, 1, u8, -8, kNoTag, 0},
        {"s8 -2 >> 1 fills zero", kTypeS32, IntShiftRight, -2, s8, 1, kNoTag, 127},
        {"s32 -1 >> 32", kTypeS32, IntShiftRight, -1, s32, 32, kNoTag, 0},
        {"s32 1 >> -2147483648", kTypeS32, IntShiftRight, 1, s32, -2147483648.0, kNoTag, 0},
        {"u8 128 asr 0", kTypeS32, IntShiftRightArith, 128, u8, 0, kNoTag, 128},
        {"u8 128 asr 1 copies the top bit", kTypeS32, IntShiftRightArith, 128, u8, 1, kNoTag, 192},
        {"u8 128 asr 7", kTypeS32, IntShiftRightArith, 128, u8, 7, kNoTag, 255},
        {"u8 128 asr 8", kTypeS32, IntShiftRightArith, 128, u8, 8, kNoTag, 255},
        {"u8 128 asr 9", kTypeS32, IntShiftRightArith, 128, u8, 9, kNoTag, 255},
        {"u8 64 asr 32", kTypeS32, IntShiftRightArith, 64, u8, 32, kNoTag, 0},
        {"u8 64 asr -1 shifts left", kTypeS32, IntShiftRightArith, 64, u8, -1, kNoTag, 128},
        {"s8 -2 asr 1", kTypeS32, IntShiftRightArith, -2, s8, 1, kNoTag, -1},
        {"s16 -32768 asr 15", kTypeS32, IntShiftRightArith, -32768, s16, 15, kNoTag, -1},
        {"s32 -1 asr 32", kTypeS32, IntShiftRightArith, -1, s32, 32, kNoTag, -1},
        {"u32 2^31 asr 31", kTypeS32, IntShiftRightArith, 2147483648.0, u32, 31, kNoTag, 4294967295.0},
        {"u8 1 rotr 0", kTypeS32, IntRotateRight, 1, u8, 0, kNoTag, 1},
        {"u8 1 rotr 1", kTypeS32, IntRotateRight, 1, u8, 1, kNoTag, 128},
        {"u8 1 rotr 7", kTypeS32, IntRotateRight, 1, u8, 7, kNoTag, 2},
        {"u8 1 rotr 8", kTypeS32, IntRotateRight, 1, u8, 8, kNoTag, 1},
        {"u8 1 rotr 9", kTypeS32, IntRotateRight, 1, u8, 9, kNoTag, 128},
        {"u8 1 rotr -1", kTypeS32, IntRotateRight, 1, u8, -1, kNoTag, 2},
        {"u8 1 rotr 32", kTypeS32, IntRotateRight, 1, u8, 32, kNoTag, 1},
        {"s8 1 rotr 1", kTypeS32, IntRotateRight, 1, s8, 1, kNoTag, -128},
        {"s32 1 rotr 1", kTypeS32, IntRotateRight, 1, s32, 1, kNoTag, -2147483648.0},
        {"s32 1 rotr -1", kTypeS32, IntRotateRight, 1, s32, -1, kNoTag, 2},
        {"s32 1 rotr 32", kTypeS32, IntRotateRight, 1, s32, 32, kNoTag, 1},
        {"untagged Y takes the default type", kTypeU8, IntShiftLeft, 1, kNoTag, 8, kNoTag, 0},
    });
}

struct UnaryCase {
    const char* name;
    int defaultType;
    double (*op)(double, ValueTag);
    double x;
    ValueTag xTag;
    double expected;
};

TEST_F(IntegerOps, NotAndNegateInXsType) {
    // The tag wins over the default type, and the rows pair different ones to prove it: not 0
    // tagged u8 is 255 although the default is s32. Negating -128 in s8 gives 128, which wraps
    // back to -128.
    const UnaryCase cases[] = {
        {"not 0 in u8", kTypeS32, IntNot, 0, tag::kU8, 255},
        {"not 0 in s8", kTypeS32, IntNot, 0, tag::kS8, -1},
        {"not 0 in u32", kTypeS32, IntNot, 0, tag::kU32, 4294967295.0},
        {"not 0 in s32", kTypeU8, IntNot, 0, tag::kS32, -1},
        {"not of an untagged value in the default type", kTypeU16, IntNot, 1, kNoTag, 65534},
        {"negate 1 in u16", kTypeS32, IntNegate, 1, tag::kU16, 65535},
        {"negate -128 in s8", kTypeS32, IntNegate, -128, tag::kS8, -128},
        {"negate the s32 minimum", kTypeU8, IntNegate, -2147483648.0, tag::kS32, -2147483648.0},
        {"negate 5 untagged", kTypeS16, IntNegate, 5, kNoTag, -5},
    };
    for (const UnaryCase& c : cases) {
        SetDefaultWordType(c.defaultType);
        EXPECT_EQ(c.op(c.x, c.xTag), c.expected) << c.name;
    }
}

struct KeyCase {
    const char* name;
    FunctionCode key;
    // True while X is still being typed; the row that sets it expects LASTx to stay as it was.
    bool entering;
    double x;
    ValueTag xTag;
    double expected;
    ValueTag expectedTag;
    // When true, LASTx must hold X as it was before the key, not the converted result.
    bool savesLastX;
};

// The default type is u16 throughout.
TEST_F(IntegerOps, IntegerFunctionKeys) {
    // 40000 in s16 is 40000 - 65536 = -25536. The integer rnd key ignores X's s8 tag: -3.9 is cut
    // to -3, which in u16 is 65533.
    const KeyCase cases[] = {
        {"u8 of 300", code::kU8, false, 300, kNoTag, 44, tag::kU8, true},
        {"s8 of 200", code::kS8, false, 200, kNoTag, -56, tag::kS8, true},
        {"s16 while typing keeps LASTx", code::kS16, true, 40000, kNoTag, -25536, tag::kS16, false},
        {"s32 of an s8 value", code::kS32, false, -1, tag::kS8, -1, tag::kS32, true},
        {"u32 of -1", code::kU32, false, -1, kNoTag, 4294967295.0, tag::kU32, true},
        {"integer rnd takes the default type", code::kIntRound, false, -3.9, tag::kS8, 65533, tag::kU16, true},
        {"not in X's type", code::kNot, false, 0, tag::kS32, -1, tag::kS32, true},
        {"not untagged in the default type", code::kNot, false, 0, kNoTag, 65535, tag::kU16, true},
    };
    for (const KeyCase& c : cases) {
        // The reset comes first so that it can't undo the settings below, and so that nothing
        // carries over from the previous key.
        ResetAllRecords();
        SetDefaultWordType(kTypeU16);
        SetX(c.x);
        // The tag has to follow SetX, because setting a new X drops the tag that was there.
        SetXTag(c.xTag);
        SetEntryFlag(entry_flag::kEntering, c.entering);
        // A marker that differs from the X of each row, so an unwanted save to LASTx shows up.
        g_calc.lastX = 12345;
        ASSERT_TRUE(ExecuteIntegerFunction(c.key)) << c.name;
        EXPECT_EQ(X(), c.expected) << c.name;
        EXPECT_EQ(XTag(), c.expectedTag) << c.name;
        EXPECT_EQ(g_calc.lastX, c.savesLastX ? c.x : 12345) << c.name;
    }
    // A false return means that the key is not handled here. The two-operand kIntAdd is refused as
    // well; the tests below press it through the dispatcher.
    EXPECT_FALSE(ExecuteIntegerFunction(code::kRnd));
    EXPECT_FALSE(ExecuteIntegerFunction(code::kIntAdd));
}

TEST_F(IntegerOps, IntegerSignKeyNegatesInXsType) {
    // The default differs from X's tag on purpose, so 65535 can only come from negating 1 in u16.
    SetDefaultWordType(kTypeS8);
    SetX(1);
    SetXTag(tag::kU16);
    g_calc.lastX = 12345;
    ASSERT_TRUE(Keys({code::kIntChangeSign}));
    EXPECT_EQ(X(), 65535);
    EXPECT_EQ(XTag(), tag::kU16);
    EXPECT_EQ(g_calc.lastX, 12345) << "integer +/- does not save LASTx";

    // A new X loses the u16 tag left by the first press, so this second press works in the default
    // type and tags the result with it.
    SetX(200);
    ASSERT_TRUE(Keys({code::kIntChangeSign}));
    EXPECT_EQ(X(), 56) << "200 is -56 in the default s8, negated";
    EXPECT_EQ(XTag(), tag::kS8);
    EXPECT_FALSE(Entering());
}

}  // namespace
}  // namespace tallix

namespace tallix {
namespace {

struct SequenceCase {
    const char* name;
    int defaultType;
    // The list only refers to its keys. Their arrays live as long as the local table they
    // initialize, so a case must not be kept beyond that table.
    std::initializer_list<FunctionCode> keys;
    double expected;
    ValueTag expectedTag;
};

class IntegerKeys : public testing::EngineTest {};

// Typed on the Programmer page, in Simple input.
TEST_F(IntegerKeys, IntegerKeysThroughTheDispatcher) {
    using namespace code;
    // A type key both converts X and ends the typing, so the integer sign key after it negates the
    // finished 1 to 255 in u8. In the middle of typing the same key only changes the sign, and the
    // next digit still joins the number: 12 becomes -12 and then -123. Plain + ignores the word
    // types and gives 300 without a tag. An integer division by zero keeps the type's tag on the
    // error.
    const SequenceCase cases[] = {
        {"integer +/- inside a typed number", kTypeS32, {kDigit1, kDigit2, kIntChangeSign, kDigit3}, -123, kNoTag},
        {"u8 200 + 100",
         kTypeU8,
         {kDigit2, kDigit0, kDigit0, kIntAdd, kDigit1, kDigit0, kDigit0, kEquals},
         44,
         tag::kU8},
        {"u8 5 - 7", kTypeU8, {kDigit5, kIntSubtract, kDigit7, kEquals}, 254, tag::kU8},
        {"u8 7 / 0 is an error of the type", kTypeU8, {kDigit7, kIntDivide, kDigit0, kEquals}, ErrorValue(), tag::kU8},
        {"s16 32767 + 1",
         kTypeS16,
         {kDigit3, kDigit2, kDigit7, kDigit6, kDigit7, kIntAdd, kDigit1, kEquals},
         -32768,
         tag::kS16},
        {"and takes the default type, not u16",
         kTypeS32,
         {kDigit1, kDigit2, code::kU16, kAnd, kDigit1, kDigit0, kEquals},
         8,
         tag::kS32},
        {"shift keeps Y's type", kTypeS32, {kDigit1, code::kU8, kShiftLeft, kDigit7, kEquals}, 128, tag::kU8},
        {"asr in s8", kTypeS32, {kDigit2, kIntChangeSign, code::kS8, kAsr, kDigit1, kEquals}, -1, tag::kS8},
        {"plain + of two u8 values does not wrap",
         kTypeS32,
         {kDigit2, kDigit0, kDigit0, code::kU8, kAdd, kDigit1, kDigit0, kDigit0, code::kU8, kEquals},
         300,
         kNoTag},
        {"u8 key on a typed number", kTypeS32, {kDigit3, kDigit0, kDigit0, code::kU8}, 44, tag::kU8},
        {"not of 0 in the default type", kTypeU16, {kDigit0, kNot}, 65535, tag::kU16},
        {"integer +/- of a finished number", kTypeU8, {kDigit1, code::kU8, kIntChangeSign}, 255, tag::kU8},
    };
    for (const SequenceCase& c : cases) {
        ResetAllRecords();
        SetKeyboardPage(kProgrammerPage);
        SetDefaultWordType(c.defaultType);
        // Stops at the first key that is refused, as the keys after it would act on a state the
        // row did not intend.
        for (FunctionCode key : c.keys) ASSERT_TRUE(ProcessKey(key)) << c.name << " key " << key;
        EXPECT_EQ(X(), c.expected) << c.name;
        EXPECT_EQ(XTag(), c.expectedTag) << c.name;
    }
}

TEST_F(IntegerKeys, IntegerMemoryAndRegisterArithmeticWrap) {
    SetDefaultWordType(kTypeU8);
    g_regs.memoryValue = 200;
    // X has to stay 100 through the first key, because the subtraction below uses it again.
    SetX(100);
    ASSERT_TRUE(Keys({code::kIntMemoryAdd}));
    EXPECT_EQ(g_regs.memoryValue, 44);
    // The memory started without a type being set here; the integer key gives it the default
    // type's tag.
    EXPECT_EQ(g_regs.memoryTag, tag::kU8);
    ASSERT_TRUE(Keys({code::kIntMemorySubtract}));
    EXPECT_EQ(g_regs.memoryValue, 200) << "44 - 100 wraps in u8";

    g_regs.reg[5] = 250;
    SetX(10);
    // Store, an operation and two digits apply the operation to register 05: 250 + 10 = 260, which
    // wraps to 4 in u8.
    ASSERT_TRUE(Keys({code::kStore, code::kIntAdd, code::kDigit0, code::kDigit5}));
    EXPECT_EQ(g_regs.reg[5], 4);
}

TEST_F(IntegerKeys, IntegerSignKeepsADecimalEntryOpen) {
    SetKeyboardPage(kProgrammerPage);
    ASSERT_TRUE(Keys({code::kDigit1, code::kDigit2, code::kIntChangeSign}));
    EXPECT_TRUE(Entering());
    // The sign goes into the typed text itself, which is why further digits can still follow.
    EXPECT_STREQ(g_calc.entryText.data(), "-12");
}

}  // namespace
}  // namespace tallix
