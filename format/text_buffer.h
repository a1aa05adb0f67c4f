// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small fixed-capacity text under construction: number texts are short and
// built on every repaint, so they are assembled without allocating.

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace tallix {

class TextBuffer {
public:
    static constexpr size_t kCapacity = 48;

    void Push(char c) {
        if (size_ < kCapacity) data_[size_++] = c;
    }
    void Append(std::string_view text) {
        for (char c : text) Push(c);
    }
    void Repeat(char c, size_t count) {
        for (size_t i = 0; i < count; ++i) Push(c);
    }
    void AppendInt(int value) {
        std::array<char, 16> digits;
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        Append(std::string_view(digits.data(), static_cast<size_t>(result.ptr - digits.data())));
    }
    size_t Size() const { return size_; }
    std::string_view View() const { return {data_.data(), size_}; }
    std::string Str() const { return std::string(View()); }

private:
    std::array<char, kCapacity> data_{};
    size_t size_ = 0;
};

}  // namespace tallix
