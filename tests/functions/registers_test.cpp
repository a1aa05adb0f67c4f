// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "functions/dates.h"
#include "functions/registers.h"
#include "functions/unit_tags.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Drives the register and memory keys of the calculator through the engine fixture and checks the
// global records they change. A test seeds g_regs, g_calc or g_config directly, places X, then
// presses a prefix such as STO, RCL or x<>. The prefix stays pending in g_calc until digits or a
// key that names a register complete it, or another key cancels it. The checks then read the
// register, the value and tag of X, the current register and side effects such as the amortization
// balance. The records are shared, so tables whose cases could disturb one another reset them
// before each case.
class Registers : public EngineTest {
protected:
    // Hands out a reference, so a test can seed a register as well as read it. A negative n turns
    // into a huge index in the cast, so n must be a valid register number.
    static double& Reg(int n) { return g_regs.reg[static_cast<size_t>(n)]; }
    static uint16_t& RegTag(int n) { return g_regs.regTag[static_cast<size_t>(n)]; }
    // kNoFunction is the idle value of pendingPrefix, so anything else means that a prefix is
    // still waiting for its register.
    static bool Pending() { return g_calc.pendingPrefix != kNoFunction; }
    // With the option on, STO waits for two digits (kStoreTwo); with it off, for one (kStoreOne).
    static void HundredRegistersOn(bool on) { SetBit(g_config.config2, config2_field::kHundredRegisters, on); }
    // Writes the value and its tag together and presses no key, so a unit left in X by an earlier
    // step cannot slip into the next check.
    static void PlaceX(double value, ValueTag t = kPlainNumber) {
        SetX(value);
        SetXTag(t);
    }
};

// ---- register numbers -------------------------------------------------------

struct AddressCase {
    const char* name;
    bool hundredRegisters;
    std::vector<FunctionCode> keys;  // after the prefix
    int reg;
};

// With two digits the number is tens times ten plus units, so 4 7 is 47. The point stands for a
// missing part: after a tens digit it ends the number early, so 4 and the point is 4, and in first
// place it counts as a tens digit of 1, so the point and 3 is 13. In the one-digit form the point
// is the only way past 9: the point and 7 is 17.
TEST_F(Registers, PrefixFormsAddressTheirRegisters) {
    const AddressCase cases[] = {
        {"two digits", true, {code::kDigit4, code::kDigit7}, 47},
        {"a tens digit then the point", true, {code::kDigit4, code::kPoint}, 4},
        {"the point then a digit", true, {code::kPoint, code::kDigit3}, 13},
        {"two zeros", true, {code::kDigit0, code::kDigit0}, 0},
        {"the highest", true, {code::kDigit9, code::kDigit9}, 99},
        {"one digit", false, {code::kDigit7}, 7},
        {"the point reaches the teens", false, {code::kPoint, code::kDigit7}, 17},
        {"the comma as the point", false, {code::kComma, code::kDigit3}, 13},
    };
    for (const AddressCase& c : cases) {
        ResetAllRecords();
        // The option is set after the reset, so it holds whatever the reset does to the
        // configuration.
        HundredRegistersOn(c.hundredRegisters);
        PlaceX(42.5);
        // The prefix goes in alone, because its pending form can only be seen before the digits
        // complete it.
        ASSERT_TRUE(Keys({code::kStore})) << c.name;
        EXPECT_EQ(g_calc.pendingPrefix, c.hundredRegisters ? code::kStoreTwo : code::kStoreOne) << c.name;
        for (FunctionCode k : c.keys) ASSERT_TRUE(Keys({k})) << c.name;
        EXPECT_FALSE(Pending()) << c.name;
        EXPECT_EQ(Reg(c.reg), 42.5) << c.name;
        EXPECT_EQ(g_regs.cfLast, c.reg) << c.name << ": the register addressed is the current one";
        EXPECT_TRUE(g_regDirty) << c.name;
    }
}

// The 4 is only held in pendingRegDigit. Storing at the first digit would overwrite register 4 on
// the way to a register such as 47. The two-digit form is pressed here directly by its own code,
// without going through kStore.
TEST_F(Registers, TwoDigitFormWaitsForTheSecondDigit) {
    PlaceX(1);
    ASSERT_TRUE(Keys({code::kStoreTwo, code::kDigit4}));
    EXPECT_TRUE(Pending());
    EXPECT_EQ(g_calc.pendingRegDigit, 4);
    EXPECT_EQ(Reg(4), 0);
}

