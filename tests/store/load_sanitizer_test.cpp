// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <functional>
#include <random>

#include "engine/undo.h"

#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::StoreTest;

// Saves records holding impossible values, loads them again and checks that loading brings them
// back into range. The first test takes a table of cases, each with one function that does the
// damage and one that checks the repair; the second fills the records with random bytes and runs
// random keys, undo and redo on the result. Both work on the global records, and both start each
// case or round with the store closed and its folder removed. Running keys after the load puts the
// repaired values to use, where a missed one could lead out of a table.
class LoadRepairs : public StoreTest {};

struct RepairCase {
    const char* name;
    std::function<void()> damage;  // applied to the records before they are saved
    std::function<void()> check;   // after loading them again
};

TEST_F(LoadRepairs, ValuesThatWouldLeadOutOfATableAreBroughtBack) {
    const RepairCase cases[] = {
        {"more pending operations than places", [] { g_calc.opCount = 41; },
         [] {
             // A count past the places is not clipped to the maximum: the pending operations are
             // dropped as a whole, and the parentheses with them.
             EXPECT_EQ(g_calc.opCount, 0);
             EXPECT_EQ(g_calc.parenDepth, 0);
         }},
        {"a pending operation that is no code",
         [] {
             g_calc.opCount = 2;
             g_calc.opStack[0] = code::kAdd;
             // One bad code costs the valid kAdd before it too, as the check expects a count of 0,
             // not 1.
             g_calc.opStack[1] = 999;
         },
         [] { EXPECT_EQ(g_calc.opCount, 0); }},
        {"a parenthesis depth below zero",
         [] {
             g_calc.opCount = 3;
             g_calc.opStack[0] = code::kAdd;
             g_calc.opStack[1] = code::kOpenParen;
             g_calc.opStack[2] = code::kOpenParen;
             // The depth is counted again from the pending operations: one kAdd and two kOpenParen
             // give 2, whatever was stored.
             g_calc.parenDepth = -3;
         },
         [] {
             EXPECT_EQ(g_calc.opCount, 3);
             EXPECT_EQ(g_calc.parenDepth, 2);
         }},
        {"a cash flow below none", [] { g_regs.cfLast = -5; }, [] { EXPECT_EQ(g_regs.cfLast, -1); }},
        {"a cash flow past the last register", [] { g_regs.cfLast = 150; },
         [] {
             EXPECT_EQ(g_regs.cfLast, 99);
             // The repair must leave the record marked as changed, so that the corrected value
             // counts as unsaved.
             EXPECT_TRUE(g_regDirty);
         }},
        {"a macro longer than its places", [] { g_macro.macroLength = 200; },
         [] {
             // Unlike the pending operations, a macro that is too long is cut to its places and
             // not dropped.
             EXPECT_EQ(g_macro.macroLength, 63);
             EXPECT_TRUE(g_macroDirty);
         }},
        {"a macro key that is no code",
         [] {
             g_macro.macroLength = 3;
             g_macro.macroKeys[1] = -4;
         },
         [] { EXPECT_EQ(g_macro.macroKeys[1], kNoFunction); }},
        {"a playback position past the macro",
         [] {
             g_macro.macroLength = 3;
             // The position goes back to the macro's length, 3, which is still allowed as the
             // place after the last key.
             g_calc.macroPos = 40;
         },
         [] { EXPECT_EQ(g_calc.macroPos, 3); }},
        {"an interrupted playback",
         [] {
             g_macro.macroLength = 3;
             g_calc.macroResumeKey = code::kRpn;
             SetModeFlag(mode_flag::kMacroPlaying | mode_flag::kMacroRunning, true);
         },
         [] {
             // A playback cut off while running comes back as paused, with its resume key kept.
             EXPECT_FALSE(ModeFlag(mode_flag::kMacroRunning)) << "else no undo step would ever be taken";
             EXPECT_TRUE(ModeFlag(mode_flag::kMacroPlaying) && ModeFlag(mode_flag::kMacroPaused));
             EXPECT_EQ(g_calc.macroResumeKey, code::kRpn);
         }},
        {"a playback returning to no input method",
         [] {
             SetModeFlag(mode_flag::kMacroPlaying | mode_flag::kMacroPaused, true);
             // The resume key has to name an input method: kRpn survives in the case above, a
             // digit key does not.
             g_calc.macroResumeKey = code::kDigit5;
         },
         [] { EXPECT_EQ(g_calc.macroResumeKey, kNoFunction); }},
        {"keyboard page 12", [] { SetKeyboardPage(12); }, [] { EXPECT_EQ(KeyboardPage(), 0); }},
        {"a pending prefix that is no prefix", [] { g_calc.pendingPrefix = 7; },
         [] { EXPECT_EQ(g_calc.pendingPrefix, kNoFunction); }},
        {"a prefix with an unknown operation and digit",
         [] {
             // The three fields are repaired one by one: the valid prefix stays while the
             // operation and the digit beside it go back to none.
             g_calc.pendingPrefix = code::kStoreTwo;
             g_calc.pendingRegOp = 99;
             g_calc.pendingRegDigit = 12;
         },
         [] {
             EXPECT_EQ(g_calc.pendingPrefix, code::kStoreTwo);
             EXPECT_EQ(g_calc.pendingRegOp, kNoFunction);
             EXPECT_EQ(g_calc.pendingRegDigit, kNoTensDigit);
         }},
        {"a pending format key that is none", [] { g_calc.pendingFormat = 3; },
         [] { EXPECT_EQ(g_calc.pendingFormat, kNoFunction); }},
        {"last keys that are no codes",
         [] {
             g_calc.lastKey = 300;
             g_calc.lastRepeatKey = -2;
             g_calc.lastOp = 1000;
         },
         [] {
             EXPECT_EQ(g_calc.lastKey, kNoFunction);
             EXPECT_EQ(g_calc.lastRepeatKey, kNoFunction);
             EXPECT_EQ(g_calc.lastOp, kNoFunction);
         }},
        {"user keys outside the codes",
         [] {
             g_userKeys.keys[0] = 252;
             g_userKeys.keys[1] = -1;
             // kNoFunction and kRightShift are both allowed here and must come through unchanged;
             // only 252 and -1 are replaced.
             g_userKeys.keys[2] = kNoFunction;
             g_userKeys.keys[3] = code::kRightShift;
         },
         [] {
             EXPECT_EQ(g_userKeys.keys[0], kNoFunction);
             EXPECT_EQ(g_userKeys.keys[1], kNoFunction);
             EXPECT_EQ(g_userKeys.keys[2], kNoFunction);
             EXPECT_EQ(g_userKeys.keys[3], code::kRightShift);
             EXPECT_TRUE(g_userKeysDirty);
         }},
        {"an entry text without its end",
         [] {
             // Filling the whole array leaves no terminating zero, so reading it as a string would
             // run past its end. The repair empties the text and ends the entry.
             g_calc.entryText.fill('9');
             SetEntryFlag(entry_flag::kEntering, true);
         },
         [] {
             EXPECT_EQ(g_calc.entryText[0], '\0');
             EXPECT_FALSE(Entering());
         }},
        {"digit counts that disagree with the text",
         [] {
             // The text decides over the stored counts: 1, 2, 3 and 4 make four mantissa digits, 5
             // and 6 two exponent digits, and sign and point do not count. The exponent flag,
             // which the damage never sets, has to follow from the text as well.
             std::strcpy(g_calc.entryText.data(), "-123.4e56");
             SetEntryFlag(entry_flag::kEntering, true);
             g_calc.mantissaDigits = 0;
             g_calc.exponentDigits = 9;
         },
         [] {
             EXPECT_TRUE(Entering());
             EXPECT_EQ(g_calc.mantissaDigits, 4);
             EXPECT_EQ(g_calc.exponentDigits, 2);
             EXPECT_TRUE(EntryFlag(entry_flag::kExponentEntry));
         }},
        {"more digits than the base allows",
         [] {
             // Thirteen digits are too many here, and the entry is ended rather than shortened.
             std::strcpy(g_calc.entryText.data(), "1234567890123");
             SetEntryFlag(entry_flag::kEntering, true);
         },
         [] { EXPECT_FALSE(Entering()); }},
        {"word type 7 and 15 display digits",
         [] {
             config1_field::kWordType.Set(g_config.config1, 7);
             config1_field::kDisplayDigits.Set(g_config.config1, 15);
         },
         [] {
             EXPECT_EQ(DefaultWordTypeIndex(), 5);
             EXPECT_EQ(DisplayDigitsSetting(), 0);
             EXPECT_TRUE(g_configDirty);
         }},
        {"angle mode 3 and view 2",
         [] {
             mode_flag::kAngleMode.Set(g_calc.modeFlags, 3);
             view_flag::kViewMode.Set(g_calc.viewFlags, 2);
         },
         [] {
             EXPECT_EQ(CurrentAngleMode(), AngleMode::Degrees);
             EXPECT_EQ(ViewMode(), View::Advanced);
         }},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case left its store open, so it is closed before its files are removed.
        CloseStore();
        std::filesystem::remove_all(Dir());
        // The keys run after the last check changed the records, so each case starts again from
        // the defaults and holds only its own damage.
        ResetAllRecords();
        c.damage();
        g_configDirty = g_regDirty = g_macroDirty = g_userKeysDirty = true;
        ASSERT_TRUE(OpenStore(StorePath()));
        // No LoadState comes between opening and saving, as it would replace the damaged values
        // before they reach the file.
        ASSERT_TRUE(SaveState());
        CloseStore();
        OpenAndLoad();
        c.check();
        // The keys that index with these values run cleanly afterwards.
        for (FunctionCode key : {code::kCFj, code::kNj, code::kPlay, code::kDigit1, code::kRecord, code::kShow,
                                 code::kStop, code::kPlay, code::kClear}) {
            ProcessKey(key);
        }
        // The repeat key is itself a value held in the record, so it is run as a key too.
        ProcessKey(g_calc.lastRepeatKey);
    }
}

