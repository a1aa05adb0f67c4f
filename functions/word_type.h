// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Integer word types: a value is an integer of a width and signedness when its
// tag is one of the six word-type tags.

#include <cstdint>

#include "core/value_tags.h"

namespace tallix {

bool IsWordType(ValueTag tag);
// The tag itself when it is a word type, else the default word type's tag
// (0 when the configuration holds an index above 5).
ValueTag WordTypeOf(ValueTag tag);
int WordTypeBytes(ValueTag tag);
uint32_t WordTypeMask(ValueTag tag);
bool IsSignedWordType(ValueTag tag);
// 0 when the tag is a word type, the tag otherwise.
ValueTag DropWordType(ValueTag tag);
// The default word type's tag from the configuration.
ValueTag DefaultWordType();

// Readers: the double, described by its source tag, as an integer of the
// reader's type (unsigned readers give 0..mask, signed ones sign-extend).
int32_t ToU8(double value, ValueTag sourceTag);
int32_t ToS8(double value, ValueTag sourceTag);
int32_t ToU16(double value, ValueTag sourceTag);
int32_t ToS16(double value, ValueTag sourceTag);
uint32_t ToU32(double value, ValueTag sourceTag);
int32_t ToS32(double value, ValueTag sourceTag);
// The reader of word type t; a t that is no word type reads as WordTypeOf(t)
// does (as 32-bit signed when no default type is configured).
int64_t ReadAsWordType(double value, ValueTag sourceTag, ValueTag t);
// The low bits of an integer reduced to the width and signedness of t.
int64_t ReduceToWordType(int64_t bits, ValueTag t);

// Converts X to WordTypeOf(tag) and tags it so; returns the type.
ValueTag ConvertToWordType(ValueTag tag);

}  // namespace tallix