// The option changes between the prefix and the digits, yet 2 5 still reaches register 25. Were
// the form looked up again at each digit, the 2 would complete the store in register 2 and the 5
// would be typed as a new number.
TEST_F(Registers, ThePendingFormIsFixedWhenThePrefixIsPressed) {
    PlaceX(3);
    ASSERT_TRUE(Keys({code::kStore}));
    HundredRegistersOn(false);
    ASSERT_TRUE(Keys({code::kDigit2, code::kDigit5}));
    EXPECT_EQ(Reg(25), 3);
}

// An exchange moves value and tag as a pair in both directions: 5 m in X and 8 ft in register 12
// change places. The recall then brings the 5 back with its meters, which shows that the register
// took the tag along with the value.
TEST_F(Registers, RecallAndExchange) {
    Reg(12) = 8;
    RegTag(12) = unit_tag::kFeet;
    PlaceX(5, unit_tag::kMeters);
    ASSERT_TRUE(Keys({code::kExchange, code::kDigit1, code::kDigit2}));
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(XTag(), unit_tag::kFeet);
    EXPECT_EQ(Reg(12), 5);
    EXPECT_EQ(RegTag(12), unit_tag::kMeters);
    ASSERT_TRUE(Keys({code::kRecall, code::kDigit1, code::kDigit2}));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(XTag(), unit_tag::kMeters);
}

// The feet of X are lost in this exchange: the register takes the bare 9, and X gets 4 as a plain
// number. The tag is read back through RegisterTag, which answers kPlainNumber for such a
// register.
TEST_F(Registers, RegistersFromOneHundredCarryNoTag) {
    Reg(reg::kSumX) = 4;
    PlaceX(9, unit_tag::kFeet);
    SwapRegister(reg::kSumX);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(XTag(), kPlainNumber);
    EXPECT_EQ(Reg(reg::kSumX), 9);
    EXPECT_EQ(RegisterTag(reg::kSumX), kPlainNumber);
}

// Valid numbers run from 0 to kRegisterCount - 1, and the calls use the neighbor on each side, -1
// and kRegisterCount. Comparing the whole record with its copy also catches a change to the
// current register, the flow counts or the memory, not only to a register value.
TEST_F(Registers, NumbersOutsideTheFileChangeNothing) {
    PlaceX(9);
    const RegisterFile before = g_regs;
    StoreRegister(1, kPlainNumber, kNoFunction, kRegisterCount);
    StoreRegister(1, kPlainNumber, kNoFunction, -1);
    SwapRegister(kRegisterCount);
    RecallRegister(kNoFunction, -1);
    EXPECT_EQ(std::memcmp(&before, &g_regs, sizeof g_regs), 0);
    EXPECT_EQ(X(), 9);
}

// ---- register arithmetic ------------------------------------------------------

TEST_F(Registers, ArithmeticAfterThePrefix) {
    // The register is the left operand of STO arithmetic and X that of RCL arithmetic. STO + makes
    // 10 + 4 = 14, STO ÷ then makes 14 / 4 = 3.5, and RCL × makes 4 * 3 = 12 in X. The side that
    // does not receive the result keeps its value, so the same 4 serves all three steps.
    Reg(5) = 10;
    PlaceX(4);
    ASSERT_TRUE(Keys({code::kStore, code::kAdd, code::kDigit0, code::kDigit5}));
    EXPECT_EQ(Reg(5), 14);
    EXPECT_EQ(X(), 4);
    ASSERT_TRUE(Keys({code::kStore, code::kDivide, code::kDigit0, code::kDigit5}));
    EXPECT_EQ(Reg(5), 3.5);
    Reg(12) = 3;
    ASSERT_TRUE(Keys({code::kRecall, code::kMultiply, code::kDigit1, code::kDigit2}));
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(Reg(12), 3);
}

