#pragma once
// The head-up display's conversions of the boxed values that commands and
// unit changes carry (std::any): any number, flag or numeric text to a
// number, anything to a text. An empty box, or one that does not convert,
// gives 0, false or the empty text; numbers round halves to even when they
// become integers.

#include <any>
#include <cstdint>
#include <string>

namespace GHudValue {

int32_t ToInt(const std::any& v);
float ToFloat(const std::any& v);
bool ToBool(const std::any& v);
std::string ToText(const std::any& v);

}  // namespace GHudValue
