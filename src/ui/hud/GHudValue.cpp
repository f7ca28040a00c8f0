/*
 * Turns boxed values into plain integers, floats, flags and text. Number does the unboxing that
 * the numeric conversions share and hands back a double, which each caller then narrows in its own
 * way. ToBool asks it only after a bool and a text have been ruled out.
 */
#include "ui/hud/GHudValue.h"

#include <cmath>
#include <limits>

#include "core/GUtil_Parse.h"
#include "ui/framework/GUIParam.h"

namespace GHudValue {

namespace {

// The limits are tested before the cast because casting a double outside the int32_t range is
// undefined: 3e9 gives 2147483647, and NaN gives 0.
int32_t Clamp(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::nearbyint(d);  // halves to even, the default rounding mode
  if (d >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (d <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

// any_cast matches the exact type only, so float and double each need their own test.
bool Number(const std::any& v, double& out) {
  if (auto* f = std::any_cast<float>(&v)) return out = *f, true;
  if (auto* d = std::any_cast<double>(&v)) return out = *d, true;
  int64_t n = 0;
  if (GUIParam::ToInt64(v, n)) return out = static_cast<double>(n), true;
  std::string s;
  if (GUIParam::ToString(v, s)) {
    // Parsed into a local, so a text that fails leaves out unchanged.
    double parsed = 0;
    if (GUtil::parse_detail::ParseDouble(s, parsed)) return out = parsed, true;
  }
  return false;
}

}  // namespace

int32_t ToInt(const std::any& v) {
  double d = 0;
  return Number(v, d) ? Clamp(d) : 0;
}

float ToFloat(const std::any& v) {
  double d = 0;
  return Number(v, d) ? static_cast<float>(d) : 0.0f;
}

// A text is settled by ParseBool and never reaches Number. A number counts by being nonzero, so
// 0.4 is true here although ToInt makes it 0.
bool ToBool(const std::any& v) {
  if (auto* b = std::any_cast<bool>(&v)) return *b;
  std::string s;
  if (GUIParam::ToString(v, s)) {
    bool b = false;
    return GUtil::parse_detail::ParseBool(s, b) && b;
  }
  double d = 0;
  return Number(v, d) && d != 0;
}

std::string ToText(const std::any& v) { return GUIParam::ToText(v); }

}  // namespace GHudValue