// STO - is the one that cleans the difference: the register keeps 0.2, while
// RCL - shows X - R as the hardware computes it.
TEST_F(Registers, StoreMinusRoundsAndRecallMinusDoesNot) {
    // In doubles 0.3 - 0.1 is 0.19999999999999998, one step below the double nearest to 0.2, so
    // exact comparison tells the cleaned result from the raw one.
    Reg(5) = 0.3;
    PlaceX(0.1);
    ASSERT_TRUE(Keys({code::kStore, code::kSubtract, code::kDigit0, code::kDigit5}));
    EXPECT_EQ(Reg(5), 0.2);
    Reg(5) = 0.1;
    PlaceX(0.3);
    ASSERT_TRUE(Keys({code::kRecall, code::kSubtract, code::kDigit0, code::kDigit5}));
    // The expected value comes from the same raw subtraction. The check after it makes sure that
    // this value really differs from 0.2, as otherwise both roundings would pass.
    EXPECT_EQ(X(), 0.3 - 0.1);
    EXPECT_NE(X(), 0.2);
}

// The tag kCFj marks a register as a cash flow. A plain 250 stored over the flow changes the
// amount only, so the register stays a flow and a later recall can still show the label and the
// number 3.
TEST_F(Registers, CashFlowKeepsItsLabelUnderAPlainValue) {
    Reg(3) = 100;
    RegTag(3) = tag::kCFj;
    PlaceX(250);
    ASSERT_TRUE(Keys({code::kStore, code::kDigit0, code::kDigit3}));
    EXPECT_EQ(Reg(3), 250);
    EXPECT_EQ(RegTag(3), tag::kCFj);
    ASSERT_TRUE(Keys({code::kRecall, code::kDigit0, code::kDigit3}));
    EXPECT_EQ(XTag(), tag::kCFj);
    EXPECT_EQ(g_calc.stackIndex[0], 3) << "a recalled cash flow shows its number";
    PlaceX(7);
    ASSERT_TRUE(Keys({code::kExchange, code::kDigit0, code::kDigit3}));
    EXPECT_EQ(XTag(), tag::kCFj);
    EXPECT_EQ(g_calc.stackIndex[0], 3) << "so does one exchanged into X";
    // The label only withstands plain values: 2 ft brings a tag of its own, and that one wins.
    PlaceX(2, unit_tag::kFeet);
    ASSERT_TRUE(Keys({code::kStore, code::kDigit0, code::kDigit3}));
    EXPECT_EQ(RegTag(3), unit_tag::kFeet) << "a tagged value does replace the label";
}

// ---- cancelling ---------------------------------------------------------------

TEST_F(Registers, AnotherKeyCancelsThePrefixAndRuns) {
    // The sine of 30 is 0.5 only in degrees, so the check also relies on degrees being the angle
    // mode at the start.
    PlaceX(30);
    ASSERT_TRUE(Keys({code::kStore, code::kSin}));
    EXPECT_FALSE(Pending());
    EXPECT_DOUBLE_EQ(X(), 0.5);
    // Each user register must still be 0, since a store that was completed by mistake could have
    // put the 30 in any of them.
    for (int n = 0; n < kUserRegisters; ++n) ASSERT_EQ(Reg(n), 0) << n;
}

// One backspace drops the prefix and its tens digit together, and does not edit the 7 in X. The
// digit has to go back to kNoTensDigit, or the next prefix would take its first digit for the
// units.
TEST_F(Registers, BackspaceOnlyCancels) {
    PlaceX(7);
    ASSERT_TRUE(Keys({code::kStore, code::kDigit4, code::kBackspace}));
    EXPECT_FALSE(Pending());
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(g_calc.pendingRegDigit, kNoTensDigit);
}

// A shift only selects the meaning of the key after it, so unlike sin it must not cancel the
// prefix. The tens digit has to survive as well: 4, a shift and 2 still address register 42.
TEST_F(Registers, ShiftKeysKeepThePrefixWaiting) {
    for (FunctionCode shift : {code::kShift, code::kLeftShift, code::kRightShift}) {
        ResetAllRecords();
        PlaceX(7);
        ASSERT_TRUE(Keys({code::kStore, code::kDigit4, shift})) << shift;
        EXPECT_EQ(g_calc.pendingPrefix, code::kStoreTwo) << shift;
        EXPECT_EQ(g_calc.pendingRegDigit, 4) << shift;
        ASSERT_TRUE(Keys({code::kDigit2})) << shift;
        EXPECT_EQ(Reg(42), 7) << shift;
    }
}

