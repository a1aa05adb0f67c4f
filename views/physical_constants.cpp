/*
 * Holds the table of constants and puts a chosen one into X with its unit. The position in the
 * table is the constant's index, both for the recall and for the list that shows the names.
 */
#include "views/physical_constants.h"

#include <algorithm>

#include "engine/evaluate.h"
#include "engine/records.h"

namespace tallix {

namespace {

constexpr ValueTag kNoUnit = kPlainNumber;
constexpr ValueTag kMetresPerSecond = 1910;
constexpr ValueTag kKilograms = 1906;

}  // namespace

// Reordering entries changes which constant an index recalls, and the number of entries has to
// agree with kConstantCount.
const std::array<PhysicalConstant, kConstantCount> kPhysicalConstants = {{
    {3600, 6.0221367e23, kNoUnit},
    {3601, 1.380658e-23, kNoUnit},
    {3602, 22.4141, kNoUnit},
    {3603, 8.31451, kNoUnit},
    {3604, 273.15, kNoUnit},
    {3605, 101.325, kNoUnit},
    {3606, 5.67051e-8, kNoUnit},
    {3607, 299792458, kMetresPerSecond},
    {3608, 8.85418781761e-12, kNoUnit},
    {3609, 1.25663706144e-6, kNoUnit},
    {3610, 9.80665, kNoUnit},
    {3611, 6.67259e-11, kNoUnit},
    {3612, 6.6260755e-34, kNoUnit},
    {3613, 1.05457266e-34, kNoUnit},
    {3614, 1.60217733e-19, kNoUnit},
    {3615, 9.1093897e-31, kKilograms},
    {3616, 175881962000, kNoUnit},
    {3617, 1.6726231e-27, kKilograms},
    {3618, 1836.152701, kNoUnit},
    {3619, 0.00729735308, kNoUnit},
    {3620, 2.06783461e-15, kNoUnit},
    {3621, 96485.309, kNoUnit},
    {3622, 10973731.534, kNoUnit},
    {3623, 0.0529177249, kNoUnit},
    {3624, 9.2740154e-24, kNoUnit},
    {3625, 5.0507866e-27, kNoUnit},
    {3626, 1239.8425, kNoUnit},
    {3627, 241798830000000, kNoUnit},
    {3628, 0.00242631058, kNoUnit},
    {3629, 0.002897756, kNoUnit},
    {3630, 11.9, kNoUnit},
    {3631, 3.9, kNoUnit},
    {3632, 1e-12, kNoUnit},
}};

void RecallConstant(int i, int topRow) {
    // An index outside the table leaves the stack and the remembered row as they are.
    if (i < 0 || i >= kConstantCount) return;
    const PhysicalConstant& constant = kPhysicalConstants[static_cast<size_t>(i)];
    // The lift comes first, since SetX would otherwise replace a value that should move up.
    LiftForNewValue();
    SetX(constant.value);
    SetXTag(constant.unit);
    SetEntryFlag(entry_flag::kEntering, false);
    // What is remembered is the list's top row, not the recalled constant. It is limited before
    // the cast, as -1 would turn into 65535.
    g_calc.lastConstant = static_cast<uint16_t>(std::clamp(topRow, 0, kConstantCount - 1));
}

}  // namespace tallix
