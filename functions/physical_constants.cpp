// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/physical_constants.h"

#include <algorithm>

#include "core/records.h"
#include "core/stack.h"

namespace tallix {

namespace {

constexpr ValueTag kNoUnit = kPlainNumber;
constexpr ValueTag kMetresPerSecond = 1910;
constexpr ValueTag kKilograms = 1906;

}  // namespace

// The CODATA 2018 recommended values (in force since the SI of 20 May 2019).
// h, e, k, N_A and c are exact by definition, and so are the constants made
// of them alone (R, V_m, σ, ħ, Φ0, F, hc/e, e/h, the Wien constant): those are
// the doubles nearest to their exact values. The others are measured and
// carry the recommended digits. g, StdT and StdP are conventional; the last
// three are material values. Each value's unit is beside it (the user guide
// lists them): V_m in litres per mole, StdP in kPa, a0 and the Compton
// wavelength in nm, hc/e in nm·V, the rest in SI units.
const std::array<PhysicalConstant, kConstantCount> kPhysicalConstants = {{
    {3600, 6.02214076e23, kNoUnit, "mol⁻¹"},         // N_A, exact
    {3601, 1.380649e-23, kNoUnit, "J/K"},            // k, exact
    {3602, 22.413969545014137, kNoUnit, "L/mol"},    // R · 273.15 K / 101.325 kPa, exact
    {3603, 8.31446261815324, kNoUnit, "J/(mol·K)"},  // N_A · k, exact
    {3604, 273.15, kNoUnit, "K"},
    {3605, 101.325, kNoUnit, "kPa"},
    {3606, 5.6703744191844294e-8, kNoUnit, "W/(m²·K⁴)"},  // 2π⁵k⁴ / (15h³c²), exact
    {3607, 299792458, kMetresPerSecond, "m/s"},           // exact
    {3608, 8.8541878128e-12, kNoUnit, "F/m"},
    {3609, 1.25663706212e-6, kNoUnit, "H/m"},
    {3610, 9.80665, kNoUnit, "m/s²"},  // standard gravity, exact by convention
    {3611, 6.67430e-11, kNoUnit, "m³/(kg·s²)"},
    {3612, 6.62607015e-34, kNoUnit, "J·s"},          // h, exact
    {3613, 1.0545718176461565e-34, kNoUnit, "J·s"},  // h / 2π, exact
    {3614, 1.602176634e-19, kNoUnit, "C"},           // e, exact
    {3615, 9.1093837015e-31, kKilograms, "kg"},
    {3616, 175882001076, kNoUnit, "C/kg"},
    {3617, 1.67262192369e-27, kKilograms, "kg"},
    {3618, 1836.15267343, kNoUnit, ""},
    {3619, 0.0072973525693, kNoUnit, ""},
    {3620, 2.0678338484619295e-15, kNoUnit, "Wb"},  // h / 2e, exact
    {3621, 96485.33212331001, kNoUnit, "C/mol"},    // N_A · e, exact
    {3622, 10973731.568160, kNoUnit, "m⁻¹"},
    {3623, 0.0529177210903, kNoUnit, "nm"},
    {3624, 9.2740100783e-24, kNoUnit, "J/T"},
    {3625, 5.0507837461e-27, kNoUnit, "J/T"},
    {3626, 1239.8419843320025, kNoUnit, "nm·V"},  // hc / e, exact
    {3627, 241798924208491.8, kNoUnit, "Hz/V"},   // e / h, exact
    {3628, 0.00242631023867, kNoUnit, "nm"},
    {3629, 0.0028977719551851727, kNoUnit, "m·K"},  // hc / (k · 4.965114231744...), exact
    {3630, 11.9, kNoUnit, ""},
    {3631, 3.9, kNoUnit, ""},
    {3632, 1e-12, kNoUnit, "W/m²"},
}};

void RecallConstant(int i, int topRow) {
    if (i < 0 || i >= kConstantCount) return;
    const PhysicalConstant& constant = kPhysicalConstants[static_cast<size_t>(i)];
    LiftForNewValue();
    SetX(constant.value);
    SetXTag(constant.unit);
    SetEntryFlag(entry_flag::kEntering, false);
    g_calc.lastConstant = static_cast<uint16_t>(std::clamp(topRow, 0, kConstantCount - 1));
}

}  // namespace tallix
