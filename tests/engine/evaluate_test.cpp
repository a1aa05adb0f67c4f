// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/evaluate.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;
namespace c = code;

// Feeds key sequences to the calculator and checks how the value stack and the operator stack in
// g_calc change. Start() resets the records and selects an input method by pressing its key;
// further keys go through ProcessKey() or Keys(), and X(), Y(), Level() and TopOp() read the
// outcome. Some tests skip the keys and write stack levels or the operator count directly before
// calling the engine. Index 0 of the stack arrays is X and index 1 is Y. Bare numbers in key lists
// are digit keys, so 2, 0, 0 types 200.
constexpr InputMethod kSimple = InputMethod::Simple;
constexpr InputMethod kPrecedence = InputMethod::Precedence;
constexpr InputMethod kRpn = InputMethod::Rpn;

FunctionCode MethodKey(InputMethod method) {
    switch (method) {
    case InputMethod::Simple: return c::kSimp;
    case InputMethod::Precedence: return c::kPrc;
    case InputMethod::Rpn: return c::kRpn;
    }
    // Reached just for a value outside the three enumerators; it gives the function a result on
    // that path too.
    return c::kSimp;
}

class Evaluate : public EngineTest {
protected:
    // The reset comes first because it would undo a method chosen before it. For the same reason,
    // stack levels have to be set after this call.
    static void Start(InputMethod method) {
        ResetAllRecords();
        ProcessKey(MethodKey(method));
    }
    // Writes values from X upwards and leaves higher levels, tags and indexes as they were. The
    // list must not be longer than stackValue, since the index is not checked.
    static void Levels(std::initializer_list<double> values) {
        size_t i = 0;
        for (double v : values) g_calc.stackValue[i++] = v;
    }
    static double Level(int i) { return g_calc.stackValue[static_cast<size_t>(i)]; }
};

struct SequenceCase {
    const char* name;
    InputMethod method;
    std::vector<FunctionCode> keys;
    double x;
};