// RCL after STO is taken as a new prefix, and the digits then belong to it. X becoming 6 shows the
// recall; had STO stayed in force, register 8 would have taken X instead.
TEST_F(Registers, APrefixAfterAPrefixReplacesIt) {
    Reg(8) = 6;
    ASSERT_TRUE(Keys({code::kStore, code::kRecall}));
    EXPECT_EQ(g_calc.pendingPrefix, code::kRecallTwo);
    ASSERT_TRUE(Keys({code::kDigit0, code::kDigit8}));
    EXPECT_EQ(X(), 6);
}

// ---- cash flows after a prefix ------------------------------------------------

TEST_F(Registers, CashFlowKeyAddressesTheNextFlow) {
    PlaceX(500);
    ASSERT_TRUE(Keys({code::kStore, code::kCFj}));
    EXPECT_EQ(g_regs.cfLast, 0);
    EXPECT_EQ(Reg(0), 500);
    EXPECT_EQ(RegTag(0), tag::kCFj);
    EXPECT_EQ(XTag(), tag::kCFj);
    EXPECT_EQ(g_calc.stackIndex[0], 0);
    PlaceX(-20);
    ASSERT_TRUE(Keys({code::kStore, code::kCFj}));
    EXPECT_EQ(g_regs.cfCount[1], 1) << "a stored flow counts once";
    // The count is set before the flow exists. A store gives a count of 1 only where there is none
    // yet, so the 6 must remain.
    g_regs.cfCount[2] = 6;
    ASSERT_TRUE(Keys({code::kStore, code::kCFj}));
    EXPECT_EQ(g_regs.cfCount[2], 6) << "an existing count stays";

    // Addressing any register by number moves cfLast, so RCL 07 shifts where the cash flow key
    // goes next: from 7 to 8, not from flow 2 to flow 3.
    Reg(8) = 40;
    ASSERT_TRUE(Keys({code::kRecall, code::kDigit0, code::kDigit7, code::kRecall, code::kCFj}));
    EXPECT_EQ(g_regs.cfLast, 8) << "RCL 07 made register 7 the current one";
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(XTag(), tag::kCFj);
    EXPECT_EQ(g_calc.stackIndex[0], 8);
}

// Flows use registers 0 to 99, so the one after 99 has no place. The key reports failure, the
// prefix is dropped, and cfLast must stay at 99 rather than point past the flows.
TEST_F(Registers, CashFlowKeyRefusedWhenAllHundredFlowsExist) {
    g_regs.cfLast = 99;
    PlaceX(5);
    ASSERT_TRUE(Keys({code::kStore}));
    EXPECT_FALSE(Keys({code::kCFj}));
    EXPECT_FALSE(Pending());
    EXPECT_EQ(g_regs.cfLast, 99);
    EXPECT_EQ(X(), 5);
}

// The count belongs to the current flow, here 2, and is cut to a whole number, so 4.9 is stored as
// 4. X takes the label kNj with the number of the flow.
TEST_F(Registers, FlowCountAfterAPrefixNeedsAFlowAfterTheFirst) {
    g_regs.cfLast = 2;
    PlaceX(4.9);
    ASSERT_TRUE(Keys({code::kStore, code::kNj}));
    EXPECT_EQ(g_regs.cfCount[2], 4);
    EXPECT_EQ(XTag(), tag::kNj);
    EXPECT_EQ(g_calc.stackIndex[0], 2);

    // With only CF0 the register stage lets Nj go, and Nj on its own stores
    // X as the count of CF0.
    ResetAllRecords();
    // A fresh state has no flow yet, as the first STO CFj there reaches flow 0, so having only CF0
    // must be set up by hand.
    g_regs.cfLast = 0;
    PlaceX(3);
    ASSERT_TRUE(Keys({code::kRecall, code::kNj}));
    EXPECT_FALSE(Pending());
    EXPECT_EQ(g_regs.cfCount[0], 3);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(XTag(), tag::kNj);
}

