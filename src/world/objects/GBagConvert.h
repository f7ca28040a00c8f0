#pragma once
// The conversions that property-change handlers apply to a bag value (the
// handlers get the value as the server sent it): numbers, booleans and
// numeric texts to a number, anything to a text. A value that does not
// convert (a null, a text that is no number, a date, a nested node) gives 0.
// Integers round halves to even, as the server's own conversion does.

#include <cstdint>
#include <string>

#include "core/codec/GPropertyBag.h"

namespace bagconvert {
int32_t ToInt32(const GBagValue& value);
float ToSingle(const GBagValue& value);
std::string ToText(const GBagValue& value);
}  // namespace bagconvert