// The same keys can differ by method: 2 + 3 × 4 gives (2 + 3) × 4 = 20 in Simple, but 2 + 12 = 14
// in Precedence. For 2 ^ 3 ^ 2 the results are 8 ^ 2 = 64 and 2 ^ 9 = 512.
TEST_F(Evaluate, SequencesInEachInputMethod) {
    // Two operators in a row are the subtle cases. In Simple, 2 + × 3 replaces the + and gives 6.
    // In Precedence the × binds tighter, so it is stacked with a copy of 2 as its left operand: 2
    // + 2 × 3 = 8. A second operator that binds no tighter replaces the first, so 1 - 2 × + 3
    // becomes (1 - 2) + 3 = 2.
    const SequenceCase cases[] = {
        {"Simple is left to right", kSimple, {2, c::kAdd, 3, c::kMultiply, 4, c::kEquals}, 20},
        {"Precedence binds × first", kPrecedence, {2, c::kAdd, 3, c::kMultiply, 4, c::kEquals}, 14},
        {"Precedence completes two levels",
         kPrecedence,
         {2, c::kAdd, 3, c::kMultiply, 4, c::kSubtract, 1, c::kEquals},
         13},
        {"Precedence × then +", kPrecedence, {2, c::kMultiply, 3, c::kAdd, 4, c::kEquals}, 10},
        {"Precedence minus is left-associative", kPrecedence, {9, c::kSubtract, 3, c::kSubtract, 2, c::kEquals}, 4},
        {"powers group to the right", kPrecedence, {2, c::kPower, 3, c::kPower, 2, c::kEquals}, 512},
        {"Simple powers go left to right", kSimple, {2, c::kPower, 3, c::kPower, 2, c::kEquals}, 64},
        {"a high operator waits for +", kPrecedence, {2, c::kAdd, 3, c::kPower, 2, c::kEquals}, 11},
        {"+ completes a power", kPrecedence, {2, c::kPower, 3, c::kAdd, 1, c::kEquals}, 9},
        {"Simple: the second operator replaces the first", kSimple, {2, c::kAdd, c::kMultiply, 3, c::kEquals}, 6},
        {"Precedence: × after + is stacked", kPrecedence, {2, c::kAdd, c::kMultiply, 3, c::kEquals}, 8},
        {"parentheses in Simple",
         kSimple,
         {2, c::kMultiply, c::kOpenParen, 3, c::kAdd, 4, c::kCloseParen, c::kEquals},
         14},
        {"parentheses in Precedence",
         kPrecedence,
         {2, c::kMultiply, c::kOpenParen, 3, c::kAdd, 4, c::kCloseParen, c::kEquals},
         14},
        {"= closes open parentheses", kPrecedence, {2, c::kMultiply, c::kOpenParen, 3, c::kAdd, 4, c::kEquals}, 14},
        {"Enter lets one operator act at once", kSimple, {2, c::kEnter, 3, c::kAdd}, 5},
        {"RPN Enter", kRpn, {2, c::kEnter, 3, c::kAdd}, 5},
        {"RPN chain", kRpn, {2, c::kEnter, 3, c::kMultiply, 4, c::kAdd}, 10},
        {"%T", kSimple, {2, 0, 0, c::kPercentTotal, 5, 0, c::kEquals}, 25},
        {"Δ%", kSimple, {5, 0, c::kDeltaPercent, 7, 5, c::kEquals}, 50},
        {"Δ% cleans the difference",
         kSimple,
         {1, c::kPoint, 1, c::kDeltaPercent, 1, c::kPoint, 2, c::kEquals},
         SubtractRounded(1.2, 1.1) / 1.1 * 100},
        {"mod keeps the sign of Y", kSimple, {7, c::kChangeSign, c::kMod, 3, c::kEquals}, -1},
        {"x√y", kSimple, {2, 7, c::kXRootY, 3, c::kEquals}, std::pow(27.0, 1.0 / 3.0)},
        {"subtraction cleans cancellation", kSimple, {2, c::kPoint, 3, c::kSubtract, 2, c::kEquals}, 0.3},
        // A replaced operator is taken back with the operand it lifted.
        {"Precedence: + replaces ×", kPrecedence, {2, c::kMultiply, c::kAdd, 3, c::kEquals}, 5},
        {"Precedence: ÷ replaces a stacked ×",
         kPrecedence,
         {1, c::kAdd, 2, c::kMultiply, c::kDivide, 4, c::kEquals},
         1.5},
        {"Precedence: replacing keeps left to right",
         kPrecedence,
         {1, c::kSubtract, 2, c::kMultiply, c::kAdd, 3, c::kEquals},
         2},
        {"Precedence: replacing inside parentheses",
         kPrecedence,
         {5, c::kSubtract, c::kOpenParen, 2, c::kMultiply, c::kAdd, 3, c::kCloseParen, c::kEquals},
         0},
        {"Precedence: × replaces a power", kPrecedence, {2, c::kPower, c::kMultiply, 3, c::kEquals}, 6},
    };
    for (const SequenceCase& sc : cases) {
        // Starting afresh keeps a pending operator or a leftover stack value of one case out of
        // the next.
        Start(sc.method);
        for (FunctionCode k : sc.keys) ProcessKey(k);
        EXPECT_DOUBLE_EQ(X(), sc.x) << sc.name;
        EXPECT_FALSE(std::isnan(X())) << sc.name;
    }
}

TEST_F(Evaluate, RepeatedEqualsRepeatsTheLastOperation) {
    for (InputMethod method : {kSimple, kPrecedence}) {
        Start(method);
        Keys({2, c::kAdd, 3, c::kEquals});
        EXPECT_EQ(X(), 5);
        // The operator and its right operand 3 outlive the first equals, so the results run 5, 8,
        // 11 although no operator is left on the stack.
        Keys({c::kEquals});
        EXPECT_EQ(X(), 8);
        Keys({c::kEquals});
        EXPECT_EQ(X(), 11);
        EXPECT_EQ(g_calc.lastOp, c::kAdd);
        EXPECT_EQ(g_calc.opCount, 0);
    }
    Start(kSimple);
    // Clearing X first lets the parenthesis be pushed, which makes two entries with the ×. The
    // first equals gives 6, and the second repeats × 3 to reach 18.
    Keys({c::kClearX, c::kOpenParen, 2, c::kMultiply, 3});
    ASSERT_EQ(g_calc.opCount, 2);
    Keys({c::kEquals, c::kEquals});
    EXPECT_EQ(X(), 18) << "a parenthesis marker is not the last operation";
}