// Casting a double outside the range of int32_t is undefined in C++, so the limits have to be
// applied before the cast. Values in range are cut toward zero: -2.7 gives -2. The case that
// expects 0 for NaN follows the one that leaves the lowest count, so its 0 can only come from a
// new write. Unlike STO CFj, STO Nj replaces a count that is already there.
TEST_F(Registers, FlowCountsBeyondTheFieldAreHeldAtItsLimit) {
    const struct {
        double x;
        int32_t count;
    } cases[] = {{1e12, 2147483647}, {-1e12, -2147483647 - 1}, {std::nan(""), 0}, {-2.7, -2}};
    for (const auto& c : cases) {
        g_regs.cfLast = 1;
        PlaceX(c.x);
        ASSERT_TRUE(Keys({code::kStore, code::kNj})) << c.x;
        EXPECT_EQ(g_regs.cfCount[1], c.count) << c.x;
    }
}

// ---- named registers ----------------------------------------------------------

struct NamedCase {
    FunctionCode key;
    int reg;
    ValueTag tag;
};

TEST_F(Registers, KeysThatNameARegister) {
    const NamedCase cases[] = {
        {code::kN, reg::kN, tag::kMonths},  // P/YR is 12
        {code::kIYR, reg::kIYR, tag::kIYR},
        {code::kNomPercent, reg::kIYR, tag::kNomPercent},
        {code::kPV, reg::kPV, tag::kPV},
        {code::kPMT, reg::kPMT, tag::kPMT},
        {code::kFV, reg::kFV, tag::kFV},
        {code::kPYR, reg::kPYR, tag::kPYR},
        {code::kEffPercent, reg::kEffPercent, tag::kEffPercent},
        {code::kCost, reg::kCost, tag::kCost},
        {code::kPrice, reg::kPrice, tag::kPrice},
        {code::kMar, reg::kMarginOrMarkup, tag::kMargin},
        {code::kMu, reg::kMarginOrMarkup, tag::kMarkup},
        {code::kFps, reg::kFps, tag::kFps},
        {code::kDpy, reg::kDpy, tag::kDpy},
        {code::kDpm, reg::kDpm, tag::kDpm},
        {code::kDpw, reg::kDpw, tag::kDpw},
        {code::kHpd, reg::kHpd, tag::kHpd},
        {code::kDate, reg::kDate, tag::kDate},
        {code::kTime, reg::kTime, tag::kTime},
        {code::kNow, reg::kNow, tag::kDateTime},
    };
    for (const NamedCase& c : cases) {
        ResetAllRecords();
        // A date or time already in its register's form is stored as it is.
        const ValueTag given = (c.tag == tag::kDate || c.tag == tag::kTime) ? c.tag : kPlainNumber;
        Reg(c.reg) = 12;  // P/YR keeps its usual value so N reads in months
        PlaceX(3, given);
        ASSERT_TRUE(Keys({code::kRecall, c.key})) << c.key;
        EXPECT_FALSE(Pending()) << c.key;
        EXPECT_EQ(X(), 12) << c.key;
        EXPECT_EQ(XTag(), c.tag) << c.key;

        // A 7 differs from the 12 just recalled, so the store is visible. For the plain rows,
        // placing X again also removes the tag the recall gave it, so the tag checked below comes
        // from the store.
        PlaceX(7, given);
        ASSERT_TRUE(Keys({code::kStore, c.key})) << c.key;
        EXPECT_EQ(Reg(c.reg), 7) << c.key;
        EXPECT_EQ(XTag(), c.tag) << c.key;
    }
}

// The tag of N is chosen from P/YR at the time of the recall: 1 gives years, 12 gives months, and
// another value such as 4 gives the plain label kN.
TEST_F(Registers, PeriodsReadAsYearsWhenPaymentsAreYearly) {
    Reg(reg::kPYR) = 1;
    ASSERT_TRUE(Keys({code::kRecall, code::kN}));
    EXPECT_EQ(XTag(), tag::kYears);
    Reg(reg::kPYR) = 4;
    ASSERT_TRUE(Keys({code::kRecall, code::kN}));
    EXPECT_EQ(XTag(), tag::kN);
}

