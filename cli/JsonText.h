#pragma once
// Reading and writing JSON text. The reader takes any bytes: it is bounded in size and
// nesting, accepts only valid UTF-8 and strict JSON (no comments, trailing commas, leading
// zeros or duplicate keys) and reports the first fault with its line and column.

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/CJsonValue.h"

struct CJsonLimits {
    size_t maxBytes = size_t(64) << 20;  // larger texts are refused before parsing
    int maxDepth = 64;                   // arrays and objects nested deeper are refused
};

// Throws CJsonError ("line 3, column 7: expected ':'").
CJsonValue ParseJson(std::string_view text, const CJsonLimits& limits = CJsonLimits());

// Indented two spaces a level, one member a line; arrays without objects stay on one line
// when short. Bytes of strings that are not UTF-8 are written as U+FFFD, so the output is
// always valid JSON. Ends with a line break when indented.
std::string FormatJson(const CJsonValue& value, bool indented = true);

// The length of the UTF-8 sequence at s (1 to 4), or 0 when the bytes there are not a
// valid, shortest-form sequence of a scalar value.
size_t Utf8SequenceLength(std::string_view s);
