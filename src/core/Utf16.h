#pragma once
// Text lengths as the original platform counted them: in UTF-16 code units.
// A UTF-8 sequence of four bytes (a character outside the basic plane) counts
// two; every other character counts one; a stray byte of broken UTF-8 counts one.

#include <cstddef>
#include <string_view>

size_t Utf16Length(std::string_view utf8);
