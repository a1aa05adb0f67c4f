// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads typed values off the fuzzer's bytes; past the end everything reads as 0.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tallix::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        T value{};
        const size_t n = sizeof(T) < Remaining() ? sizeof(T) : Remaining();
        if (n > 0) std::memcpy(&value, data_ + pos_, n);
        pos_ += n;
        return value;
    }

    size_t Remaining() const { return size_ - pos_; }
    const uint8_t* Rest() const { return data_ + pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace tallix::fuzz