// The running amortization balance is cleared when PV or I/YR is written, and an exchange counts
// as a write. Storing FV leaves it, and so does a recall. The balance is set to 900 again before
// the later steps, since the first store has already cleared it.
TEST_F(Registers, NamedRegisterExtras) {
    g_calc.amortBalance = 900;
    PlaceX(1000);
    ASSERT_TRUE(Keys({code::kStore, code::kPV}));
    EXPECT_EQ(g_calc.amortBalance, 0) << "a changed loan restarts the amortization";
    g_calc.amortBalance = 900;
    ASSERT_TRUE(Keys({code::kStore, code::kFV}));
    EXPECT_EQ(g_calc.amortBalance, 900);
    ASSERT_TRUE(Keys({code::kRecall, code::kPMT}));
    EXPECT_EQ(g_calc.amortBalance, 900) << "a recall changes no loan";
    ASSERT_TRUE(Keys({code::kExchange, code::kIYR}));
    EXPECT_EQ(g_calc.amortBalance, 0);

    // Margin and markup share one register, and the flag tells which of the two is meant. Naming
    // either key sets it, even in a recall, so RCL MAR ends the markup mode that STO MU began.
    ASSERT_TRUE(Keys({code::kStore, code::kMu}));
    EXPECT_TRUE(EntryFlag(entry_flag::kMarkupMode));
    ASSERT_TRUE(Keys({code::kRecall, code::kMar}));
    EXPECT_FALSE(EntryFlag(entry_flag::kMarkupMode));
}

// A plain STO PV would give X the label of PV. With an operator only the register changes, 100 +
// 20 = 120, and X keeps its feet.
TEST_F(Registers, ArithmeticOnANamedRegisterKeepsXAsItWas) {
    Reg(reg::kPV) = 100;
    PlaceX(20, unit_tag::kFeet);
    ASSERT_TRUE(Keys({code::kStore, code::kAdd, code::kPV}));
    EXPECT_EQ(Reg(reg::kPV), 120);
    EXPECT_EQ(XTag(), unit_tag::kFeet);
}

// A plain STO or x<> brings X into the form of a date register first; a
// recall or register arithmetic takes X as it is.
TEST_F(Registers, DateRegistersConvertWhatIsStored) {
    const struct {
        const char* name;
        FunctionCode prefix;
        std::vector<FunctionCode> keys;
        double x;
        ValueTag xTag;
        int reg;
        double stored;
        // True where X was brought into the register's form first; LASTx must then hold X as it
        // was before that.
        bool converted;
    } cases[] = {
        {"typed date",
         code::kStore,
         {code::kDate},
         2005.0314,
         kPlainNumber,
         reg::kDate,
         EnteredDateToSerial(2005.0314),
         true},
        {"exchanged typed date",
         code::kExchange,
         {code::kDate},
         99.1231,
         kPlainNumber,
         reg::kDate,
         EnteredDateToSerial(99.1231),
         true},
        {"date of a date and time", code::kStore, {code::kDate}, 3e9, tag::kDateTime, reg::kDate, DatePart(3e9), true},
        {"typed time",
         code::kStore,
         {code::kTime},
         13.453,
         kPlainNumber,
         reg::kTime,
         EnteredTimeToSeconds(13.453),
         true},
        {"time of a date and time", code::kStore, {code::kTime}, 3e9, tag::kDateTime, reg::kTime, TimePart(3e9), true},
        {"a date as it is", code::kStore, {code::kDate}, 3.2e9, tag::kDate, reg::kDate, 3.2e9, false},
        {"a time as it is", code::kExchange, {code::kTime}, 3600, tag::kTime, reg::kTime, 3600, false},
        {"now of a plain number", code::kStore, {code::kNow}, 5, kPlainNumber, reg::kNow, 5, false},
        {"date register arithmetic",
         code::kStore,
         {code::kAdd, code::kDate},
         2005.0314,
         kPlainNumber,
         reg::kDate,
         2005.0314,
         false},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        PlaceX(c.x, c.xTag);
        // No case has -1 in X, so LASTx still at -1 proves that nothing was saved.
        g_calc.lastX = -1;
        ASSERT_TRUE(Keys({c.prefix})) << c.name;
        for (FunctionCode k : c.keys) ASSERT_TRUE(Keys({k})) << c.name;
        // In the arithmetic case the date register starts at 0, so 0 + 2005.0314 leaves the number
        // just as it was typed.
        EXPECT_EQ(Reg(c.reg), c.stored) << c.name;
        EXPECT_EQ(g_calc.lastX, c.converted ? c.x : -1) << c.name;
    }
    // RCL is no conversion either: the typed 2005.0314 plays no part, and the register arrives in
    // X as it stands.
    Reg(reg::kDate) = 3e9;
    PlaceX(2005.0314);
    ASSERT_TRUE(Keys({code::kRecall, code::kDate}));
    EXPECT_EQ(X(), 3e9);
    EXPECT_EQ(XTag(), tag::kDate);
}

