// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawn_labels.h"

#include <algorithm>
#include <iterator>

namespace tallix {
namespace {

// Works out what a key's glyph shows from its row in the function-code table. DrawnLabelOf trims
// the descriptive words off the label, then lets an entry of kGlyphTexts replace what is left. The
// views returned point into the table or into literals, so nothing is copied.
struct GlyphText {
    FunctionCode code;
    std::string_view text;
};

// Labels the function-code table describes in words rather than spells.
constexpr GlyphText kGlyphTexts[] = {
    {20, "\u2190"},  {27, "\u21E7"},  {64, "y\u02E3"},       {99, "e\u02E3"}, {100, "10\u02E3"}, {166, "\u02E3\u221Ay"},
    {212, "\u25CF"}, {213, "\u25B6"}, {214, "\u275A\u275A"}, {215, "\u25A0"}, {250, "\u21B0"},   {251, "\u21B1"},
};

}  // namespace

DrawnLabel DrawnLabelOf(FunctionCode code) {
    const FunctionCodeInfo* info = FindFunctionCode(code);
    if (!info) return {};
    DrawnLabel label;
    std::string_view text = info->label;
    constexpr std::string_view kMark = " with integer mark";
    // Only the text before the mark is kept, so "A with integer mark" gives "A" and sets the flag.
    if (const size_t at = text.find(kMark); at != std::string_view::npos) {
        label.integerMark = true;
        text = text.substr(0, at);
    }
    // The space is part of the match: "A (b)" is cut to "A", while "A(b)" stays whole.
    if (const size_t at = text.find(" ("); at != std::string_view::npos) text = text.substr(0, at);
    const auto drawn = std::find_if(std::begin(kGlyphTexts), std::end(kGlyphTexts),
                                    [code](const GlyphText& g) { return g.code == code; });
    label.text = drawn != std::end(kGlyphTexts) ? drawn->text : text;
    return label;
}

}  // namespace tallix
