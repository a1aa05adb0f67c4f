// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape/singular_units.h"

#include <algorithm>
#include <iterator>

namespace tallix {
namespace {

// Looks up a plural unit label in a fixed table and gives its singular. Labels are compared whole
// and no endings are stripped, so a compound such as "gallons UK" needs an entry of its own.
struct Singular {
    std::string_view plural;
    std::string_view singular;
};

// Every unit label of the value tags that is a plural; abbreviations
// ("kg", "ft/s", "deg C") read the same for one.
constexpr Singular kSingulars[] = {
    {"years", "year"},         {"months", "month"},     {"weeks", "week"},
    {"days", "day"},           {"hours", "hour"},       {"minutes", "minute"},
    {"seconds", "second"},     {"frames", "frame"},     {"inches", "inch"},
    {"feet", "foot"},          {"miles", "mile"},       {"meters", "meter"},
    {"pounds", "pound"},       {"ounces", "ounce"},     {"grams", "gram"},
    {"sq inches", "sq inch"},  {"sq feet", "sq foot"},  {"sq miles", "sq mile"},
    {"sq meters", "sq meter"}, {"gallons", "gallon"},   {"liters", "liter"},
    {"yards", "yard"},         {"sq yards", "sq yard"}, {"acres", "acre"},
    {"tons", "ton"},           {"knots", "knot"},       {"quarts", "quart"},
    {"pints", "pint"},         {"cups", "cup"},         {"gallons UK", "gallon UK"},
};

}  // namespace

std::string_view SingularUnit(std::string_view label) {
    const auto it = std::find_if(std::begin(kSingulars), std::end(kSingulars),
                                 [label](const Singular& s) { return s.plural == label; });
    // Nothing is copied. A match views the static table, but an unmatched label comes back as the
    // caller's own view, so its text must outlive the result.
    return it == std::end(kSingulars) ? label : it->singular;
}

}  // namespace tallix