TEST_F(Evaluate, OperatorStateAfterPushing) {
    Start(kSimple);
    // Pushing the operator copies 4 into Y and leaves lift disabled. The 5 then overwrites the
    // copy in X while Y keeps the left operand.
    Keys({4, c::kAdd});
    EXPECT_EQ(TopOp(), c::kAdd);
    EXPECT_TRUE(ModeFlag(mode_flag::kOperatorPending));
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled)) << "the next number replaces X";
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Y(), 4);
    Keys({5});
    EXPECT_FALSE(ModeFlag(mode_flag::kOperatorPending));
    Keys({c::kEquals});
    EXPECT_EQ(g_calc.lastX, 5) << "the right operand is LASTx";
}

TEST_F(Evaluate, RpnPushesNothingAndPercentTotalKeepsY) {
    Start(kRpn);
    // 50 is 25 percent of 200, and Y keeps the 200 so that it can serve as the base again.
    Keys({2, 0, 0, c::kEnter, 5, 0, c::kPercentTotal});
    EXPECT_EQ(X(), 25);
    EXPECT_EQ(Y(), 200);
    // The drop brings 200 back to X and typing 150 lifts it to Y. The change is (150 - 200) / 200,
    // or -25 percent, and the add then gives 200 - 25 = 175.
    Keys({c::kDrop, 1, 5, 0, c::kDeltaPercent});
    EXPECT_EQ(X(), -25);
    EXPECT_EQ(Y(), 200);
    Keys({c::kAdd});
    EXPECT_EQ(X(), 175) << "other operators drop";
    EXPECT_EQ(g_calc.opCount, 0);
}

TEST_F(Evaluate, StackMoves) {
    Start(kSimple);
    Levels({1, 2, 3, 4, 5});
    // Only levels 0 to 3 rotate: X goes to level 3, and the 5 in level 4 stays put. Rolling up
    // afterwards restores the order.
    Keys({c::kRollDown});
    EXPECT_EQ(Level(3), 1) << "R↓ uses the RPN depth of 4 in Simple";
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Level(4), 5);
    Keys({c::kRollUp});
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Level(3), 4);

    Levels({1, 2, 3});
    // A copy of Y is pushed onto X, so 1, 2, 3 becomes 2, 1, 2 from X upwards.
    Keys({c::kOver});
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 1);
    EXPECT_EQ(Level(2), 2);

    Levels({1, 2, 3, 4});
    // The third level moves to X and the two below it shift up by one; level 3 is not touched.
    Keys({c::kRot});
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 1);
    EXPECT_EQ(Level(2), 2);
    EXPECT_EQ(Level(3), 4);

    Levels({1, 2});
    Keys({c::kSwapXY});
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 1);
}

TEST_F(Evaluate, MovesCarryTagAndIndex) {
    Start(kRpn);
    SetX(3);
    SetXTag(tag::kCFj);
    g_calc.stackIndex[0] = 2;
    // Fill must copy value, tag and index together into levels 0 to 3. A tag that arrived without
    // its index would no longer describe the same item.
    Keys({c::kFill});
    EXPECT_EQ(g_calc.stackTag[3], tag::kCFj);
    EXPECT_EQ(g_calc.stackIndex[3], 2);
    EXPECT_EQ(g_calc.stackValue[4], 0) << "Fill stops at the RPN depth";
    // The 9 is dropped, so the tag and index now in X are those that Fill had put into Y.
    SetX(9);
    Keys({c::kDrop});
    EXPECT_EQ(XTag(), tag::kCFj);
    EXPECT_EQ(g_calc.stackIndex[0], 2);
    EXPECT_EQ(Level(3), 3) << "the top level is duplicated";
}

TEST_F(Evaluate, LastXLiftsByTheLiftRule) {
    Start(kRpn);
    // The sum 8 is lifted into Y when the right operand 3 comes back.
    Keys({5, c::kEnter, 3, c::kAdd, c::kLastX});
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 8);
}

TEST_F(Evaluate, OnlyBinaryOperatorsApply) {
    // X is 2 and Y is 3, so subtraction gives Y - X = 1. The refused codes before it must leave X
    // alone.
    Levels({2, 3});
    EXPECT_FALSE(ApplyOperator(c::kOpenParen));
    EXPECT_FALSE(ApplyOperator(c::kEnter));
    EXPECT_FALSE(ApplyOperator(c::kSin));
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(ApplyOperator(c::kSubtract));
    EXPECT_EQ(X(), 1);
}

struct TagCase {
    const char* name;
    FunctionCode op;
    double value;
    ValueTag tag;
};

