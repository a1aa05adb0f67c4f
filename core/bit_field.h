// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named bit fields of the 16-bit flag and configuration words.

#include <cstdint>

namespace tallix {

struct BitField {
    uint16_t mask;
    int shift;

    constexpr unsigned Get(uint16_t word) const { return (word & mask) >> shift; }
    constexpr void Set(uint16_t& word, unsigned value) const {
        word = static_cast<uint16_t>((word & ~mask) | ((value << shift) & mask));
    }
};

constexpr bool HasBit(uint16_t word, uint16_t bit) { return (word & bit) != 0; }
constexpr void SetBit(uint16_t& word, uint16_t bit, bool on) {
    word = static_cast<uint16_t>(on ? (word | bit) : (word & ~bit));
}

}  // namespace tallix