// Records of random bytes with the right versions, as a damaged or foreign
// file could hold them: after loading, every key runs cleanly (the sanitizer
// build catches any access out of bounds) and the state stays consistent.
TEST_F(LoadRepairs, RandomRecordsLoadIntoAStateEveryKeyCanRun) {
    // The fixed seed gives the same bytes and keys on each run, so a failing round can be
    // repeated.
    std::mt19937 random(11);
    const auto fill = [&random](auto& record) {
        // Bytes may be written through a uint8_t pointer whatever the record's type, and this
        // reaches the padding too.
        auto* bytes = reinterpret_cast<uint8_t*>(&record);
        for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<uint8_t>(random());
    };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        CloseStore();
        std::filesystem::remove_all(Dir());
        fill(g_config);
        fill(g_regs);
        fill(g_calc);
        fill(g_macro);
        fill(g_userKeys);
        // Must follow the fills, which overwrite the version fields with random bytes as well.
        g_config.configVersion = g_regs.regVersion = g_calc.version = kRecordVersion;
        g_configDirty = g_regDirty = g_macroDirty = g_userKeysDirty = true;
        ASSERT_TRUE(OpenStore(StorePath()));
        ASSERT_TRUE(SaveState());
        CloseStore();
        OpenAndLoad();
        // Undo steps left from the round before would bring back a state that this load never
        // produced.
        ResetUndo();
        for (int key = 0; key < 60; ++key) {
            // Values 0 to 255 go to ProcessKey, including some that are no function code; 256 and
            // 257 stand for undo and redo.
            const int code = static_cast<int>(random() % 258);
            if (code == 256) {
                Undo();
            } else if (code == 257) {
                Redo();
            } else {
                ProcessKey(code);
            }
            // The limits are checked after each key and not just after the load, so the step that
            // breaks one is the step that fails.
            ASSERT_LE(g_calc.opCount, kOpStackSize);
            ASSERT_GE(g_calc.parenDepth, 0);
            ASSERT_LE(g_macro.macroLength, kMacroSlots);
            // -1 stands for no cash flows, so the valid range starts one below the first register.
            ASSERT_GE(g_regs.cfLast, -1);
            ASSERT_LT(g_regs.cfLast, kUserRegisters);
            ASSERT_LT(KeyboardPage(), kPageCount);
            // The search is bounded by the array's size, so it stays inside even when the
            // terminating zero is missing.
            ASSERT_NE(std::memchr(g_calc.entryText.data(), 0, g_calc.entryText.size()), nullptr);
        }
    }
}

}  // namespace
}  // namespace tallix