// ---- keys that work with one operation only ---------------------------------------

TEST_F(Registers, StoreAmortizationRange) {
    // Y holds the start and X the end of the range. Both are cut to whole numbers, 12.8 to 12, and
    // both stack levels get labels. A new range restarts the amortization, so the balance of 5 is
    // cleared.
    SetY(1);
    PlaceX(12.8);
    g_calc.amortBalance = 5;
    ASSERT_TRUE(Keys({code::kStore, code::kAmrt}));
    EXPECT_EQ(g_calc.amortStart, 1);
    EXPECT_EQ(g_calc.amortEnd, 12);
    EXPECT_EQ(YTag(), tag::kStart);
    EXPECT_EQ(XTag(), tag::kEnd);
    EXPECT_EQ(g_calc.amortBalance, 0);

    // Values no range can hold are brought into it: NaN becomes 0, and 1e9 is held at 32767, the
    // largest signed 16-bit number.
    SetY(std::nan(""));
    PlaceX(1e9);
    ASSERT_TRUE(Keys({code::kStore, code::kAmrt}));
    EXPECT_EQ(g_calc.amortStart, 0);
    EXPECT_EQ(g_calc.amortEnd, 32767);
}

// X is cut to an integer first and then taken modulo 2^32. So -1.5 becomes -1 and wraps to
// 4294967295, and 4294967301 leaves 5. The double 1e300 is a multiple of 2^32 and leaves 0.
// Infinities and NaN have no remainder and give 0 as well. A direct cast of such values to
// uint32_t would be undefined.
TEST_F(Registers, StoreRanMakesASeedOfAnyValue) {
    const struct {
        const char* name;
        double x;
        uint32_t seed;
    } cases[] = {
        {"the integer part", 12.9, 12},
        {"the largest seed", 4294967295.0, 4294967295u},
        {"minus one wraps", -1.0, 4294967295u},
        {"a negative fraction truncates first", -1.5, 4294967295u},
        {"2^32 + 5 wraps", 4294967301.0, 5},
        {"far below zero", -4294967297.0, 4294967295u},
        {"huge", 1e300, 0},
        {"negative zero", -0.0, 0},
        {"infinity", std::numeric_limits<double>::infinity(), 0},
        {"minus infinity", -std::numeric_limits<double>::infinity(), 0},
        {"not a number", std::nan(""), 0},
    };
    for (const auto& c : cases) {
        // No case expects 77, so a seed of 0 is a stored one and not a leftover.
        g_calc.randomSeed = 77;
        PlaceX(c.x);
        ASSERT_TRUE(Keys({code::kStore, code::kRan})) << c.name;
        EXPECT_EQ(g_calc.randomSeed, c.seed) << c.name;
        EXPECT_FALSE(Pending()) << c.name;
    }
}

TEST_F(Registers, OneOperationKeysWithTheOtherPrefixRunOnTheirOwn) {
    // x<> ran is no register: the prefix goes and ran draws a number.
    g_calc.randomSeed = 77;
    PlaceX(5);
    ASSERT_TRUE(Keys({code::kExchange, code::kRan}));
    EXPECT_FALSE(Pending());
    // The seed moves with each draw, so leaving 77 shows that ran did run. X may be 0 or 1
    // themselves, hence the closed range below.
    EXPECT_NE(g_calc.randomSeed, 77u);
    EXPECT_GE(X(), 0.0);
    EXPECT_LE(X(), 1.0);
}

