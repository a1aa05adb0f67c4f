// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statistics: the sums, means, deviations and the linear regression.

#include "core/function_codes.h"

#include "core/value_tags.h"

namespace tallix {

// The result labels of the statistics keys.
namespace stat_tag {
inline constexpr ValueTag kN = 1300;
inline constexpr ValueTag kSumX = 1301;
inline constexpr ValueTag kSumX2 = 1302;
inline constexpr ValueTag kSumY = 1303;
inline constexpr ValueTag kSumY2 = 1304;
inline constexpr ValueTag kSumXY = 1305;
inline constexpr ValueTag kMeanX = 1306;
inline constexpr ValueTag kMeanXW = 1307;
inline constexpr ValueTag kMeanY = 1308;
inline constexpr ValueTag kStdDevX = 1309;
inline constexpr ValueTag kStdDevY = 1310;
inline constexpr ValueTag kPopStdDevX = 1311;
inline constexpr ValueTag kPopStdDevY = 1312;
inline constexpr ValueTag kEstimateX = 1313;
inline constexpr ValueTag kEstimateY = 1314;
inline constexpr ValueTag kCorrelation = 1315;
inline constexpr ValueTag kSlope = 1316;
}  // namespace stat_tag

// Σ+, Σ-, the sums, means, x̂,r, ŷ,m, s and σ, for ExecuteFunction.
bool ExecuteStatisticsFunction(FunctionCode code);

// The least-squares line y = m·x + b through the accumulated points, with
// its correlation coefficient r.
struct RegressionLine {
    double m;
    double b;
    double r;
};
RegressionLine FitLine();

}  // namespace tallix
