// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every engine test starts from the records of a first start.

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/dispatcher.h"
#include "core/records.h"
#include "engine/undo.h"

namespace tallix::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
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
