// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary of calculator actions. Every key press, hardware key, macro
// step and key-like menu command is one FunctionCode handed to ProcessKey.

#include <array>
#include <cstdint>
#include <string_view>

namespace tallix {

using FunctionCode = int32_t;

// No function: a key without one, and a code field of the records with none
// pending or remembered.
inline constexpr FunctionCode kNoFunction = 255;
// One past the highest code, 251, and the length of both tables indexed by code, kFunctionCodes
// and kFunctionNames. A new code 252 needs this raised to 253 and a row in each table: an array
// initialised with too few rows still compiles, and its last rows then hold code 0 and empty
// texts. A count of 256 would turn kNoFunction, 255, into a valid index.
inline constexpr int kFunctionCodeCount = 252;

// The kind is stored in each table row, not worked out from the code, and the numbering does not
// keep related codes together (see kFix). The enumerators take the values 0..31 in the order
// written, so one inserted midway renumbers those after it.
enum class CodeGroup : uint8_t {
    Digit,
    HexDigit,
    Entry,
    Stack,
    BinaryOperator,
    Evaluation,
    Shift,
    Display,
    Clear,
    RegisterPrefix,
    Parenthesis,
    Memory,
    Function,
    Mode,
    FinancialRegister,
    FinancialFunction,
    Statistics,
    NumberBase,
    ProgrammerFunction,
    Unit,
    WordType,
    DisplayFormat,
    IntegerVariant,
    IntegerVariantBinaryOperator,
    DateAndTime,
    DateAndTimeRegister,
    TimeUnit,
    DateConstant,
    StackSameAsEnter,
    InputMethod,
    Macro,
    IntegerVariantMemory
};

// FindFunctionCode picks a row by its position and does not compare `code`, so a row out of place
// would silently give one key the label, name and group of another. The string views own nothing:
// their characters must outlive every view copied from them, including those DrawnLabelOf returns.
struct FunctionCodeInfo {
    FunctionCode code;
    // May hold words that are not drawn: DrawnLabelOf cuts " with integer mark" and everything
    // from the first " (" on, and ignores the text altogether for the codes in kGlyphTexts.
    // Rewording such a suffix in the table therefore changes the drawn key.
    std::string_view label;     // the text the key's label glyph shows
    std::string_view keyName;   // the name used by tallix-cli and key scripts
    std::string_view keyAlias;  // a second accepted name, or empty
    CodeGroup group;
};

// Row c describes code c.
extern const std::array<FunctionCodeInfo, kFunctionCodeCount> kFunctionCodes;

std::string_view CodeGroupName(CodeGroup group);

// The table row of a defined code, or nullptr for codes outside 0..251.
inline const FunctionCodeInfo* FindFunctionCode(FunctionCode code) {
    // The sign is tested before the cast below, because -1 as a size_t would be a huge index and
    // operator[] need not check its bounds. Code 251 passes; 252 and kNoFunction give nullptr, so
    // callers test the result before using it.
    if (code < 0 || code >= kFunctionCodeCount) return nullptr;
    return &kFunctionCodes[static_cast<size_t>(code)];
}

// Named codes, so the engine never spells a key as a bare number.
namespace code {
// Each value is also a row number in kFunctionCodes and kFunctionNames, so changing one without
// moving its rows gives the key another key's texts. kGlyphTexts spells its codes as bare numbers
// and would not follow such a change either. From kDigit0 to kHexF the code equals the digit's
// value, 0..15.
inline constexpr FunctionCode kDigit0 = 0;
inline constexpr FunctionCode kDigit1 = 1;
inline constexpr FunctionCode kDigit2 = 2;
inline constexpr FunctionCode kDigit3 = 3;
inline constexpr FunctionCode kDigit4 = 4;
inline constexpr FunctionCode kDigit5 = 5;
inline constexpr FunctionCode kDigit6 = 6;
inline constexpr FunctionCode kDigit7 = 7;
inline constexpr FunctionCode kDigit8 = 8;
inline constexpr FunctionCode kDigit9 = 9;
inline constexpr FunctionCode kHexA = 10;
inline constexpr FunctionCode kHexB = 11;
inline constexpr FunctionCode kHexC = 12;
inline constexpr FunctionCode kHexD = 13;
inline constexpr FunctionCode kHexE = 14;
inline constexpr FunctionCode kHexF = 15;
// TranslateKeypadCode sends kComma in place of this code when CommaRadix() holds. The reverse does
// not happen: 17 stays 17 whatever the setting.
inline constexpr FunctionCode kPoint = 16;
inline constexpr FunctionCode kComma = 17;
inline constexpr FunctionCode kEEX = 18;
// The integer twins lie at no fixed distance from their keys: 19 to 178 is 159, but 22 to 180 is
// 158 and 50 to 242 is 192. IntegerTwin therefore lists the pairs one by one, and a new pair needs
// its own case there.
inline constexpr FunctionCode kChangeSign = 19;
inline constexpr FunctionCode kBackspace = 20;
// SpaceToEnter turns kSpace, 206, into this code, so code that runs after that rewrite has only 21
// to test for.
inline constexpr FunctionCode kEnter = 21;
inline constexpr FunctionCode kAdd = 22;
inline constexpr FunctionCode kSubtract = 23;
inline constexpr FunctionCode kMultiply = 24;
inline constexpr FunctionCode kDivide = 25;
inline constexpr FunctionCode kEquals = 26;
inline constexpr FunctionCode kShift = 27;
inline constexpr FunctionCode kShow = 28;
// The clearing codes run from here to kClearStatistics, 29..37, but kClearMemory is 49 and
// kClearDates is 185, so a range test would miss those two. kClearAllCA and kClearAllCLA are
// separate codes, 29 and 32, each with its own table row.
inline constexpr FunctionCode kClearAllCA = 29;
inline constexpr FunctionCode kClear = 30;
inline constexpr FunctionCode kClearEntry = 31;
inline constexpr FunctionCode kClearAllCLA = 32;
inline constexpr FunctionCode kClearKey = 33;
inline constexpr FunctionCode kClearX = 34;
inline constexpr FunctionCode kClearRegisters = 35;
inline constexpr FunctionCode kClearFinancial = 36;
inline constexpr FunctionCode kClearStatistics = 37;
inline constexpr FunctionCode kRollDown = 38;
inline constexpr FunctionCode kRollUp = 39;
inline constexpr FunctionCode kDrop = 40;
inline constexpr FunctionCode kFill = 41;
inline constexpr FunctionCode kSwapXY = 42;
// RegisterPrefixForm rewrites this code, kStore and kRecall. kLastX, 44, lies between them and
// takes no prefix form, so a range test over 43..46 would wrongly take it in.
inline constexpr FunctionCode kExchange = 43;
inline constexpr FunctionCode kLastX = 44;
inline constexpr FunctionCode kStore = 45;
inline constexpr FunctionCode kRecall = 46;
inline constexpr FunctionCode kOpenParen = 47;
inline constexpr FunctionCode kCloseParen = 48;
inline constexpr FunctionCode kClearMemory = 49;
inline constexpr FunctionCode kMemoryAdd = 50;
inline constexpr FunctionCode kMemorySubtract = 51;
// Unlike kMemoryAdd and kMemorySubtract just above, this code and kRecallMemory have no integer
// twin; IntegerTwin returns both unchanged.
inline constexpr FunctionCode kStoreMemory = 52;
inline constexpr FunctionCode kRecallMemory = 53;
inline constexpr FunctionCode kPercentTotal = 54;
inline constexpr FunctionCode kDeltaPercent = 55;
inline constexpr FunctionCode kPercent = 56;
inline constexpr FunctionCode kRnd = 57;
inline constexpr FunctionCode kIp = 58;
inline constexpr FunctionCode kAbs = 59;
inline constexpr FunctionCode kSqrt = 60;
inline constexpr FunctionCode kSquare = 61;
inline constexpr FunctionCode kCbrt = 62;
inline constexpr FunctionCode kCube = 63;
inline constexpr FunctionCode kPower = 64;
inline constexpr FunctionCode kReciprocal = 65;
inline constexpr FunctionCode kFp = 66;
inline constexpr FunctionCode kMod = 67;
inline constexpr FunctionCode kBeg = 68;
inline constexpr FunctionCode kN = 69;
inline constexpr FunctionCode kIYR = 70;
inline constexpr FunctionCode kPV = 71;
inline constexpr FunctionCode kPMT = 72;
inline constexpr FunctionCode kFV = 73;
inline constexpr FunctionCode kPYR = 74;
inline constexpr FunctionCode kNomPercent = 75;
inline constexpr FunctionCode kEffPercent = 76;
inline constexpr FunctionCode kTimesP = 77;
inline constexpr FunctionCode kDivideP = 78;
inline constexpr FunctionCode kCost = 79;
inline constexpr FunctionCode kPrice = 80;
inline constexpr FunctionCode kMar = 81;
inline constexpr FunctionCode kMu = 82;
inline constexpr FunctionCode kAmrt = 83;
inline constexpr FunctionCode kAnxt = 84;
inline constexpr FunctionCode kCFj = 85;
inline constexpr FunctionCode kNj = 86;
inline constexpr FunctionCode kNPV = 87;
inline constexpr FunctionCode kIRR = 88;
inline constexpr FunctionCode kSin = 89;
inline constexpr FunctionCode kCos = 90;
inline constexpr FunctionCode kTan = 91;
inline constexpr FunctionCode kAsin = 92;
inline constexpr FunctionCode kAcos = 93;
inline constexpr FunctionCode kAtan = 94;
inline constexpr FunctionCode kPi = 95;
inline constexpr FunctionCode kHyp = 96;
inline constexpr FunctionCode kLn = 97;
inline constexpr FunctionCode kLog = 98;
// The glyph text of this code and of kExp10 comes from kGlyphTexts, so editing their labels in the
// function-code table does not change the text drawn.
inline constexpr FunctionCode kExp = 99;
inline constexpr FunctionCode kExp10 = 100;
inline constexpr FunctionCode kDeg = 101;
inline constexpr FunctionCode kRad = 102;
inline constexpr FunctionCode kGrad = 103;
inline constexpr FunctionCode kToDeg = 104;
inline constexpr FunctionCode kToRad = 105;
inline constexpr FunctionCode kToRec = 106;
inline constexpr FunctionCode kToPol = 107;
inline constexpr FunctionCode kToHms = 108;
inline constexpr FunctionCode kToHr = 109;
inline constexpr FunctionCode kSigmaPlus = 110;
inline constexpr FunctionCode kSigmaMinus = 111;
inline constexpr FunctionCode kSumX = 112;
inline constexpr FunctionCode kSumX2 = 113;
inline constexpr FunctionCode kSumY = 114;
inline constexpr FunctionCode kSumY2 = 115;
inline constexpr FunctionCode kSumXY = 116;
inline constexpr FunctionCode kStatN = 117;
inline constexpr FunctionCode kMeanX = 118;
inline constexpr FunctionCode kMeanXW = 119;
inline constexpr FunctionCode kMeanY = 120;
inline constexpr FunctionCode kEstimateX = 121;
inline constexpr FunctionCode kEstimateY = 122;
inline constexpr FunctionCode kRan = 123;
inline constexpr FunctionCode kFactorial = 124;
inline constexpr FunctionCode kGamma = 125;
inline constexpr FunctionCode kStdDev = 126;
inline constexpr FunctionCode kPopStdDev = 127;
inline constexpr FunctionCode kCombinations = 128;
inline constexpr FunctionCode kPermutations = 129;
inline constexpr FunctionCode kBin = 130;
inline constexpr FunctionCode kOct = 131;
inline constexpr FunctionCode kDec = 132;
inline constexpr FunctionCode kHex = 133;
inline constexpr FunctionCode kAnd = 134;
inline constexpr FunctionCode kOr = 135;
inline constexpr FunctionCode kXor = 136;
inline constexpr FunctionCode kNot = 137;
// Not one of the shift-plane keys: IsShiftKey gives false for this code and for kShiftRight. The
// similar names kLeftShift and kRightShift are 250 and 251, and since every code is a plain
// int32_t, the compiler does not notice a mix-up.
inline constexpr FunctionCode kShiftLeft = 138;
inline constexpr FunctionCode kShiftRight = 139;
inline constexpr FunctionCode kAsr = 140;
inline constexpr FunctionCode kRotr = 141;
// The units fill two separate runs, 142..165 from here to kFahrenheit and 216..240 from
// kCentimeter to kFluidOunceUK. Units of one quantity are split between them: lengths, for
// instance, are at 142..145 and again at 216..220.
inline constexpr FunctionCode kInch = 142;
inline constexpr FunctionCode kFoot = 143;
inline constexpr FunctionCode kMile = 144;
inline constexpr FunctionCode kMeter = 145;
inline constexpr FunctionCode kSqInch = 146;
inline constexpr FunctionCode kSqFoot = 147;
inline constexpr FunctionCode kSqMile = 148;
inline constexpr FunctionCode kSqMeter = 149;
inline constexpr FunctionCode kPound = 150;
inline constexpr FunctionCode kOunce = 151;
inline constexpr FunctionCode kKilogram = 152;
inline constexpr FunctionCode kGram = 153;
inline constexpr FunctionCode kInchPerSec = 154;
inline constexpr FunctionCode kFootPerSec = 155;
inline constexpr FunctionCode kMeterPerSec = 156;
inline constexpr FunctionCode kMilePerHour = 157;
inline constexpr FunctionCode kKmPerHour = 158;
inline constexpr FunctionCode kCmPerSec = 159;
inline constexpr FunctionCode kGallon = 160;
inline constexpr FunctionCode kMilliliter = 161;
inline constexpr FunctionCode kLiter = 162;
inline constexpr FunctionCode kFluidOunce = 163;
inline constexpr FunctionCode kCelsius = 164;
inline constexpr FunctionCode kFahrenheit = 165;
inline constexpr FunctionCode kXRootY = 166;
inline constexpr FunctionCode kU8 = 167;
inline constexpr FunctionCode kS8 = 168;
inline constexpr FunctionCode kU16 = 169;
inline constexpr FunctionCode kS16 = 170;
inline constexpr FunctionCode kU32 = 171;
inline constexpr FunctionCode kS32 = 172;
inline constexpr FunctionCode kStd = 173;
inline constexpr FunctionCode kSci = 174;
inline constexpr FunctionCode kEng = 175;
inline constexpr FunctionCode kFloor = 176;
inline constexpr FunctionCode kCeil = 177;
// Integer twins are not rewritten again: IntegerTwin(178) is 178, so a code that passes through
// the translation twice comes out the same as after one pass.
inline constexpr FunctionCode kIntChangeSign = 178;
inline constexpr FunctionCode kIntRound = 179;
inline constexpr FunctionCode kIntAdd = 180;
inline constexpr FunctionCode kIntSubtract = 181;
inline constexpr FunctionCode kIntMultiply = 182;
inline constexpr FunctionCode kIntDivide = 183;
// Stands apart from kStd, kSci and kEng at 173..175, with the rounding codes and six integer twins
// between, so a test for display formats cannot be a single range.
inline constexpr FunctionCode kFix = 184;
inline constexpr FunctionCode kClearDates = 185;
inline constexpr FunctionCode kNow = 186;
inline constexpr FunctionCode kDate = 187;
inline constexpr FunctionCode kTime = 188;
inline constexpr FunctionCode kYear = 189;
inline constexpr FunctionCode kMonth = 190;
inline constexpr FunctionCode kWeek = 191;
inline constexpr FunctionCode kDay = 192;
inline constexpr FunctionCode kHour = 193;
inline constexpr FunctionCode kMinute = 194;
inline constexpr FunctionCode kSec = 195;
inline constexpr FunctionCode kFrame = 196;
inline constexpr FunctionCode kToFrames = 197;
inline constexpr FunctionCode kFps = 198;
inline constexpr FunctionCode kDpy = 199;
inline constexpr FunctionCode kDpm = 200;
inline constexpr FunctionCode kDpw = 201;
inline constexpr FunctionCode kHpd = 202;
inline constexpr FunctionCode kDatePartKey = 203;
inline constexpr FunctionCode kTimePartKey = 204;
inline constexpr FunctionCode kFpn = 205;
// Has a table row of its own, so a lookup made before SpaceToEnter finds the row of 206, and one
// made after it finds that of kEnter.
inline constexpr FunctionCode kSpace = 206;
inline constexpr FunctionCode kRot = 207;
inline constexpr FunctionCode kOver = 208;
inline constexpr FunctionCode kSimp = 209;
inline constexpr FunctionCode kPrc = 210;
inline constexpr FunctionCode kRpn = 211;
inline constexpr FunctionCode kRecord = 212;
// MessageAfterKey treats this code specially: it raises NoMacro while the recorded length is below
// 3.
inline constexpr FunctionCode kPlay = 213;
inline constexpr FunctionCode kPause = 214;
inline constexpr FunctionCode kStop = 215;
inline constexpr FunctionCode kCentimeter = 216;
inline constexpr FunctionCode kMillimeter = 217;
inline constexpr FunctionCode kYard = 218;
inline constexpr FunctionCode kKilometer = 219;
inline constexpr FunctionCode kNauticalMile = 220;
inline constexpr FunctionCode kSqMm = 221;
inline constexpr FunctionCode kSqCm = 222;
inline constexpr FunctionCode kSqKm = 223;
inline constexpr FunctionCode kSqYard = 224;
inline constexpr FunctionCode kAcre = 225;
inline constexpr FunctionCode kTon = 226;
inline constexpr FunctionCode kMilligram = 227;
inline constexpr FunctionCode kKnot = 228;
inline constexpr FunctionCode kCubicMeter = 229;
inline constexpr FunctionCode kCubicCm = 230;
inline constexpr FunctionCode kCubicYard = 231;
inline constexpr FunctionCode kCubicFoot = 232;
inline constexpr FunctionCode kCubicInch = 233;
inline constexpr FunctionCode kQuart = 234;
inline constexpr FunctionCode kPint = 235;
inline constexpr FunctionCode kCup = 236;
inline constexpr FunctionCode kTablespoon = 237;
inline constexpr FunctionCode kTeaspoon = 238;
inline constexpr FunctionCode kGallonUK = 239;
inline constexpr FunctionCode kFluidOunceUK = 240;
inline constexpr FunctionCode kAprv = 241;
// This twin and the next, for codes 50 and 51, lie apart from the others at 178..183, so a test
// for integer twins has to cover both runs.
inline constexpr FunctionCode kIntMemoryAdd = 242;
inline constexpr FunctionCode kIntMemorySubtract = 243;
// Three pairs, the one-digit form first and the two-digit form second. With a hundred registers
// kExchange, 43, becomes 249, and PrefixOperation turns 249, like 248, back into 43. Code that
// looks for a pending store has to accept both 244 and 245, or pass the code through
// PrefixOperation first.
inline constexpr FunctionCode kStoreOne = 244;
inline constexpr FunctionCode kStoreTwo = 245;
inline constexpr FunctionCode kRecallOne = 246;
inline constexpr FunctionCode kRecallTwo = 247;
inline constexpr FunctionCode kExchangeOne = 248;
inline constexpr FunctionCode kExchangeTwo = 249;
inline constexpr FunctionCode kLeftShift = 250;
inline constexpr FunctionCode kRightShift = 251;
}  // namespace code

// The three keys that change the shift plane rather than run a function.
constexpr bool IsShiftKey(FunctionCode c) {
    // The values are 27, 250 and 251, too far apart for a range test. Any other value gives false,
    // kNoFunction and undefined codes included, so no lookup is needed beforehand.
    return c == code::kShift || c == code::kLeftShift || c == code::kRightShift;
}

}  // namespace tallix
