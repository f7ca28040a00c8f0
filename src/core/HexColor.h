#pragma once
// Colour codes of the master data: six hexadecimal digits without a prefix, two
// per channel in the order red, green, blue ("FF0000" is red); characters after
// the sixth are ignored and alpha is always full.

#include <optional>
#include <string_view>

#include "engine/Math.h"

// The colour of `text`; nullopt when it has fewer than six characters or its
// first six are not all hexadecimal digits.
std::optional<engine::Color32> ParseHexColor(std::string_view text);
