// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorder: watches one key through ProcessKey, from the state before it
// to the state after it, and prints on the tape what the key computed.

#include "core/function_codes.h"
#include "core/value_tags.h"

namespace tallix {

// What the recorder needs of the state before a key.
struct KeyBefore {
    FunctionCode code;
    bool entering;
    bool hyp;
    bool operatorPending;
    bool rpn;
    double x, y;
    ValueTag xTag, yTag;
    uint16_t xIndex, yIndex;
    uint16_t opCount;
    FunctionCode topOp;
    int16_t parenDepth;
    int32_t prefix;
    int32_t regOp;
    int32_t lastOp;
    double lastX;
};

// Constructed at the start of ProcessKey; prints what the key did when the
// key is over. accepted is the key's accepted flag, read at the end.
class TapeObserver {
public:
    TapeObserver(FunctionCode code, const bool& accepted);
    ~TapeObserver();
    TapeObserver(const TapeObserver&) = delete;
    TapeObserver& operator=(const TapeObserver&) = delete;

private:
    KeyBefore before_;
    const bool& accepted_;
    bool recording_;
};

}  // namespace tallix