// ---- memory -------------------------------------------------------------------

TEST_F(Registers, MemoryKeys) {
    // The memory holds a value with its own tag, and the store takes both from X.
    PlaceX(2.5, unit_tag::kFeet);
    ASSERT_TRUE(Keys({code::kStoreMemory}));
    EXPECT_EQ(g_regs.memoryValue, 2.5);
    EXPECT_EQ(g_regs.memoryTag, unit_tag::kFeet);
    PlaceX(0.1);
    g_regs.memoryValue = 0.3;
    g_regs.memoryTag = kPlainNumber;
    ASSERT_TRUE(Keys({code::kMemorySubtract}));
    EXPECT_EQ(g_regs.memoryValue, 0.2) << "M- cleans the difference";
    ASSERT_TRUE(Keys({code::kMemoryAdd}));
    // In doubles 0.2 + 0.1 is 0.30000000000000004, so this check leaves room for rounding, unlike
    // the exact one for M- above.
    EXPECT_DOUBLE_EQ(g_regs.memoryValue, 0.3);
    // The earlier memory keys may have set the flag, so it is lowered first to show that clearing
    // alone raises it.
    g_regDirty = false;
    ASSERT_TRUE(Keys({code::kClearMemory}));
    EXPECT_EQ(g_regs.memoryValue, 0);
    EXPECT_EQ(g_regs.memoryTag, kPlainNumber);
    EXPECT_TRUE(g_regDirty);
}

// Right after an operator the lift is off, so in infix input RM replaces the
// number being typed; in RPN the typed number is kept in Y.
TEST_F(Registers, RecallMemoryAfterTypingANumber) {
    const struct {
        FunctionCode method;
        double x;
        double y;
    } cases[] = {{code::kRpn, 9, 12}, {code::kSimp, 9, 2}, {code::kPrc, 9, 2}};
    for (const auto& c : cases) {
        ResetAllRecords();
        g_regs.memoryValue = 9;
        g_regs.memoryTag = unit_tag::kFeet;
        // The infix cases type 2 + 12, so the 2 is in Y and RM writes over the 12. The RPN case
        // types 12 alone, which RM has to push up to Y.
        if (c.method == code::kRpn) {
            ASSERT_TRUE(Keys({c.method, code::kDigit1, code::kDigit2, code::kRecallMemory})) << c.method;
        } else {
            ASSERT_TRUE(Keys({c.method, code::kDigit2, code::kAdd, code::kDigit1, code::kDigit2, code::kRecallMemory}))
                << c.method;
        }
        EXPECT_EQ(X(), c.x) << c.method;
        EXPECT_EQ(XTag(), unit_tag::kFeet) << c.method;
        EXPECT_EQ(Y(), c.y) << c.method;
    }
}

// Two values come back as two lifts, the start first and the end after it. The end lands in X, the
// start in Y, and the old X of 5 moves up to the third level.
TEST_F(Registers, RecallOfTwoValues) {
    g_calc.amortStart = 3;
    g_calc.amortEnd = 14;
    PlaceX(5);
    // PlaceX completes no key, so the lift is switched on by hand; with it off, the recall could
    // write over the 5 instead of pushing it up.
    SetEntryFlag(entry_flag::kLiftEnabled, true);
    ASSERT_TRUE(Keys({code::kRecall, code::kAmrt}));
    EXPECT_EQ(X(), 14);
    EXPECT_EQ(XTag(), tag::kEnd);
    EXPECT_EQ(Y(), 3);
    EXPECT_EQ(YTag(), tag::kStart);
    EXPECT_EQ(g_calc.stackValue[2], 5);

    // The stack now holds 14, 3 and 5. Two more lifts put the sums in Y and X and carry the 14 to
    // the third level.
    Reg(reg::kSumX) = 10;
    Reg(reg::kSumY) = 20;
    ASSERT_TRUE(Keys({code::kRecall, code::kSigmaPlus}));
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(XTag(), 1301);
    EXPECT_EQ(Y(), 20);
    EXPECT_EQ(YTag(), 1303);
    EXPECT_EQ(g_calc.stackValue[2], 14);
}

}  // namespace
}  // namespace tallix
