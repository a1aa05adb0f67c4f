// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every engine test starts from the records of a first start, with nothing
// to undo, and presses keys.

#include <initializer_list>

#include "engine/dispatcher.h"
#include "engine/undo.h"
#include "tests/support/records_fixture.h"

namespace tallix::testing {

class EngineTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        ResetUndo();
    }

    // Runs the keys in order; returns whether the last one was accepted.
    static bool Keys(std::initializer_list<FunctionCode> codes) {
        bool accepted = false;
        for (FunctionCode c : codes) accepted = ProcessKey(c);
        return accepted;
    }
};

}  // namespace tallix::testing
