// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/old_preferences.h"

#include <cstring>

namespace tallix {

namespace {

// Version history of the value:
//   1  flags A bit 13 was a tap flag; word C held one tap field
//   2  precedence takes flags A bit 13; word B gains the word type
//   3  three tap fields in word C; the RPN stack size; quick switch
//   4  tap fields count two further forms; flags A bit 12 retired
//   5  tap fields moved to word B, three bits each
//   6  tap fields back in word C, four bits each (the current layout)
constexpr uint16_t kCurrentVersion = 6;

constexpr uint16_t Bits(uint16_t word, int low, int count) {
    return static_cast<uint16_t>((word >> low) & ((1u << count) - 1));
}

constexpr uint16_t Place(uint16_t value, int low) { return static_cast<uint16_t>(value << low); }

constexpr uint16_t Bit(int n) { return static_cast<uint16_t>(1u << n); }

constexpr int kTapFieldLow[3] = {2, 6, 10};  // left, centre, right in word C

void From1To2(OldPreferences& p) {
    if (p.flagsA & Bit(13)) p.wordC = static_cast<uint16_t>((p.wordC & ~0x0038) | Bit(2));
    p.flagsA &= static_cast<uint16_t>(~Bit(13));
    p.wordB = static_cast<uint16_t>((p.wordB & ~Bit(5)) | 0x50);
}

void From2To3(OldPreferences& p) {
    const uint16_t left = Bits(p.wordC, 2, 4);
    p.wordC = static_cast<uint16_t>((p.wordC & ~0x3FC0) | Place(left, 6) | Place(left, 10));
    p.stackSize = 4;
    p.flagsA |= Bit(14);
    p.wordB = static_cast<uint16_t>((p.wordB & ~Bit(5)) | 0x51);
}

void From3To4(OldPreferences& p) {
    for (int low : kTapFieldLow) {
        const uint16_t field = Bits(p.wordC, low, 4);
        if (field == 0) continue;
        p.wordC = static_cast<uint16_t>((p.wordC & ~Place(0xF, low)) | Place((field + 2) & 0xF, low));
    }
    p.flagsA &= static_cast<uint16_t>(~Bit(12));
}

void From4To5(OldPreferences&) {}

void From5To6(OldPreferences& p) {
    p.wordC = static_cast<uint16_t>((p.wordC & 0xC003) | Place(Bits(p.wordB, 1, 3), 2) | Place(Bits(p.wordB, 7, 3), 6) |
                                    Place(Bits(p.wordB, 10, 3), 10));
    p.wordB &= 0xE071;  // bits 0, 4-6 and 13-15
}

// Step n upgrades version n + 1 to version n + 2.
void (*const kSteps[])(OldPreferences&) = {From1To2, From2To3, From3To4, From4To5, From5To6};

template <typename T>
T At(std::span<const uint8_t, kOldPreferencesSize> bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

OldPreferences ReadOldPreferences(std::span<const uint8_t, kOldPreferencesSize> bytes) {
    return {At<uint16_t>(bytes, 0), At<uint16_t>(bytes, 2), At<uint8_t>(bytes, 4), At<uint16_t>(bytes, 12),
            At<uint16_t>(bytes, 14)};
}

void UpgradeOldPreferences(OldPreferences& prefs, size_t valueSize) {
    if (valueSize < 2 || prefs.version < 1 || prefs.version >= kCurrentVersion) return;
    for (uint16_t version = prefs.version; version < kCurrentVersion; ++version) kSteps[version - 1](prefs);
    prefs.version = kCurrentVersion;
}

ConfigRecord ConfigFromOldPreferences(const OldPreferences& p) {
    ConfigRecord config{};
    config.configVersion = kRecordVersion;
    config.config1 =
        static_cast<uint16_t>(Bits(p.flagsA, 0, 1) | Place(Bits(p.flagsA, 13, 1), 1) | Place(p.stackSize & 0x1F, 2) |
                              Place(Bits(p.wordB, 4, 3), 7) | Place(Bits(p.flagsA, 3, 6), 10));
    config.config2 =
        static_cast<uint16_t>(Bits(p.wordB, 15, 1) | Place(Bits(p.wordB, 0, 1), 1) | Place(Bits(p.flagsA, 2, 1), 3));
    config.config3 = static_cast<uint16_t>(Bits(p.flagsA, 14, 1) | Place(Bits(p.wordC, 2, 4), 1) |
                                           Place(Bits(p.wordC, 6, 4), 6) | Place(Bits(p.wordC, 10, 4), 11));
    config.config5 = Bits(p.flagsA, 1, 1);
    return config;
}

}  // namespace tallix
