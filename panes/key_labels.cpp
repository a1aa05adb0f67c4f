// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/key_labels.h"

#include <string_view>

#include "core/code_rewrite.h"
#include "core/drawn_labels.h"

namespace tallix {
namespace {

// Gives each function code two texts: the label drawn on its key and the name to be spoken for it.
// KeyLabelOf converts the drawn label from the core table into Qt types. SpokenName tries the
// table of fixed names first, then the code for no function, then the integer twins, and at last
// falls back on the drawn label, so a code needs a table entry only where its label would not read
// well aloud.
struct Override {
    FunctionCode code;
    const char* text;  // UTF-8
};

// Several codes may share a name, as 45, 244 and 245 are all "store", so a name does not identify
// a code. A code left out is not an error: SpokenName goes on to its later steps. The texts are
// literals that last for the whole run, so Find can hand out bare pointers to them.
constexpr Override kSpokenNames[] = {
    {16, "decimal point"},
    {17, "decimal comma"},
    {18, "exponent"},
    {19, "change sign"},
    {20, "backspace"},
    {22, "plus"},
    {23, "minus"},
    {24, "times"},
    {25, "divide"},
    {26, "equals"},
    {27, "shift"},
    {29, "clear all"},
    {30, "clear"},
    {31, "clear entry"},
    {32, "clear all"},
    {34, "clear x"},
    {35, "clear registers"},
    {36, "clear financial"},
    {37, "clear statistics"},
    {38, "roll down"},
    {39, "roll up"},
    {42, "swap x and y"},
    {43, "exchange x with register"},
    {44, "last x"},
    {45, "store"},
    {46, "recall"},
    {47, "open parenthesis"},
    {48, "close parenthesis"},
    {49, "clear memory"},
    {50, "memory plus"},
    {51, "memory minus"},
    {52, "store memory"},
    {53, "recall memory"},
    {54, "percent of total"},
    {55, "percent change"},
    {56, "percent"},
    {57, "round"},
    {58, "integer part"},
    {59, "absolute value"},
    {60, "square root"},
    {61, "square"},
    {62, "cube root"},
    {63, "cube"},
    {64, "y to the power x"},
    {65, "reciprocal"},
    {66, "fractional part"},
    {67, "modulo"},
    {68, "begin mode"},
    {69, "number of periods"},
    {70, "interest per year"},
    {71, "present value"},
    {72, "payment"},
    {73, "future value"},
    {74, "payments per year"},
    {75, "nominal interest"},
    {76, "effective interest"},
    {77, "times periods"},
    {78, "divide by periods"},
    {81, "margin"},
    {82, "markup"},
    {83, "amortize"},
    {84, "amortize next"},
    {85, "cash flow"},
    {86, "cash flow count"},
    {87, "net present value"},
    {88, "internal rate of return"},
    {89, "sine"},
    {90, "cosine"},
    {91, "tangent"},
    {92, "arc sine"},
    {93, "arc cosine"},
    {94, "arc tangent"},
    {95, "pi"},
    {96, "hyperbolic"},
    {97, "natural logarithm"},
    {98, "common logarithm"},
    {99, "e to the power x"},
    {100, "ten to the power x"},
    {101, "degrees"},
    {102, "radians"},
    {103, "grads"},
    {104, "to degrees"},
    {105, "to radians"},
    {106, "to rectangular"},
    {107, "to polar"},
    {108, "to hours minutes seconds"},
    {109, "to hours"},
    {110, "sigma plus"},
    {111, "sigma minus"},
    {112, "sum of x"},
    {113, "sum of x squared"},
    {114, "sum of y"},
    {115, "sum of y squared"},
    {116, "sum of x times y"},
    {117, "count"},
    {118, "mean of x"},
    {119, "weighted mean"},
    {120, "mean of y"},
    {121, "estimate x and correlation"},
    {122, "estimate y and slope"},
    {123, "random number"},
    {124, "factorial"},
    {125, "gamma"},
    {126, "standard deviation"},
    {127, "population standard deviation"},
    {128, "combinations"},
    {129, "permutations"},
    {130, "binary"},
    {131, "octal"},
    {132, "decimal"},
    {133, "hexadecimal"},
    {137, "not"},
    {138, "shift left"},
    {139, "shift right"},
    {140, "arithmetic shift right"},
    {141, "rotate right"},
    {142, "inches"},
    {143, "feet"},
    {144, "miles"},
    {145, "meters"},
    {150, "pounds"},
    {151, "ounces"},
    {152, "kilograms"},
    {153, "grams"},
    {160, "gallons"},
    {161, "milliliters"},
    {162, "liters"},
    {163, "fluid ounces"},
    {164, "degrees Celsius"},
    {165, "degrees Fahrenheit"},
    {166, "x root of y"},
    {173, "standard format"},
    {174, "scientific format"},
    {175, "engineering format"},
    {184, "fixed format"},
    {185, "clear dates"},
    {190, "month"},
    {194, "minute"},
    {195, "second"},
    {196, "frame"},
    {197, "to frames"},
    {198, "frames per second"},
    {199, "days per year"},
    {200, "days per month"},
    {201, "days per week"},
    {202, "hours per day"},
    {203, "date part"},
    {204, "time part"},
    {206, "space"},
    {207, "rotate"},
    {209, "simple input"},
    {210, "precedence input"},
    {211, "RPN input"},
    {212, "record macro"},
    {213, "play macro"},
    {214, "pause macro"},
    {215, "stop macro"},
    {216, "centimeters"},
    {217, "millimeters"},
    {218, "yards"},
    {219, "kilometers"},
    {220, "nautical miles"},
    {226, "tons"},
    {227, "milligrams"},
    {228, "knots"},
    {234, "quarts"},
    {235, "pints"},
    {236, "cups"},
    {237, "tablespoons"},
    {238, "teaspoons"},
    {239, "UK gallons"},
    {240, "UK fluid ounces"},
    {244, "store"},
    {245, "store"},
    {246, "recall"},
    {247, "recall"},
    {248, "exchange x with register"},
    {249, "exchange x with register"},
    {250, "left shift"},
    {251, "right shift"},
};

// A plain scan from the start: the table need not be sorted, and if a code were entered twice the
// first entry would win. A null result means the code has no fixed name, which the caller must
// test before it makes a string.
const char* Find(const Override* begin, const Override* end, FunctionCode code) {
    for (const Override* o = begin; o != end; ++o) {
        if (o->code == code) return o->text;
    }
    return nullptr;
}

// The length is passed explicitly because a string_view need not end in a zero byte.
QString FromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// The text is copied into a QString, so the result does not depend on the storage behind the drawn
// label. It may be empty, which DrawGlyph takes as nothing to draw.
KeyLabel KeyLabelOf(FunctionCode code) {
    const DrawnLabel drawn = DrawnLabelOf(code);
    return {FromView(drawn.text), drawn.integerMark};
}

// The order of the steps matters: a table entry wins over the twin rule, so an integer key can be
// given a name of its own by adding it to the table.
QString SpokenName(FunctionCode code) {
    if (const char* name = Find(std::begin(kSpokenNames), std::end(kSpokenNames), code)) return QString::fromUtf8(name);
    // This is settled before the search, so the code for no function is never compared with the
    // twins.
    if (code == kNoFunction) return QStringLiteral("no function");
    // An integer twin is spoken as the key it stands for.
    for (FunctionCode plain = 0; plain < kFunctionCodeCount; ++plain) {
        // The search runs the twin relation backwards, trying each code in turn for one whose twin
        // is the code asked for; the lowest such code wins. The name is then built by recursion: a
        // twin of code 60 is spoken as "integer square root". The test against the code itself
        // matters, because a code that was its own twin would recurse without end.
        if (plain != code && IntegerTwin(plain) == code) return QStringLiteral("integer ") + SpokenName(plain);
    }
    // The last resort is the text drawn on the key, so the result is empty for a code that has no
    // label either.
    return KeyLabelOf(code).text;
}

}  // namespace tallix
