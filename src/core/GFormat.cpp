/*
 * Builds text from a format string with numbered items such as {0,8:N2} and a list of arguments.
 * TryFormat scans the string, copies literal text and hands each item to FormatValue, which sends
 * numbers on to FormatNumber. There a number becomes a sign, decimal digits and a scale, and the
 * standard and custom formats work on those digits alone, so rounding is decimal and happens once
 * the wanted number of places is known. Errors travel up as false, and FormatOrRaw turns them into
 * the unformatted string.
 */
#include "core/GFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/Utf16.h"

namespace GFormat {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale, the digits
// without leading or trailing zeros (none for zero).
struct Number {
  // Zero is never negative: the functions that can empty the digits also clear the sign.
  bool negative = false;
  std::string digits;
  int scale = 0;
  bool isInteger = false;

  bool IsZero() const { return digits.empty(); }
};

// The scale counts from the front, so dropping zeros at the end leaves the value alone: 1200 is
// "12" with scale 4.
void StripTrailingZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

Number FromInteger(bool negative, uint64_t magnitude) {
  Number n;
  n.isInteger = true;
  if (magnitude == 0) return n;
  n.negative = negative;
  n.digits = std::to_string(magnitude);
  n.scale = static_cast<int>(n.digits.size());
  StripTrailingZeros(n);
  return n;
}

// `precision` significant digits of a finite floating-point value.
Number FromReal(double v, int precision) {
  Number n;
  if (v == 0) return n;
  char buf[64];
  // One digit stands before the point, so precision - 1 follow it. 150.5 with 7 digits prints as
  // 1.505000e+02 and becomes "1505" with scale 3.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
  // buf is "d.ddddde+XX"
  n.negative = v < 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') n.digits += *p;
  // The exponent is for d.ddd while the scale is for 0.ddd, hence one more.
  n.scale = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  StripTrailingZeros(n);
  return n;
}

// Keeps `pos` digits from the first, rounding half away from zero; a number
// that rounds to nothing becomes zero and loses its sign.
void RoundNumber(Number& n, int pos) {
  std::string& d = n.digits;
  int i = 0;
  while (i < pos && i < static_cast<int>(d.size())) ++i;
  // `pos` can be zero or negative for small numbers. With two decimals 0.005 has pos 0, and its 5
  // rounds up to 0.01; 0.0004 has pos -1, which never equals i, and becomes zero.
  if (i == pos && i < static_cast<int>(d.size()) && d[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++d[static_cast<size_t>(i - 1)];
    } else {
      // Each digit kept was a 9, so the carry makes a new leading 1: 9.99 to one decimal becomes
      // "1" with scale 2, printed as 10.0.
      ++n.scale;
      d = "1";
      i = 1;
    }
  } else {
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '0') --i;
  }
  d.resize(static_cast<size_t>(i));
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
}

