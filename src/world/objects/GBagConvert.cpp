#include "world/objects/GBagConvert.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/codec/ProtoValue.h"

namespace bagconvert {
namespace {
bool ToDouble(const GBagValue& value, double& out) {
  if (auto* i = std::get_if<int64_t>(&value)) {
    out = static_cast<double>(*i);
    return true;
  }
  if (auto* u = std::get_if<uint64_t>(&value)) {
    out = static_cast<double>(*u);
    return true;
  }
  if (auto* d = std::get_if<double>(&value)) {
    out = *d;
    return std::isfinite(*d);
  }
  if (auto* b = std::get_if<bool>(&value)) {
    out = *b ? 1.0 : 0.0;
    return true;
  }
  if (auto* s = std::get_if<std::string>(&value)) {
    const char* first = s->data();
    const char* last = first + s->size();
    while (first < last && *first == ' ') ++first;
    // The whole remaining text must be a number: "12" passes, while "12a" and "12 " stop short of
    // last and fail.
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && std::isfinite(out);
  }
  return false;
}
}  // namespace

int32_t ToInt32(const GBagValue& value) {
  // An int64 skips the double path; outside the int32 range it gives 0 instead of being cut down.
  if (auto* i = std::get_if<int64_t>(&value)) {
    if (*i > std::numeric_limits<int32_t>::max() || *i < std::numeric_limits<int32_t>::min()) return 0;
    return static_cast<int32_t>(*i);
  }
  double d = 0;
  if (!ToDouble(value, d)) return 0;
  // Rounding comes before the range test: 2.5 gives 2, 3.5 gives 4, and 2147483647.5 becomes
  // 2147483648, which is out of range and gives 0.
  d = std::nearbyint(d);  // the default rounding mode: halves to even
  if (d > std::numeric_limits<int32_t>::max() || d < std::numeric_limits<int32_t>::min()) return 0;
  return static_cast<int32_t>(d);
}

float ToSingle(const GBagValue& value) {
  double d = 0;
  return ToDouble(value, d) ? static_cast<float>(d) : 0.0f;
}

std::string ToText(const GBagValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (IsNull(value)) return "";
  return protojson::BagValueText(value);
}
}  // namespace bagconvert
