// SPDX-License-Identifier: GPL-3.0-or-later
// The Constants view's values: the SI's defining constants with their exact
// digits, the constants made of them alone as the doubles nearest to their
// exact values (worked out here in 50 digits), and the measured ones with the
// recommended digits of 2018.

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <charconv>
#include <string>
#include <string_view>

#include "core/value_tags.h"
#include "functions/physical_constants.h"
#include "functions/unit_tags.h"

namespace tallix {

namespace {

using Exact = boost::multiprecision::cpp_bin_float_50;

const Exact kH("6.62607015e-34");
const Exact kE("1.602176634e-19");
const Exact kK("1.380649e-23");
const Exact kNA("6.02214076e23");
const Exact kC("299792458");
const Exact kPi = boost::math::constants::pi<Exact>();

// The root of x = 5 (1 − e^−x), the peak of Planck's law in wavelength.
Exact WienRoot() {
    Exact x = 5;
    for (int i = 0; i < 100; ++i) x = 5 * (1 - exp(-x));
    return x;
}

// The double nearest to an exact value, through its 30 leading digits.
double Nearest(const Exact& x) {
    const std::string digits = x.str(30, std::ios_base::scientific);
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

double Parsed(std::string_view digits) {
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

double ValueOf(ValueTag name) {
    for (const PhysicalConstant& c : kPhysicalConstants) {
        if (c.name == name) return c.value;
    }
    return -1;
}

}  // namespace

// The tags 3600 on name the constants in the list's order.
TEST(PhysicalConstants, TheListKeepsItsNamesOrderAndUnits) {
    for (int i = 0; i < kConstantCount; ++i) EXPECT_EQ(kPhysicalConstants[i].name, ValueTag(3600 + i)) << i;
    for (int i = 0; i < kConstantCount; ++i) {
        const ValueTag unit = kPhysicalConstants[i].unit;
        const ValueTag expected = i == 7 ? unit_tag::kMPerS : (i == 15 || i == 17) ? unit_tag::kKg : kPlainNumber;
        EXPECT_EQ(unit, expected) << i;
    }
}

// The defining and conventional constants exactly, the measured ones with
// the recommended digits.
TEST(PhysicalConstants, ValuesHaveTheirDigits) {
    const struct {
        const char* what;
        int name;
        std::string_view digits;
    } cases[] = {
        {"Avogadro's number", 3600, "6.02214076e23"},
        {"Boltzmann constant", 3601, "1.380649e-23"},
        {"speed of light", 3607, "299792458"},
        {"Planck's constant", 3612, "6.62607015e-34"},
        {"electron charge", 3614, "1.602176634e-19"},
        {"standard gravity", 3610, "9.80665"},
        {"standard temperature", 3604, "273.15"},
        {"standard pressure", 3605, "101.325"},
        {"permittivity of vacuum", 3608, "8.8541878128e-12"},
        {"permeability of vacuum", 3609, "1.25663706212e-6"},
        {"gravitational constant", 3611, "6.67430e-11"},
        {"electron rest mass", 3615, "9.1093837015e-31"},
        {"q/me", 3616, "1.75882001076e11"},
        {"proton rest mass", 3617, "1.67262192369e-27"},
        {"mp/me", 3618, "1836.15267343"},
        {"fine structure constant", 3619, "7.2973525693e-3"},
        {"Rydberg constant", 3622, "10973731.568160"},
        {"Bohr radius, nm", 3623, "5.29177210903e-2"},
        {"Bohr magneton", 3624, "9.2740100783e-24"},
        {"nuclear magneton", 3625, "5.0507837461e-27"},
        {"Compton wavelength, nm", 3628, "2.42631023867e-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueOf(ValueTag(c.name)), Parsed(c.digits)) << c.what;
}

TEST(PhysicalConstants, ConstantsOfDefiningOnesAreTheirNearestDoubles) {
    const Exact r = kNA * kK;
    const struct {
        const char* what;
        int name;
        Exact value;
    } cases[] = {
        {"molar volume, litres, at 273.15 K and 101.325 kPa", 3602, r * Exact("273.15") / 101325 * 1000},
        {"gas constant", 3603, r},
        {"Stefan-Boltzmann constant", 3606, 2 * pow(kPi, 5) * pow(kK, 4) / (15 * pow(kH, 3) * kC * kC)},
        {"Dirac's constant", 3613, kH / (2 * kPi)},
        {"magnetic flux quantum", 3620, kH / (2 * kE)},
        {"Faraday constant", 3621, kNA * kE},
        {"photon wavelength, nm", 3626, kH * kC / kE * 1e9},
        {"photon frequency", 3627, kE / kH},
        {"Wien displacement constant", 3629, kH * kC / (kK * WienRoot())},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueOf(ValueTag(c.name)), Nearest(c.value)) << c.what;
}

// The recommended values agree with each other as the physics ties them:
// the fine structure constant from the vacuum permeability, and the
// magnetons and q/me from the masses.
TEST(PhysicalConstants, MeasuredConstantsAgreeWithEachOther) {
    const auto near = [](double got, const Exact& exact) { return abs((Exact(got) - exact) / exact) < Exact("1e-9"); };
    EXPECT_TRUE(near(ValueOf(3619), Exact(ValueOf(3609)) * kC * kE * kE / (2 * kH)));
    EXPECT_TRUE(near(ValueOf(3608), 1 / (Exact(ValueOf(3609)) * kC * kC)));
    EXPECT_TRUE(near(ValueOf(3616), kE / Exact(ValueOf(3615))));
    EXPECT_TRUE(near(ValueOf(3618), Exact(ValueOf(3617)) / Exact(ValueOf(3615))));
    EXPECT_TRUE(near(ValueOf(3624), kE * kH / (4 * kPi * Exact(ValueOf(3615)))));
    EXPECT_TRUE(near(ValueOf(3625), kE * kH / (4 * kPi * Exact(ValueOf(3617)))));
    EXPECT_TRUE(near(ValueOf(3628), kH / (Exact(ValueOf(3615)) * kC) * 1e9));
}

}  // namespace tallix
