// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The global records: the whole engine state. They are plain fixed-layout
// structures with no pointers, so a byte copy is a complete save, load or undo
// snapshot; the stored layout is checked field by field below.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/bit_field.h"
#include "core/function_codes.h"
#include "core/register_numbers.h"
#include "core/value_tags.h"

namespace tallix {

static_assert(std::endian::native == std::endian::little, "the stored records are little-endian byte copies");

inline constexpr int kStackLevels = 20;
inline constexpr int kOpStackSize = 40;
inline constexpr int kEntryTextSize = 52;
inline constexpr int kUserRegisters = 100;
inline constexpr int kRegisterCount = 124;
inline constexpr int kMacroSlots = 63;
inline constexpr int kUserKeyCount = 24;
// pendingRegDigit while no tens digit of a register number has been typed.
inline constexpr int32_t kNoTensDigit = 255;

struct CalcState {
    uint16_t version;
    uint16_t entryFlags;
    uint16_t reserved0;
    uint16_t viewFlags;
    uint16_t modeFlags;
    uint8_t mantissaDigits;
    uint8_t exponentDigits;
    std::array<char, kEntryTextSize> entryText;
    std::array<double, kStackLevels> stackValue;
    std::array<uint16_t, kStackLevels> stackTag;
    std::array<uint16_t, kStackLevels> stackIndex;
    uint16_t opCount;
    uint16_t reserved1;
    int32_t pendingPrefix;
    int32_t pendingRegOp;
    int32_t pendingRegDigit;
    int32_t reserved2;
    int32_t pendingFormat;
    std::array<int32_t, kOpStackSize> opStack;
    int32_t lastOp;
    uint32_t reserved3;
    double lastX;
    uint16_t lastXTag;
    uint16_t lastXIndex;
    uint32_t reserved4;
    double amortInterest;
    double amortPrincipal;
    double amortBalance;
    int16_t amortStart;
    int16_t amortEnd;
    uint16_t amortStep;
    uint16_t reserved5;
    uint32_t randomSeed;
    uint16_t macroPos;
    uint16_t reserved6;
    int32_t macroResumeKey;
    int16_t parenDepth;
    uint16_t lastConstant;
    uint16_t lastForm;
    uint16_t reserved7;
    int32_t lastKey;
    int32_t lastRepeatKey;
    uint32_t reserved8;
};

struct RegisterFile {
    uint16_t regVersion;
    int16_t cfLast;
    uint32_t reserved0;
    double memoryValue;
    uint16_t memoryTag;
    std::array<uint16_t, kUserRegisters> regTag;
    uint16_t reserved1;
    std::array<int32_t, kUserRegisters> cfCount;
    uint32_t reserved2;
    std::array<double, kRegisterCount> reg;
};

struct ConfigRecord {
    uint16_t configVersion;
    uint16_t config0;
    uint16_t config1;
    uint16_t config2;
    uint16_t config3;
    uint16_t config4;
    uint16_t config5;
};

struct MacroRecord {
    uint16_t macroVersion;
    uint16_t macroLength;
    std::array<int32_t, kMacroSlots> macroKeys;
};

struct UserKeysRecord {
    std::array<int32_t, kUserKeyCount> keys;
};

// A 128-bit two's-complement integer as two 64-bit words, low word first.
struct WideInteger {
    uint64_t low;
    uint64_t high;
};

// The statistics sums held exactly beside the registers that show them. The
// registers keep 14 digits, too few for Σx² − (Σx)²/n of data whose spread
// sits at the 12th digit. These count each value as the decimal its shortest
// digits spell, in units of the finest decimal place seen (10^scaleX for x),
// as its distance from a reference point (the first one entered), in 128-bit
// integers: a common offset cancels before anything is squared, and a point
// removed leaves the sums exactly as they were without it. `shown` is what
// registers 110..115 held when the sums were last changed: while the
// registers still hold it, these sums stand for them.
struct WideSumsRecord {
    uint16_t wideVersion;
    uint16_t following;  // 1 while the registers are the ones these sums were kept with
    int16_t scaleX;      // a unit of x is 10^scaleX
    int16_t scaleY;
    double count;
    WideInteger referenceX;  // in units
    WideInteger referenceY;
    std::array<WideInteger, 5> sum;  // indexed by wide_sum, in units and their products
    std::array<double, 6> shown;     // registers 110..115
};

inline constexpr uint16_t kRecordVersion = 7;
inline constexpr uint16_t kMacroVersion = 2;
// 1: the first layout. A store written before it has no such record.
inline constexpr uint16_t kWideSumsVersion = 1;

// ---- stored layout -------------------------------------------------------

#define TALLIX_AT(record, field, offset) \
    static_assert(offsetof(record, field) == (offset), #record "." #field " is not at its stored offset")

static_assert(sizeof(CalcState) == 576);
TALLIX_AT(CalcState, version, 0);
TALLIX_AT(CalcState, entryFlags, 2);
TALLIX_AT(CalcState, reserved0, 4);
TALLIX_AT(CalcState, viewFlags, 6);
TALLIX_AT(CalcState, modeFlags, 8);
TALLIX_AT(CalcState, mantissaDigits, 10);
TALLIX_AT(CalcState, exponentDigits, 11);
TALLIX_AT(CalcState, entryText, 12);
TALLIX_AT(CalcState, stackValue, 64);
TALLIX_AT(CalcState, stackTag, 224);
TALLIX_AT(CalcState, stackIndex, 264);
TALLIX_AT(CalcState, opCount, 304);
TALLIX_AT(CalcState, reserved1, 306);
TALLIX_AT(CalcState, pendingPrefix, 308);
TALLIX_AT(CalcState, pendingRegOp, 312);
TALLIX_AT(CalcState, pendingRegDigit, 316);
TALLIX_AT(CalcState, reserved2, 320);
TALLIX_AT(CalcState, pendingFormat, 324);
TALLIX_AT(CalcState, opStack, 328);
TALLIX_AT(CalcState, lastOp, 488);
TALLIX_AT(CalcState, reserved3, 492);
TALLIX_AT(CalcState, lastX, 496);
TALLIX_AT(CalcState, lastXTag, 504);
TALLIX_AT(CalcState, lastXIndex, 506);
TALLIX_AT(CalcState, reserved4, 508);
TALLIX_AT(CalcState, amortInterest, 512);
TALLIX_AT(CalcState, amortPrincipal, 520);
TALLIX_AT(CalcState, amortBalance, 528);
TALLIX_AT(CalcState, amortStart, 536);
TALLIX_AT(CalcState, amortEnd, 538);
TALLIX_AT(CalcState, amortStep, 540);
TALLIX_AT(CalcState, reserved5, 542);
TALLIX_AT(CalcState, randomSeed, 544);
TALLIX_AT(CalcState, macroPos, 548);
TALLIX_AT(CalcState, reserved6, 550);
TALLIX_AT(CalcState, macroResumeKey, 552);
TALLIX_AT(CalcState, parenDepth, 556);
TALLIX_AT(CalcState, lastConstant, 558);
TALLIX_AT(CalcState, lastForm, 560);
TALLIX_AT(CalcState, reserved7, 562);
TALLIX_AT(CalcState, lastKey, 564);
TALLIX_AT(CalcState, lastRepeatKey, 568);
TALLIX_AT(CalcState, reserved8, 572);

static_assert(sizeof(RegisterFile) == 1616);
TALLIX_AT(RegisterFile, regVersion, 0);
TALLIX_AT(RegisterFile, cfLast, 2);
TALLIX_AT(RegisterFile, reserved0, 4);
TALLIX_AT(RegisterFile, memoryValue, 8);
TALLIX_AT(RegisterFile, memoryTag, 16);
TALLIX_AT(RegisterFile, regTag, 18);
TALLIX_AT(RegisterFile, reserved1, 218);
TALLIX_AT(RegisterFile, cfCount, 220);
TALLIX_AT(RegisterFile, reserved2, 620);
TALLIX_AT(RegisterFile, reg, 624);

static_assert(sizeof(ConfigRecord) == 14);
TALLIX_AT(ConfigRecord, configVersion, 0);
TALLIX_AT(ConfigRecord, config0, 2);
TALLIX_AT(ConfigRecord, config1, 4);
TALLIX_AT(ConfigRecord, config2, 6);
TALLIX_AT(ConfigRecord, config3, 8);
TALLIX_AT(ConfigRecord, config4, 10);
TALLIX_AT(ConfigRecord, config5, 12);

static_assert(sizeof(MacroRecord) == 256);
TALLIX_AT(MacroRecord, macroVersion, 0);
TALLIX_AT(MacroRecord, macroLength, 2);
TALLIX_AT(MacroRecord, macroKeys, 4);

static_assert(sizeof(UserKeysRecord) == 96);
TALLIX_AT(UserKeysRecord, keys, 0);

static_assert(sizeof(WideInteger) == 16 && offsetof(WideInteger, high) == 8);
static_assert(sizeof(WideSumsRecord) == 176);
TALLIX_AT(WideSumsRecord, wideVersion, 0);
TALLIX_AT(WideSumsRecord, following, 2);
TALLIX_AT(WideSumsRecord, scaleX, 4);
TALLIX_AT(WideSumsRecord, scaleY, 6);
TALLIX_AT(WideSumsRecord, count, 8);
TALLIX_AT(WideSumsRecord, referenceX, 16);
TALLIX_AT(WideSumsRecord, referenceY, 32);
TALLIX_AT(WideSumsRecord, sum, 48);
TALLIX_AT(WideSumsRecord, shown, 128);

#undef TALLIX_AT

// ---- bits of the flag words ----------------------------------------------

namespace entry_flag {
inline constexpr BitField kKeyboardPage{0x000F, 0};
inline constexpr BitField kNumberBase{0x0030, 4};
inline constexpr uint16_t kShift = 0x0040;
inline constexpr uint16_t kShowMode = 0x0080;
inline constexpr uint16_t kEntering = 0x0100;
inline constexpr uint16_t kExponentEntry = 0x0200;
inline constexpr uint16_t kPrefixConsumed = 0x0400;
inline constexpr uint16_t kLiftEnabled = 0x0800;
inline constexpr uint16_t kNoLift = 0x1000;
inline constexpr uint16_t kKeepLift = 0x2000;
inline constexpr uint16_t kHypPending = 0x4000;
inline constexpr uint16_t kMarkupMode = 0x8000;
}  // namespace entry_flag

namespace view_flag {
inline constexpr BitField kViewMode{0x0003, 0};
inline constexpr uint16_t kRightShift = 0x0004;
inline constexpr uint16_t kShiftLocked = 0x0008;
inline constexpr BitField kShiftPlaneCount{0x0030, 4};
}  // namespace view_flag

namespace mode_flag {
inline constexpr uint16_t kOperatorPending = 0x0001;
inline constexpr BitField kUserRegPage{0x001E, 1};
inline constexpr uint16_t kRpn = 0x0020;
inline constexpr uint16_t kPrecedence = 0x0040;
inline constexpr uint16_t kMacroRecording = 0x0080;
inline constexpr uint16_t kMacroPlaying = 0x0100;
inline constexpr uint16_t kMacroPaused = 0x0200;
inline constexpr uint16_t kMacroRunning = 0x0400;
inline constexpr uint16_t kStackReset = 0x0800;  // set by ResetStack, otherwise unused
inline constexpr uint16_t kRefreshKeypad = 0x1000;
inline constexpr uint16_t kBeginMode = 0x2000;
inline constexpr BitField kAngleMode{0xC000, 14};
}  // namespace mode_flag

namespace config0_field {
inline constexpr BitField kThemeId{0xFFFF, 0};  // the whole word
}  // namespace config0_field

namespace config1_field {
inline constexpr uint16_t kRpn = 0x0001;
inline constexpr uint16_t kPrecedence = 0x0002;
inline constexpr BitField kRpnStackSize{0x007C, 2};
inline constexpr BitField kWordType{0x0380, 7};
inline constexpr BitField kDisplayFormat{0x0C00, 10};
inline constexpr BitField kDisplayDigits{0xF000, 12};
}  // namespace config1_field

namespace config2_field {
inline constexpr uint16_t kLongDate = 0x0001;
inline constexpr uint16_t kHundredRegisters = 0x0002;
inline constexpr uint16_t kBackspaceDrops = 0x0004;
inline constexpr uint16_t kStickyShift = 0x0008;
inline constexpr uint16_t kLockingShift = 0x0010;
inline constexpr BitField kDisplayFont{0x00E0, 5};
inline constexpr BitField kDisplayLines{0x0700, 8};
inline constexpr uint16_t kBasicAlso = 0x0800;
inline constexpr BitField kBorder{0x3000, 12};
inline constexpr BitField kKeypadLabels{0xC000, 14};
}  // namespace config2_field

namespace config3_field {
inline constexpr uint16_t kQuickSwitch = 0x0001;
inline constexpr BitField kTapLeft{0x003E, 1};
inline constexpr BitField kTapCentre{0x07C0, 6};
inline constexpr BitField kTapRight{0xF800, 11};
}  // namespace config3_field

namespace config4_field {
inline constexpr BitField kKeyColour{0x0003, 0};
inline constexpr BitField kActiveKey{0x000C, 2};
inline constexpr BitField kKeys{0x0030, 4};
inline constexpr BitField kKeypadSize{0x00C0, 6};
inline constexpr BitField kShadow{0x0700, 8};
inline constexpr BitField kActionKey{0x3800, 11};
inline constexpr uint16_t kIntegerUserKeys = 0x4000;
}  // namespace config4_field

namespace config5_field {
inline constexpr uint16_t kCommaRadix = 0x0001;
inline constexpr uint16_t kClearType = 0x0002;
}  // namespace config5_field

// Values of the fields above.
enum class NumberBase : uint8_t { Decimal = 0, Binary = 1, Octal = 2, Hexadecimal = 3 };
enum class DisplayFormat : uint8_t { Standard = 0, Scientific = 1, Engineering = 2, Fixed = 3 };
enum class AngleMode : uint8_t { Degrees = 0, Radians = 1, Grads = 2 };
enum class InputMethod : uint8_t { Simple, Precedence, Rpn };
enum class View : uint8_t { Advanced = 0, Basic = 1 };
inline constexpr int kProgrammerPage = 4;
inline constexpr int kUserPage = 8;
inline constexpr int kPageCount = 9;

// The sums of a WideSumsRecord: of d = x − referenceX and e = y − referenceY.
namespace wide_sum {
inline constexpr size_t kD = 0;
inline constexpr size_t kD2 = 1;
inline constexpr size_t kE = 2;
inline constexpr size_t kE2 = 3;
inline constexpr size_t kDE = 4;
}  // namespace wide_sum
inline constexpr uint16_t kWideSumsFollowing = 1;

// ---- the records themselves -----------------------------------------------

extern CalcState g_calc;
extern RegisterFile g_regs;
extern ConfigRecord g_config;
extern MacroRecord g_macro;
extern UserKeysRecord g_userKeys;
// Saved with RegisterFile, under its changed flag, and undone with it.
extern WideSumsRecord g_wideSums;

// Changed since the last save; CalcState has none (it is written every time).
extern bool g_configDirty;
extern bool g_regDirty;
extern bool g_macroDirty;
extern bool g_userKeysDirty;

// ---- defaults ---------------------------------------------------------------

void SetConfigDefaults();    // a new ConfigRecord
void SetRegisterDefaults();  // a new RegisterFile
void SetStateDefaults();     // a new CalcState
void SetMacroDefaults();     // a new MacroRecord: no macro
void SetUserKeyDefaults();   // a new UserKeysRecord: every key unassigned
void SetWideSumsDefaults();  // following nothing: the statistics use the registers
// Every record as on a first start with nothing stored, all changed flags clear.
void ResetAllRecords();
// Keeps the configured RPN depth within 4..20 (setting configDirty on a change).
void ClampRpnStackSize();

// ---- field accessors -------------------------------------------------------

inline bool EntryFlag(uint16_t bit) { return HasBit(g_calc.entryFlags, bit); }
inline void SetEntryFlag(uint16_t bit, bool on) { SetBit(g_calc.entryFlags, bit, on); }
inline bool ModeFlag(uint16_t bit) { return HasBit(g_calc.modeFlags, bit); }
inline void SetModeFlag(uint16_t bit, bool on) { SetBit(g_calc.modeFlags, bit, on); }
inline bool ViewFlag(uint16_t bit) { return HasBit(g_calc.viewFlags, bit); }
inline void SetViewFlag(uint16_t bit, bool on) { SetBit(g_calc.viewFlags, bit, on); }

inline bool Entering() { return EntryFlag(entry_flag::kEntering); }
inline int KeyboardPage() { return static_cast<int>(entry_flag::kKeyboardPage.Get(g_calc.entryFlags)); }
inline void SetKeyboardPage(int page) { entry_flag::kKeyboardPage.Set(g_calc.entryFlags, static_cast<unsigned>(page)); }
inline NumberBase CurrentBase() { return static_cast<NumberBase>(entry_flag::kNumberBase.Get(g_calc.entryFlags)); }
inline void SetNumberBase(NumberBase base) {
    entry_flag::kNumberBase.Set(g_calc.entryFlags, static_cast<unsigned>(base));
}
inline View ViewMode() { return static_cast<View>(view_flag::kViewMode.Get(g_calc.viewFlags)); }
inline void SetViewMode(View view) { view_flag::kViewMode.Set(g_calc.viewFlags, static_cast<unsigned>(view)); }
inline int ShiftPlaneCount() { return static_cast<int>(view_flag::kShiftPlaneCount.Get(g_calc.viewFlags)); }
// The shift plane a keypad shows: 1 while the shift is active, 2 while only
// the right shift is, else 0.
inline int ShiftLevel() {
    if (EntryFlag(entry_flag::kShift)) return 1;
    return ViewFlag(view_flag::kRightShift) ? 2 : 0;
}
inline AngleMode CurrentAngleMode() { return static_cast<AngleMode>(mode_flag::kAngleMode.Get(g_calc.modeFlags)); }

InputMethod CurrentInputMethod();
// The input-method key (209, 210, 211) that selects the input method in use.
FunctionCode InputMethodKey();
// The input-method key that config1 names.
FunctionCode ConfiguredInputMethodKey();

inline uint16_t ConfiguredThemeId() { return static_cast<uint16_t>(config0_field::kThemeId.Get(g_config.config0)); }
inline int RpnStackSize() { return static_cast<int>(config1_field::kRpnStackSize.Get(g_config.config1)); }
inline int DefaultWordTypeIndex() { return static_cast<int>(config1_field::kWordType.Get(g_config.config1)); }
inline DisplayFormat ConfiguredDisplayFormat() {
    return static_cast<DisplayFormat>(config1_field::kDisplayFormat.Get(g_config.config1));
}
// 0 means all digits, k + 1 means k digits.
inline int DisplayDigitsSetting() { return static_cast<int>(config1_field::kDisplayDigits.Get(g_config.config1)); }
inline bool ConfigBit2(uint16_t bit) { return HasBit(g_config.config2, bit); }
inline bool HundredRegisters() { return ConfigBit2(config2_field::kHundredRegisters); }
inline bool CommaRadix() { return HasBit(g_config.config5, config5_field::kCommaRadix); }

// ---- stack accessors --------------------------------------------------------

void SetX(double value);
void SetXTag(ValueTag tag);
void SetY(double value);
void SetYTag(ValueTag tag);
void SaveLastX();
void RecallLastX();
int StackDepth();
// Register n's value (n in 0..123).
inline double& RegisterValue(int n) { return g_regs.reg[static_cast<size_t>(n)]; }
inline double X() { return g_calc.stackValue[0]; }
inline double Y() { return g_calc.stackValue[1]; }
inline ValueTag XTag() { return g_calc.stackTag[0]; }
inline ValueTag YTag() { return g_calc.stackTag[1]; }

// ---- reset and clear routines ----------------------------------------------

void ResetStack();
void ClearUserRegisters();
void ClearFinancial();
void ClearCashFlows();
void ClearStatistics();
void ClearDates();
// Stops any recording or playing and empties the macro.
void ClearMacro();
void ClearAll();

}  // namespace tallix
