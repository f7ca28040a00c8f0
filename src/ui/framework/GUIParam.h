#pragma once
// Show parameters of windows as plain values: a number of any integer or
// floating kind (or a flag), a flag, a text. False when the value is of
// another kind.

#include <any>
#include <cstdint>
#include <string>

namespace GUIParam {

bool ToInt64(const std::any& v, int64_t& out);
bool ToBool(const std::any& v, bool& out);
bool ToString(const std::any& v, std::string& out);
// The value's text form: a text as it stands, a number in decimal, a flag as
// "True" or "False"; empty for anything else.
std::string ToText(const std::any& v);

}  // namespace GUIParam
