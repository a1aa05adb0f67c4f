// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tags of the units, by name.

#include "core/value_tags.h"

namespace tallix::unit_tag {

// Gives each unit the number that marks a value as being in that unit; the factor tables pair
// these tags with keys and factors. The numbers of one dimension are not contiguous: lengths take
// 1900 to 1903 and 1930 to 1934, with other dimensions between, so a range test cannot stand in
// for a table search. ScaleUnit chooses the table from the target's TagKind and then searches it
// for the tag, so a new factor unit needs both.
inline constexpr ValueTag kInches = 1900;
inline constexpr ValueTag kFeet = 1901;
inline constexpr ValueTag kMiles = 1902;
inline constexpr ValueTag kMeters = 1903;
inline constexpr ValueTag kCm = 1930;
inline constexpr ValueTag kMm = 1931;
inline constexpr ValueTag kYards = 1932;
inline constexpr ValueTag kKm = 1933;
inline constexpr ValueTag kNmi = 1934;

// Areas take 1914 to 1917 and 1935 to 1939.
inline constexpr ValueTag kSqInches = 1914;
inline constexpr ValueTag kSqFeet = 1915;
inline constexpr ValueTag kSqMiles = 1916;
inline constexpr ValueTag kSqMeters = 1917;
inline constexpr ValueTag kSqMm = 1935;
inline constexpr ValueTag kSqCm = 1936;
inline constexpr ValueTag kSqKm = 1937;
inline constexpr ValueTag kSqYards = 1938;
inline constexpr ValueTag kAcres = 1939;

// Volumes take 1918 to 1921 and 1943 to 1954.
inline constexpr ValueTag kGallons = 1918;
inline constexpr ValueTag kMl = 1919;
inline constexpr ValueTag kLiters = 1920;
inline constexpr ValueTag kFlOz = 1921;
inline constexpr ValueTag kCubicM = 1943;
inline constexpr ValueTag kCubicCm = 1944;
inline constexpr ValueTag kCubicYd = 1945;
inline constexpr ValueTag kCubicFt = 1946;
inline constexpr ValueTag kCubicIn = 1947;
inline constexpr ValueTag kQuarts = 1948;
inline constexpr ValueTag kPints = 1949;
inline constexpr ValueTag kCups = 1950;
inline constexpr ValueTag kTbsp = 1951;
inline constexpr ValueTag kTsp = 1952;
inline constexpr ValueTag kGallonsUK = 1953;
inline constexpr ValueTag kFlOzUK = 1954;

inline constexpr ValueTag kInPerS = 1908;
inline constexpr ValueTag kFtPerS = 1909;
inline constexpr ValueTag kMPerS = 1910;
inline constexpr ValueTag kMiPerH = 1911;
inline constexpr ValueTag kKmPerH = 1912;
inline constexpr ValueTag kCmPerS = 1913;
inline constexpr ValueTag kKnots = 1942;

inline constexpr ValueTag kPounds = 1904;
inline constexpr ValueTag kOunces = 1905;
inline constexpr ValueTag kKg = 1906;
inline constexpr ValueTag kGrams = 1907;
inline constexpr ValueTag kTons = 1940;
inline constexpr ValueTag kMg = 1941;

// No factor table lists these two: the scales have different zero points (0 °C is 32 °F), which a
// single factor cannot express.
inline constexpr ValueTag kDegC = 1922;
inline constexpr ValueTag kDegF = 1923;

}  // namespace tallix::unit_tag