// The integer part's digits of a rounded number ("0" when there are none).
std::string IntegerDigits(const Number& n) {
  if (n.scale <= 0) return "0";
  std::string out;
  // Zeros stripped from the end are put back here: "12" with scale 4 gives 1200.
  for (int k = 0; k < n.scale; ++k)
    out += k < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(k)] : '0';
  return out;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t k = 0; k < n; ++k) {
    // A comma goes where a multiple of three digits remains: 1234567 gets them before the 2 and
    // the 5. The sign is not among the digits, so -100 gets none.
    if (k > 0 && (n - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return out;
}

// Fixed-point: F and N.
std::string FormatFixed(Number n, int decimals, bool group) {
  // Rounding comes before the sign is written, so -0.001 with two decimals prints 0.00 without a
  // minus. 1234.567 has scale 4, keeps 6 digits and gives 1234.57.
  RoundNumber(n, n.scale + decimals);
  std::string out = n.negative ? "-" : "";
  std::string whole = IntegerDigits(n);
  out += group ? GroupThousands(whole) : whole;
  if (decimals > 0) {
    out += '.';
    for (int k = 0; k < decimals; ++k) {
      // Negative while zeros stand between the point and the first digit: 0.05 has scale -1, so
      // its first decimal is a 0 and its second the 5.
      int idx = n.scale + k;
      out += (idx >= 0 && idx < static_cast<int>(n.digits.size())) ? n.digits[static_cast<size_t>(idx)] : '0';
    }
  }
  return out;
}

std::string FormatGeneral(Number n, int maxDigits, char expChar) {
  RoundNumber(n, maxDigits);
  std::string out = n.negative ? "-" : "";
  int digPos = n.scale;
  bool scientific = false;
  // The exponent form is for numbers with more integer digits than allowed or more than three
  // zeros after the point: 0.0001 (scale -3) stays as it is, 0.00001 becomes 1E-05, and 1234567
  // with 3 digits becomes 1.23E+06.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t d = 0;
  if (digPos > 0) {
    do {
      out += d < n.digits.size() ? n.digits[d++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  // The point appears only when digits are left or zeros must precede them, so no trailing zeros
  // are written.
  if (d < n.digits.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (d < n.digits.size()) out += n.digits[d++];
  }
  if (scientific) {
    int e = n.scale - 1;
    out += expChar;
    out += e < 0 ? '-' : '+';
    std::string ed = std::to_string(e < 0 ? -e : e);
    if (ed.size() < 2) ed.insert(0, 2 - ed.size(), '0');
    out += ed;
  }
  return out;
}

// The start of section `section` (0, 1 or 2) of a ';'-separated custom format;
// the first section when that one is missing or empty.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  size_t i = 0;
  int found = 0;
  while (i < f.size()) {
    char c = f[i++];
    // A semicolon that is quoted or escaped does not separate sections, so these are skipped
    // whole.
    if (c == '\'' || c == '"') {
      while (i < f.size() && f[i] != c) ++i;
      if (i < f.size()) ++i;
    } else if (c == '\\') {
      if (i < f.size()) ++i;
    } else if (c == ';') {
      if (++found == section) {
        if (i < f.size() && f[i] != ';') return i;
        // Returning 0 clearly means the first section, as later ones start behind at least one
        // semicolon.
        return 0;
      }
    }
  }
  return 0;
}

// A custom numeric format ("#,##0", "0.00", "#.0", "0%", "#,##0;(#,##0);zero").
std::string FormatCustom(Number number, std::string_view f) {
  size_t start = FindSection(f, number.IsZero() ? 2 : (number.negative ? 1 : 0));
  int digitCount = 0, decimalPos = 0, firstDigit = 0, lastDigit = 0;
  bool thousandSeps = false;
  // Measures the chosen section before anything is written. It runs a second time only when
  // rounding gives zero and there is a zero section: 0.2 with "0;-0;none" gives none. The number
  // is zero by then, so the second pass ends the loop.
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    int scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
    thousandSeps = false;
    for (size_t i = start; i < f.size() && f[i] != ';'; ++i) {
      char c = f[i];
      switch (c) {
        case '#': ++digitCount; break;
        case '0':
          // Positions are counted in digit placeholders: here the number before the first '0',
          // below the number up to and including the last one.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Commas in a row at one position are counted together. A comma at a later position
              // shows that the earlier one stood between digits and so asks for grouping.
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        // A percent sign multiplies by 100 by moving the scale: 0.25 goes from scale 0 to 2 and
        // prints as 25.
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          ++i;
          while (i < f.size() && f[i] != c) ++i;
          break;
        case '\\':
          if (i + 1 < f.size()) ++i;
          break;
        default: break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    // In "#,##0" the comma is at 1 and the point at 4, so it groups. In "0," both are at 1, so
    // 12345 prints as 12.
    if (thousandPos >= 0) {
      // Commas right before the decimal point divide by 1000 each.
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (!number.IsZero()) {
      // Scaling must precede rounding: 0.256 with "0%" becomes 25.6 and then 26, where rounding
      // first would lose the fraction.
      number.scale += scaleAdjust;
      RoundNumber(number, number.scale + digitCount - decimalPos);
      // Rounded to zero: the zero section, when there is one, takes over.
      if (number.IsZero()) {
        size_t zero = FindSection(f, 2);
        if (zero != start) {
          start = zero;
          continue;
        }
      }
    } else {
      number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // Both are now measured from the decimal point: the integer places that must show a digit, and
  // minus the decimals that must. "#,##0" gives 1 and 0, "0.00" gives 1 and -2.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  // `digPos` is the place being written, counted down: 1 is the units place and 0 the first
  // decimal. `adjust` is how many more integer digits the number has than the format has
  // placeholders, negative when it has fewer. 1234567 with "#,##0" starts at 7 and 3.
  int digPos = number.scale > decimalPos ? number.scale : decimalPos;
  int adjust = number.scale - decimalPos;

  // Where group separators go: after the digit with 3, 6, 9 ... digits to its
  // right before the decimal point.
  std::vector<int> sepPos;
  if (thousandSeps) {
    // The larger of the digits present and the zeros forced decides the grouping: 1234567 has 7
    // and gets separators at 3 and 6, 999 gets none.
    int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int p = 3; p < numDigits; p += 3) sepPos.push_back(p);
  }
  int sepIndex = static_cast<int>(sepPos.size()) - 1;

  std::string out;
  // A separate negative section brings its own marks, so -5 with "#,##0;(#,##0)" prints (5).
  if (number.negative && start == 0) out += '-';
  size_t dig = 0;
  auto nextDigit = [&]() -> char { return dig < number.digits.size() ? number.digits[dig] : '\0'; };
  auto afterDigit = [&]() {
    // Called before `digPos` moves on, so it still names the digit just written: the 1 of 1234567
    // is at 7, which is 6 + 1, and a comma follows.
    if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPos[static_cast<size_t>(sepIndex)] + 1) {
      out += ',';
      --sepIndex;
    }
  };
  bool decimalWritten = false;
  for (size_t i = start; i < f.size() && f[i] != ';'; ++i) {
    char c = f[i];
    // Integer digits beyond the placeholders all go out at the first placeholder or point, so a
    // short format never cuts a number: 1234 with "0" prints 1234.
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      while (adjust > 0) {
        char d = nextDigit();
        out += d ? d : '0';
        if (d) ++dig;
        afterDigit();
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char ch;
        // The format has more integer places than the number, so the place is a zero or nothing: 5
        // with "000" gives 005, with "##0" just 5.
        if (adjust < 0) {
          ++adjust;
          ch = digPos <= firstDigit ? '0' : '\0';
        } else {
          char d = nextDigit();
          if (d) {
            ch = d;
            ++dig;
          } else {
            // The digits have run out. Integer places and forced decimals still get a zero,
            // optional decimals nothing: 1.5 gives 1.50 with "0.00" and 1.5 with "0.##".
            ch = digPos > lastDigit ? '0' : '\0';
          }
        }
        if (ch) {
          out += ch;
          afterDigit();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // Without a forced decimal or a digit left the point is dropped, so 3 with "0.##" prints
        // 3.
        if (lastDigit < 0 || (decimalPos < digitCount && nextDigit())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case ',': break;
      case '%': out += '%'; break;
      case '\'':
      case '"':
        ++i;
        while (i < f.size() && f[i] != c) out += f[i++];
        break;
      case '\\':
        if (i + 1 < f.size()) out += f[++i];
        break;
      default: out += c; break;
    }
  }
  return out;
}

// "F2" -> ('F', 2); "D" -> ('D', -1); anything else is a custom format ('\0').
char StandardSpecifier(std::string_view f, int& precision) {
  precision = -1;
  // An item without format text is treated as general format.
  if (f.empty()) return 'G';
  char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return '\0';
  size_t i = 1;
  if (i < f.size() && f[i] >= '0' && f[i] <= '9') {
    precision = f[i++] - '0';
    if (i < f.size() && f[i] >= '0' && f[i] <= '9') precision = precision * 10 + (f[i++] - '0');
  }
  // Only a letter with at most two digits is standard; with more behind it, as in "F123", the
  // whole text is a custom format.
  return i == f.size() ? c : '\0';
}

bool FormatNumber(const GFormatArg& arg, std::string_view fmt, std::string& out) {
  using K = GFormatArg::Kind;
  const bool isInt = arg.kind() == K::Int || arg.kind() == K::UInt;
  double real = arg.AsDouble();
  // Infinity and NaN have no digits to work on, so they are answered before the format is even
  // read.
  if (!isInt && !std::isfinite(real)) {
    out = std::isnan(real) ? "NaN" : (real < 0 ? "-Infinity" : "Infinity");
    return true;
  }
  // Few enough digits to hide binary noise: a float 0.1, widened to double, is 0.10000000149, and
  // 7 digits bring back 0.1.
  const int realPrecision = arg.kind() == K::Float ? 7 : 15;
  Number n;
  if (arg.kind() == K::Int) {
    int64_t v = arg.AsInt();
    // Adding 1 before negating avoids overflow for the smallest int64, whose magnitude does not
    // fit in the signed type.
    n = FromInteger(v < 0, v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v));
  } else if (arg.kind() == K::UInt) {
    n = FromInteger(false, arg.AsUInt());
  } else {
    n = FromReal(real, realPrecision);
  }

  int precision = -1;
  char spec = StandardSpecifier(fmt, precision);
  switch (spec) {
    case '\0': out = FormatCustom(std::move(n), fmt); return true;
    case 'D':
    case 'd': {
      // D is for integers only; for a real number the whole format call fails.
      if (!isInt) return false;
      std::string digits = IntegerDigits(n);
      // The precision counts digits without the sign: -42 with D5 prints -00042.
      if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      out.clear();
      if (n.negative) out.push_back('-');
      out += digits;
      return true;
    }
    case 'F':
    case 'f': out = FormatFixed(std::move(n), precision < 0 ? 2 : precision, false); return true;
    case 'N':
    case 'n': out = FormatFixed(std::move(n), precision < 0 ? 2 : precision, true); return true;
    case 'G':
    case 'g': {
      // An integer without a precision allows as many digits as it has, so it never turns to the
      // exponent form. Zero has scale 0, hence the minimum of 1. A precision of 0 counts as none.
      int maxDigits = precision > 0 ? precision : (isInt ? std::max(1, n.scale) : realPrecision);
      out = FormatGeneral(std::move(n), maxDigits, spec == 'g' ? 'e' : 'E');
      return true;
    }
    // Other single letters are refused rather than printed as custom text.
    default: return false;
  }
}

void Fail(std::string* error, const char* message) {
  if (error) *error = message;
}

}  // namespace

bool FormatValue(const GFormatArg& arg, std::string_view fmt, std::string& out) {
  using K = GFormatArg::Kind;
  switch (arg.kind()) {
    case K::Null:
      // Null is empty text, not an error; TryFormat still pads it to the item's width.
      out.clear();
      return true;
    case K::Bool:
      out = arg.AsInt() ? "True" : "False";
      return true;
    case K::Int:
    case K::UInt:
    case K::Float:
    case K::Double:
      return FormatNumber(arg, fmt, out);
    case K::String:
      // Format text on a string is accepted and ignored, as it is for Bool and Null.
      out = arg.AsString();
      return true;
    case K::Custom:
      out = arg.AsCustom() ? arg.AsCustom()(fmt) : std::string();
      return true;
  }
  return false;
}

// On false, `out` holds the text built up to the bad item, so callers should not show it.
// Arguments that no item names are no error.
bool TryFormat(std::string_view f, std::span<const GFormatArg> args, std::string& out, std::string* error) {
  out.clear();
  out.reserve(f.size() + 16);
  size_t i = 0;
  const size_t n = f.size();
  while (i < n) {
    char c = f[i];
    if (c == '}') {
      if (i + 1 < n && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Fail(error, kBadFormat);
      return false;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // Format item: {index[,alignment][:formatText]}
    ++i;
    size_t index = 0;
    size_t digits = 0;
    while (i < n && f[i] >= '0' && f[i] <= '9') {
      index = index * 10 + static_cast<size_t>(f[i] - '0');
      // Stops long before the index could overflow.
      if (index >= 1000000) {
        Fail(error, kBadFormat);
        return false;
      }
      ++i;
      ++digits;
    }
    if (digits == 0) {
      Fail(error, kBadFormat);
      return false;
    }
    while (i < n && f[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && f[i] == ',') {
      ++i;
      while (i < n && f[i] == ' ') ++i;
      bool neg = false;
      // A minus aligns left: 42 prints as three blanks and 42 with {0,5}, and as 42 and three
      // blanks with {0,-5}.
      if (i < n && f[i] == '-') {
        neg = true;
        ++i;
      }
      size_t ad = 0;
      while (i < n && f[i] >= '0' && f[i] <= '9') {
        alignment = alignment * 10 + (f[i] - '0');
        if (alignment >= 1000000) {
          Fail(error, kBadFormat);
          return false;
        }
        ++i;
        ++ad;
      }
      if (ad == 0) {
        Fail(error, kBadFormat);
        return false;
      }
      if (neg) alignment = -alignment;
      while (i < n && f[i] == ' ') ++i;
    }
    std::string formatText;
    if (i < n && f[i] == ':') {
      ++i;
      while (i < n) {
        if (f[i] == '}') {
          // Doubled braces are taken first, from the left: in "{0:0}}}" the first two are a
          // literal brace and the third closes the item, so 5 prints as 5}.
          if (i + 1 < n && f[i + 1] == '}') {
            formatText += '}';
            i += 2;
            continue;
          }
          break;
        }
        if (f[i] == '{') {
          if (i + 1 < n && f[i + 1] == '{') {
            formatText += '{';
            i += 2;
            continue;
          }
          Fail(error, kBadFormat);
          return false;
        }
        formatText += f[i++];
      }
    }
    if (i >= n || f[i] != '}') {
      Fail(error, kBadFormat);
      return false;
    }
    ++i;
    // Checked after the item's syntax, so a malformed item is reported as such even when its index
    // is too high.
    if (index >= args.size()) {
      Fail(error, kBadIndex);
      return false;
    }
    std::string text;
    if (!FormatValue(args[index], formatText, text)) {
      Fail(error, kBadSpecifier);
      return false;
    }
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    // Width is measured by Utf16Length rather than in bytes, and only when asked for. Longer text
    // is never cut.
    size_t length = width ? Utf16Length(text) : 0;
    if (length < width) {
      std::string pad(width - length, ' ');
      text = alignment < 0 ? text + pad : pad + text;
    }
    out += text;
  }
  return true;
}

std::string FormatOrRaw(std::string_view format, std::span<const GFormatArg> args) {
  std::string out;
  // The partial result is dropped on failure, and the caller gets the format string with its items
  // unfilled.
  if (TryFormat(format, args, out)) return out;
  return std::string(format);
}

}  // namespace GFormat
