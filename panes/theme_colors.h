// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tabulated colours and measures of the eight themes.

#include <array>

#include "panes/theme.h"

namespace tallix {

// Slot by slot, theme 1 to 8.
extern const std::array<std::array<Rgb, kBuiltInThemes>, kColorSlots> kThemeColors;

struct MetricChange {
    int32_t FrameMetrics::*measure;
    int32_t value;
};

struct ThemeDefinition {
    uint16_t id;
    std::string_view name;
    int32_t border, show, color, active, keys, size, shadow;
    std::array<MetricChange, 5> metricChanges;
    int metricChangeCount;
};

extern const std::array<ThemeDefinition, kBuiltInThemes> kThemeDefinitions;

}  // namespace tallix
