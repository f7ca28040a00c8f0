/*
 * Turns text into integers, floating-point numbers, booleans and enum values, and reports bad text
 * by returning false. The integer parsers share one path: split off the sign, read the digits as
 * an unsigned magnitude, then check it against the target's range. ParseFloat narrows what
 * ParseDouble accepts, and ParseEnumText tries a whole number before it looks up names. The Parse
 * functions write `out` only on success, so a caller's default survives a failure.
 */
#include "core/GUtil_Parse.h"

#include "engine/AsciiText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

namespace GUtil {

namespace parse_detail {

namespace {

using engine::ascii::EqualsIgnoreCase;
using engine::ascii::Trim;

// Sign and digits of an integer text; false when anything else is there.
bool SplitInteger(std::string_view s, bool& negative, std::string_view& digits) {
  s = Trim(s);
  negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Tested after the sign is taken off, so a lone "-" is refused; "+7" gives the digits "7", and
  // "+-7" fails in the loop below.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  digits = s;
  return true;
}

// Whether a number text ("12.5e3": digits, an optional "." fraction and an
// optional exponent) that does not fit a double is too large rather than too
// small: its decimal exponent is then above 0.
bool BeyondLargest(std::string_view number) {
  // Only a lower-case "e" is looked for; ParseDouble writes it that way whatever the input had.
  size_t e = number.find('e');
  std::string_view mantissa = number.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // Capped so that a very long exponent cannot overflow the 64-bit value.
    for (char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000);
    if (negative) exponent = -exponent;
  }
  size_t dot = mantissa.find('.');
  if (dot == std::string_view::npos) dot = mantissa.size();
  size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;  // zero
  // The power of ten of the first non-zero digit: 1 for "12.5" (dot 2, first 0), -2 for "0.05"
  // (dot 1, first 3).
  int64_t scale = first < dot ? static_cast<int64_t>(dot - first) - 1 : -static_cast<int64_t>(first - dot);
  // Comparing with 0 is enough because the text is already known not to fit: "1e400" gives 400,
  // "1e-400" gives -400.
  return scale + exponent > 0;
}

bool DigitsToUInt(std::string_view digits, uint64_t& out) {
  // Digits beyond the 64-bit unsigned range come back as an error, so the callers check only their
  // own narrower limits.
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

}  // namespace

bool ParseInt64(std::string_view s, int64_t& out) {
  bool neg = false;
  std::string_view digits;
  uint64_t mag = 0;
  if (!SplitInteger(s, neg, digits) || !DigitsToUInt(digits, mag)) return false;
  if (neg) {
    // The negative side reaches one further than the positive: a magnitude of 9223372036854775808
    // is allowed only with a minus.
    if (mag > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return false;
    // Negating mag - 1 and then subtracting 1 reaches the smallest value without overflow; 0 is
    // set apart because mag - 1 would wrap.
    out = mag == 0 ? 0 : -static_cast<int64_t>(mag - 1) - 1;
  } else {
    if (mag > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    out = static_cast<int64_t>(mag);
  }
  return true;
}

bool ParseUInt64(std::string_view s, uint64_t& out) {
  bool neg = false;
  std::string_view digits;
  uint64_t mag = 0;
  if (!SplitInteger(s, neg, digits) || !DigitsToUInt(digits, mag)) return false;
  if (neg && mag != 0) return false;  // "-0" is zero
  out = mag;
  return true;
}

bool ParseDouble(std::string_view s, double& out) {
  s = Trim(s);
  bool neg = false;
  // Taken off by hand because std::from_chars refuses a leading "+"; the words below are then
  // compared without it.
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (EqualsIgnoreCase(s, "Infinity")) {
    out = neg ? -HUGE_VAL : HUGE_VAL;
    return true;
  }
  if (EqualsIgnoreCase(s, "NaN")) {
    out = std::nan("");
    return true;
  }
  // Digits with "," between them in the integer part, an optional "." fraction and
  // an optional exponent; the separators are dropped before the conversion.
  std::string clean;
  clean.reserve(s.size());
  size_t i = 0;
  bool intDigits = false, fracDigits = false;
  // A comma needs only some digit before it, and group sizes are not checked: "1,234" and "12,34"
  // both read as 1234, while ",5" is refused.
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == ',' && intDigits))) {
    if (s[i] != ',') {
      clean.push_back(s[i]);
      intDigits = true;
    }
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      clean.push_back(s[i++]);
      fracDigits = true;
    }
  }
  // One side of the point is enough: "5." and ".5" pass, "." does not.
  if (!intDigits && !fracDigits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) clean.push_back(s[i++]);
    bool expDigits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      clean.push_back(s[i++]);
      expDigits = true;
    }
    if (!expDigits) return false;
  }
  if (i != s.size()) return false;
  if (clean.front() == '.') clean.insert(clean.begin(), '0');
  double v = 0;
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (r.ptr != clean.data() + clean.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Too small becomes zero; too large does not fit the type. (The conversion
    // leaves `v` alone here, so the text tells which.)
    if (BeyondLargest(clean)) return false;
    v = 0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  // The sign goes on last, so "-0" and a negative number too small to hold both give negative
  // zero.
  out = neg ? -v : v;
  return true;
}

bool ParseFloat(std::string_view s, float& out) {
  double d = 0;
  if (!ParseDouble(s, d)) return false;
  // Checked before the cast, which is undefined for a finite value out of range: "1e39" is
  // refused, while "Infinity" and "NaN" pass through.
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

// Trailing NUL characters are dropped after the trim. Only the two words count, in any letter
// case; "1" and "0" are refused.
bool ParseBool(std::string_view s, bool& out) {
  s = Trim(s);
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  if (EqualsIgnoreCase(s, "True")) {
    out = true;
    return true;
  }
  if (EqualsIgnoreCase(s, "False")) {
    out = false;
    return true;
  }
  return false;
}

bool ParseEnumText(std::span<const EnumNameEntry> entries, std::string_view s, int64_t& out, std::string& reason) {
  s = Trim(s);
  if (s.empty()) {
    reason = "Must specify valid information for parsing in the string.";
    return false;
  }
  if ((s.front() >= '0' && s.front() <= '9') || s.front() == '-' || s.front() == '+') {
    bool neg = false;
    std::string_view digits;
    // A whole number is accepted even if no entry has that value. Text that merely starts like a
    // number, such as "3D", falls through to the name lookup.
    if (SplitInteger(s, neg, digits)) {
      if (ParseInt64(s, out)) return true;
      reason = "Value was either too large or too small for the enumeration.";
      return false;
    }
  }
  int64_t value = 0;
  size_t start = 0;
  // Names are combined as flags: "A, B" with the values 1 and 4 gives 5. The `<=` lets a trailing
  // comma produce one more, empty part, which is looked up like any other name instead of being
  // ignored.
  while (start <= s.size()) {
    size_t comma = s.find(',', start);
    std::string_view part = Trim(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    const EnumNameEntry* hit = nullptr;
    // Case matters here, unlike in ParseBool, and the first entry with the name wins.
    for (const auto& e : entries)
      if (e.name == part) {
        hit = &e;
        break;
      }
    if (!hit) {
      reason = "Requested value '" + std::string(part) + "' was not found.";
      return false;
    }
    value |= hit->value;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  out = value;
  return true;
}

}  // namespace parse_detail

// The type descriptor alone decides which text is valid and what goes into `val`.
bool TryParse(const GType& t, std::string_view s, std::any& val) { return t.Parse(s, val); }

}  // namespace GUtil
