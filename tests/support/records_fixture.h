// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test of the machine's state starts from the records of a first start.

#include <gtest/gtest.h>

#include "core/records.h"

namespace tallix::testing {

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
};

}  // namespace tallix::testing