TEST_F(Evaluate, ResultTags) {
    const TagCase cases[] = {
        {"a plain operator drops the word type", c::kAdd, 9, kPlainNumber},
        {"the integer twin takes the default type", c::kIntAdd, 9, tag::kS32},
        {"bitwise takes the default type", c::kOr, 7, tag::kS32},
        {"a shift keeps the type of Y", c::kShiftLeft, 48, tag::kU8},
        {"a power is plain", c::kPower, 216, kPlainNumber},
    };
    for (const TagCase& tc : cases) {
        ResetAllRecords();
        // With X = 3 and Y = 6 the results are 6 + 3 = 9, 6 | 3 = 7, 6 << 3 = 48 and 6 ^ 3 = 216,
        // the last being a power. LASTx must keep both the 3 and its word type, whatever tag the
        // result gets.
        Levels({3, 6});
        g_calc.stackTag[0] = tag::kU8;
        g_calc.stackTag[1] = tag::kU8;
        ASSERT_TRUE(ApplyOperator(tc.op)) << tc.name;
        EXPECT_EQ(X(), tc.value) << tc.name;
        EXPECT_EQ(XTag(), tc.tag) << tc.name;
        EXPECT_EQ(g_calc.lastX, 3) << tc.name;
        EXPECT_EQ(g_calc.lastXTag, tag::kU8) << tc.name;
    }
}

TEST_F(Evaluate, OperatorStackHoldsForty) {
    Start(kSimple);
    Keys({c::kClearX});  // a parenthesis is pushed where the next number replaces X
    for (int i = 0; i < kOpStackSize; ++i) ASSERT_TRUE(Keys({c::kOpenParen})) << i;
    // Kept to show later that the refused keys and the typed 5 did not lift the stack: Y must
    // still equal this copy.
    const CalcState full = g_calc;
    EXPECT_FALSE(Keys({c::kOpenParen})) << "a 41st parenthesis";
    EXPECT_EQ(g_calc.opCount, kOpStackSize);
    EXPECT_EQ(g_calc.parenDepth, kOpStackSize);
    EXPECT_FALSE(Keys({c::kEnter})) << "a 41st entry as Enter marker";
    EXPECT_EQ(g_calc.opCount, kOpStackSize);
    Keys({5});
    // Taken after the digit, so a difference in the operator stack can come only from the refused
    // add.
    const CalcState typed = g_calc;
    EXPECT_FALSE(Keys({c::kAdd})) << "a 41st entry as operator";
    EXPECT_EQ(g_calc.opCount, kOpStackSize);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), full.stackValue[1]);
    EXPECT_FALSE(ModeFlag(mode_flag::kOperatorPending));
    EXPECT_EQ(std::vector<int32_t>(g_calc.opStack.begin(), g_calc.opStack.end()),
              std::vector<int32_t>(typed.opStack.begin(), typed.opStack.end()));
}

TEST_F(Evaluate, FullStackTakesAnOperatorThatCompletesOne) {
    Start(kSimple);
    Keys({c::kClearX});
    // Stops one short of the capacity, so the + below takes the last place.
    for (int i = 0; i + 1 < kOpStackSize; ++i) Keys({c::kOpenParen});
    Keys({2, c::kAdd, 3});
    ASSERT_EQ(g_calc.opCount, kOpStackSize);
    EXPECT_TRUE(Keys({c::kMultiply})) << "2 + 3 completes first and makes room";
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(TopOp(), c::kMultiply);
    // Equals multiplies 5 by 4 and also closes the open parentheses, which brings the count to 0.
    Keys({4, c::kEquals});
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(g_calc.opCount, 0);
}

TEST_F(Evaluate, ADamagedCountNeverReadsPastTheStack) {
    // A count beyond the array is treated as a full stack: a push is refused, and a pop takes the
    // last real entry and sets the count just below the capacity. At zero, both PopOp() and
    // TopOp() answer kNoFunction.
    g_calc.opCount = 500;
    EXPECT_FALSE(OpStackHasRoom());
    EXPECT_FALSE(PushOp(c::kAdd));
    EXPECT_EQ(PopOp(), g_calc.opStack[kOpStackSize - 1]);
    EXPECT_EQ(g_calc.opCount, kOpStackSize - 1);
    g_calc.opCount = 0;
    EXPECT_EQ(PopOp(), kNoFunction);
    EXPECT_EQ(TopOp(), kNoFunction);
}

}  // namespace
}  // namespace tallix
