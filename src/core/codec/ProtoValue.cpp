/*
 * Moves values between three forms: raw member memory described by a Type, the normalised
 * GBagValue, and text. ConvertValue takes an arbitrary bag value and either produces the
 * normalised form for a type, asks for the member to be kept, or fails with a reason; StoreValue
 * then writes that form and LoadValue reads it back. Integers pass through StoreSigned and
 * StoreUnsigned, which hold the range checks. StageBag converts a whole bag before the caller
 * stores anything, so a bad entry is found while the record is still unchanged. The functions
 * share no state.
 */
#include "core/codec/ProtoValue.h"

#include "engine/AsciiText.h"

#include <boost/json.hpp>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace protojson {

namespace {

template <class I>
I Load(const void* slot) {
  // Copies bytes because the slot may really hold an enumeration or an id struct; reading it
  // through an integer pointer would break the aliasing rules. Put writes the same way.
  I v;
  std::memcpy(&v, slot, sizeof v);
  return v;
}

template <class I>
void Put(void* slot, I v) {
  std::memcpy(slot, &v, sizeof v);
}

template <class I>
bool PutSigned(void* slot, int64_t v) {
  if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
  Put<I>(slot, static_cast<I>(v));
  return true;
}

template <class I>
bool PutUnsigned(void* slot, uint64_t v) {
  // Takes no negative input: callers with a signed value test the sign before converting it to
  // uint64_t.
  if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
  Put<I>(slot, static_cast<I>(v));
  return true;
}

using engine::ascii::EqualsIgnoreCase;
using engine::ascii::Trim;

// .NET-style general format with `precision` significant digits.
template <class F>
size_t FormatG(char* out, const char* sci, const char* sciEnd, int precision) {
  // Expects the scientific text of std::to_chars and re-lays its digits. "1.500000e-05" gives the
  // digits 1500000 and exponent -5, is trimmed to 15 and comes out as "1.5E-05".
  const char* p = sci;
  bool neg = false;
  if (*p == '-') {
    neg = true;
    ++p;
  }
  char digits[24];
  int nd = 0;
  digits[nd++] = *p++;
  if (*p == '.') {
    ++p;
    while (p < sciEnd && *p != 'e') digits[nd++] = *p++;
  }
  ++p;  // 'e'
  // std::to_chars writes a sign after the 'e' even for positive exponents, so one character can be
  // skipped without a test.
  bool expNeg = *p == '-';
  ++p;
  int exp = 0;
  while (p < sciEnd) exp = exp * 10 + (*p++ - '0');
  // Trailing zeros go, but the first digit stays, so zero is still "0".
  if (expNeg) exp = -exp;
  while (nd > 1 && digits[nd - 1] == '0') --nd;

  char* o = out;
  if (neg) *o++ = '-';
  // With precision 7 the exponents -4 to 6 are written plainly: 1234567 stays as it is, while 1e7
  // becomes "1E+07".
  if (exp > -5 && exp < precision) {
    if (exp >= 0) {
      // Pads with zeros once the trimmed digits run out: digits 12 with exponent 3 give "1200".
      for (int i = 0; i <= exp; ++i) *o++ = i < nd ? digits[i] : '0';
      if (nd > exp + 1) {
        *o++ = '.';
        for (int i = exp + 1; i < nd; ++i) *o++ = digits[i];
      }
    } else {
      *o++ = '0';
      *o++ = '.';
      // The digits 125 with exponent -3 need two zeros after the point: "0.00125".
      for (int i = 0; i < -exp - 1; ++i) *o++ = '0';
      for (int i = 0; i < nd; ++i) *o++ = digits[i];
    }
  } else {
    *o++ = digits[0];
    if (nd > 1) {
      *o++ = '.';
      for (int i = 1; i < nd; ++i) *o++ = digits[i];
    }
    *o++ = 'E';
    *o++ = exp < 0 ? '-' : '+';
    int a = exp < 0 ? -exp : exp;
    // The exponent has at least two digits: 5 is written "05", while 300 keeps its three.
    if (a < 10) *o++ = '0';
    auto r = std::to_chars(o, o + 4, a);
    o = r.ptr;
  }
  return static_cast<size_t>(o - out);
}

// The "round-trip" text: `low` digits when they read back to v, else `high`.
template <class F>
size_t FormatRoundTrip(char* out, F v, int low, int high) {
  char sci[64];
  // The precision argument counts digits after the point, hence one less than the significant
  // digits wanted.
  auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, low - 1);
  F back{};
  std::from_chars(sci, r.ptr, back);
  // 0.1 reads back from 15 digits and stays "0.1". The double sum 0.1 + 0.2 does not: 15 digits
  // say 0.3, which is another value, so 17 digits give "0.30000000000000004".
  if (back == v) return FormatG<F>(out, sci, r.ptr, low);
  r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, high - 1);
  return FormatG<F>(out, sci, r.ptr, high);
}

template <class F>
void AppendNumber(std::string& out, F v, int low, int high) {
  // JSON has no literal for NaN or the infinities, so they become quoted strings. They must leave
  // here, as the digit parsing in FormatG expects a finite number.
  if (std::isnan(v)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "\"-Infinity\"" : "\"Infinity\"";
    return;
  }
  char buf[64];
  // Whole numbers below 10^7 (a float) or 10^15 (a double) are their digits.
  const F limit = sizeof(F) == 4 ? F(1e7) : F(1e15);
  // The limits are tested before the cast to int64_t, which is undefined for a value out of its
  // range. Negative zero is kept out because the integer would lose its sign; it goes the long way
  // and ends as "-0.0".
  if (v > -limit && v < limit && v == static_cast<F>(static_cast<int64_t>(v)) && !(v == 0 && std::signbit(v))) {
    char* end = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v)).ptr;
    out.append(buf, static_cast<size_t>(end - buf));
    out += ".0";
    return;
  }
  size_t n = FormatRoundTrip(buf, v, low, high);
  out.append(buf, n);
  // Whole numbers past the short cut may still come out as bare digits: the float 12345678 needs 9
  // digits to read back, prints as "12345678" and gets its ".0" here.
  if (!std::memchr(buf, '.', n) && !std::memchr(buf, 'E', n)) out += ".0";
}

bool ParseMs(std::string_view s, int64_t& ms) {
  if (s.empty()) return false;
  // Overflowing digits set an error code, and text left over after the number fails the pointer
  // test. The range check then keeps FromUnixMs to the milliseconds GDateTime declares as its
  // limits.
  auto r = std::from_chars(s.data(), s.data() + s.size(), ms);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && ms >= GDateTime::kMinUnixMs &&
         ms <= GDateTime::kMaxUnixMs;
}

// A number's text as a bag value holds it: blanks around it and a leading "+"
// allowed, nothing else.
template <class N>
bool ParseNumberText(std::string_view s, N& v) {
  s = Trim(s);
  // std::from_chars does not accept a leading plus, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text has to be used up: as an integer "12" passes, but "12abc" and "1.5" fail.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

const char* ValueKindName(const GBagValue& v) {
  // The case numbers follow the order of the alternatives in GBagValue; a change there has to be
  // repeated here.
  switch (v.index()) {
    case 0: return "null";
    case 1:
    case 2: return "an integer";
    case 3: return "a fractional number";
    case 4: return "a boolean";
    case 5: return "a text";
    case 6: return "a date";
    default: return "a JSON object or array";
  }
}

// Returns false in every case, so a caller can report and leave in one statement. `error` may be
// null when no message is wanted.
bool Fail(std::string* error, const GBagValue& in, const Type& type, const char* why = "cannot convert") {
  if (error) *error = std::string(why) + " " + ValueKindName(in) + " to " + type.name();
  return false;
}

// Converts to an integer of kind k; the normalised form goes to `out`.
bool ConvertInteger(Kind k, const GBagValue& in, GBagValue& out) {
  // The value is stored into scratch memory of the target kind and read back, so conversion and
  // real stores share one set of range checks. -1 for a U8 fails in StoreSigned and `out` stays
  // untouched.
  alignas(8) unsigned char scratch[8];
  bool ok = false;
  if (auto* i = std::get_if<int64_t>(&in)) ok = StoreSigned(k, scratch, *i);
  else if (auto* u = std::get_if<uint64_t>(&in)) ok = StoreUnsigned(k, scratch, *u);
  else if (auto* d = std::get_if<double>(&in)) ok = StoreRounded(k, scratch, *d);
  else if (auto* b = std::get_if<bool>(&in)) ok = StoreSigned(k, scratch, *b ? 1 : 0);
  else if (auto* s = std::get_if<std::string>(&in)) {
    int64_t iv;
    uint64_t uv;
    // The unsigned attempt matters for texts above the int64_t maximum, such as
    // "18446744073709551615". A fractional text fails both, so "1.5" is refused although the
    // double 1.5 would round to 2.
    if (ParseNumberText(*s, iv)) ok = StoreSigned(k, scratch, iv);
    else if (ParseNumberText(*s, uv)) ok = StoreUnsigned(k, scratch, uv);
  }
  if (!ok) return false;
  // The sign of the kind, not of the input, picks the alternative: a U8 given int64_t 5 comes out
  // as uint64_t 5.
  if (IsSignedKind(k)) {
    int64_t v = 0;
    switch (k) {
      case Kind::I8: v = Load<int8_t>(scratch); break;
      case Kind::I16: v = Load<int16_t>(scratch); break;
      case Kind::I32: v = Load<int32_t>(scratch); break;
      default: v = Load<int64_t>(scratch); break;
    }
    out = v;
  } else {
    uint64_t v = 0;
    switch (k) {
      case Kind::U8: v = Load<uint8_t>(scratch); break;
      case Kind::U16: v = Load<uint16_t>(scratch); break;
      case Kind::U32: v = Load<uint32_t>(scratch); break;
      default: v = Load<uint64_t>(scratch); break;
    }
    out = v;
  }
  return true;
}

}  // namespace

// Relies on the integer kinds standing together in the enumeration, from I8 to U64.
bool IsIntegerKind(Kind k) { return k >= Kind::I8 && k <= Kind::U64; }

bool IsSignedKind(Kind k) { return k == Kind::I8 || k == Kind::I16 || k == Kind::I32 || k == Kind::I64; }

bool StoreSigned(Kind k, void* slot, int64_t v) {
  switch (k) {
    case Kind::I8: return PutSigned<int8_t>(slot, v);
    // The sign is tested before the cast: -1 would wrap to the largest uint64_t, which a U64 slot
    // would accept.
    case Kind::U8: return v >= 0 && PutUnsigned<uint8_t>(slot, static_cast<uint64_t>(v));
    case Kind::I16: return PutSigned<int16_t>(slot, v);
    case Kind::U16: return v >= 0 && PutUnsigned<uint16_t>(slot, static_cast<uint64_t>(v));
    case Kind::I32: return PutSigned<int32_t>(slot, v);
    case Kind::U32: return v >= 0 && PutUnsigned<uint32_t>(slot, static_cast<uint64_t>(v));
    case Kind::I64: return PutSigned<int64_t>(slot, v);
    case Kind::U64: return v >= 0 && PutUnsigned<uint64_t>(slot, static_cast<uint64_t>(v));
    default: return false;
  }
}

bool StoreUnsigned(Kind k, void* slot, uint64_t v) {
  if (IsSignedKind(k)) {
    // Above this limit the cast to int64_t would turn the value negative, and it could then pass a
    // signed range check.
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    return StoreSigned(k, slot, static_cast<int64_t>(v));
  }
  switch (k) {
    case Kind::U8: return PutUnsigned<uint8_t>(slot, v);
    case Kind::U16: return PutUnsigned<uint16_t>(slot, v);
    case Kind::U32: return PutUnsigned<uint32_t>(slot, v);
    case Kind::U64: return PutUnsigned<uint64_t>(slot, v);
    default: return false;
  }
}

bool StoreRounded(Kind k, void* slot, double v) {
  if (!std::isfinite(v)) return false;
  double r = std::nearbyint(v);  // the default rounding mode: to nearest, halves to even
  if (IsSignedKind(k)) {
    // The limits are plus and minus 2^63. The upper one is excluded because 2^63 is one more than
    // int64_t holds, and casting a double outside the range is undefined. Narrower kinds are
    // checked afterwards by StoreSigned.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) return false;
    return StoreSigned(k, slot, static_cast<int64_t>(r));
  }
  // The test uses the rounded value, so -0.4 becomes negative zero, which is not below 0, and is
  // stored as 0.
  if (r < 0 || r >= 18446744073709551616.0) return false;
  return StoreUnsigned(k, slot, static_cast<uint64_t>(r));
}

void AppendFloat(std::string& out, float v) { AppendNumber(out, v, 7, 9); }

void AppendDouble(std::string& out, double v) { AppendNumber(out, v, 15, 17); }

std::string DoubleText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  char sci[64], buf[64];
  // 14 digits after the point make 15 in all, with no read-back test, unlike AppendDouble: the sum
  // 0.1 + 0.2 reads "0.3" here.
  auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
  return std::string(buf, FormatG<double>(buf, sci, r.ptr, 15));
}

void AppendDate(std::string& out, const GDateTime& t) {
  char buf[48];
  char* o = buf;
  std::memcpy(o, "\"\\/Date(", 8);
  o += 8;
  o = std::to_chars(o, buf + sizeof buf, t.UnixMs()).ptr;
  if (t.IsLocal()) {
    // The offset is split into hours and minutes from its absolute value, after the sign is
    // written: -330 gives "-0530".
    int32_t off = t.UtcOffsetMinutes();
    *o++ = off < 0 ? '-' : '+';
    int32_t a = off < 0 ? -off : off;
    int32_t hh = a / 60, mm = a % 60;
    *o++ = static_cast<char>('0' + hh / 10);
    *o++ = static_cast<char>('0' + hh % 10);
    *o++ = static_cast<char>('0' + mm / 10);
    *o++ = static_cast<char>('0' + mm % 10);
  }
  std::memcpy(o, ")\\/\"", 4);
  o += 4;
  out.append(buf, static_cast<size_t>(o - buf));
}

std::optional<GDateTime> ParseDate(std::string_view s) {
  constexpr std::string_view kHead = "/Date(", kTail = ")/";
  // The strict comparison asks for at least one character between head and tail, and makes sure
  // the two cannot overlap.
  if (s.size() > kHead.size() + kTail.size() && s.substr(0, kHead.size()) == kHead &&
      s.substr(s.size() - kTail.size()) == kTail) {
    std::string_view inner = s.substr(kHead.size(), s.size() - kHead.size() - kTail.size());
    // An offset is a sign and four digits at the end; a sign at the start belongs to the milliseconds.
    size_t sign = inner.find_last_of("+-");
    // In "-1000" the last sign is at position 0, so the text is all milliseconds; in "-1000+0200"
    // it is at position 5 and starts an offset.
    bool hasOffset = sign != std::string_view::npos && sign > 0;
    int64_t ms;
    if (!ParseMs(hasOffset ? inner.substr(0, sign) : inner, ms)) return std::nullopt;
    if (!hasOffset) return GDateTime::FromUnixMs(ms, GDateTime::Kind::Utc);
    std::string_view off = inner.substr(sign + 1);
    if (off.size() != 4) return std::nullopt;
    for (char c : off)
      if (c < '0' || c > '9') return std::nullopt;
    // The offset's digits are checked for form but do not shift the time; their presence marks the
    // value as Local.
    return GDateTime::FromUnixMs(ms, GDateTime::Kind::Local);
  }
  // The length test protects the access to s[4] and also turns away a bare date: "2024-01-15" has
  // 10 characters, "2024-01-15T10:00" has the 16 required.
  if (s.size() >= 16 && s[4] == '-') return GDateTime::ParseIso(s);
  return std::nullopt;
}

GBagValue LoadValue(const Type& type, const void* slot) {
  switch (type.kind()) {
    case Kind::Bool: return *static_cast<const bool*>(slot);
    case Kind::F32: return static_cast<double>(Load<float>(slot));
    case Kind::F64: return Load<double>(slot);
    case Kind::String: return *static_cast<const std::string*>(slot);
    case Kind::DateTime: return *static_cast<const GDateTime*>(slot);
    case Kind::Any: return *static_cast<const GBagValue*>(slot);
    case Kind::Optional: {
      const auto& opt = static_cast<const OptionalType&>(type);
      const void* inner = opt.Get(slot);
      // The inner value is loaded by its own type, so a filled optional looks just like a plain
      // member.
      return inner ? LoadValue(opt.inner(), inner) : GBagValue();
    }
    default: break;
  }
  // Integers and enumerations arrive here together; intKind gives the stored width for both, where
  // kind would merely say Enum.
  switch (type.intKind()) {
    case Kind::I8: return static_cast<int64_t>(Load<int8_t>(slot));
    case Kind::U8: return static_cast<uint64_t>(Load<uint8_t>(slot));
    case Kind::I16: return static_cast<int64_t>(Load<int16_t>(slot));
    case Kind::U16: return static_cast<uint64_t>(Load<uint16_t>(slot));
    case Kind::I32: return static_cast<int64_t>(Load<int32_t>(slot));
    case Kind::U32: return static_cast<uint64_t>(Load<uint32_t>(slot));
    case Kind::I64: return Load<int64_t>(slot);
    case Kind::U64: return Load<uint64_t>(slot);
    default: return GBagValue();
  }
}

bool ConvertValue(const Type& type, const GBagValue& in, GBagValue& out, bool& keep, std::string* error) {
  // Cleared first, so the caller's flag is meaningful on each successful return, whatever it held
  // before.
  keep = false;
  const Kind k = type.kind();
  if (k == Kind::Optional) {
    if (IsNull(in)) {
      out = std::monostate();
      return true;
    }
    // The inner flag can be dropped: it is raised for nulls alone, and a null has already been
    // handled as an empty optional.
    bool innerKeep = false;
    return ConvertValue(static_cast<const OptionalType&>(type).inner(), in, out, innerKeep, error);
  }
  // Stands before the null test because a null is itself a value for such a member and has to be
  // stored, not skipped.
  if (k == Kind::Any) {
    out = in;
    return true;
  }
  if (IsNull(in)) {
    // A null text becomes empty. A null list, map or record stays null, which StoreValue turns
    // into a Reset. The remaining types cannot express null and ask for the member to be kept.
    if (k == Kind::String) out = std::string();
    else if (k == Kind::List || k == Kind::Map || k == Kind::Record) out = std::monostate();
    else keep = true;
    return true;
  }
  // A nested JSON node fits an Any member alone, and that case has already returned.
  if (std::holds_alternative<GJsonNode>(in)) return Fail(error, in, type);
  switch (k) {
    case Kind::Bool:
      if (auto* b = std::get_if<bool>(&in)) out = *b;
      else if (auto* i = std::get_if<int64_t>(&in)) out = *i != 0;
      else if (auto* u = std::get_if<uint64_t>(&in)) out = *u != 0;
      else if (auto* d = std::get_if<double>(&in)) out = *d != 0;
      else if (auto* s = std::get_if<std::string>(&in)) {
        // Text has to be the word itself, in any letter case and with blanks around it; "1" is
        // refused although the integer 1 counts as true.
        std::string_view t = Trim(*s);
        if (EqualsIgnoreCase(t, "true")) out = true;
        else if (EqualsIgnoreCase(t, "false")) out = false;
        else return Fail(error, in, type);
      } else return Fail(error, in, type);
      return true;
    case Kind::F32:
    case Kind::F64: {
      double v;
      if (auto* i = std::get_if<int64_t>(&in)) v = static_cast<double>(*i);
      else if (auto* u = std::get_if<uint64_t>(&in)) v = static_cast<double>(*u);
      else if (auto* d = std::get_if<double>(&in)) v = *d;
      else if (auto* b = std::get_if<bool>(&in)) v = *b ? 1 : 0;
      else if (auto* s = std::get_if<std::string>(&in)) {
        if (!ParseNumberText(*s, v)) return Fail(error, in, type);
      } else return Fail(error, in, type);
      // Rounding to float here makes the normalised value equal to what the member will hold, so a
      // later LoadValue gives the same double.
      if (k == Kind::F32) v = static_cast<double>(static_cast<float>(v));
      out = v;
      return true;
    }
    case Kind::String:
      if (auto* s = std::get_if<std::string>(&in)) out = *s;
      else if (auto* i = std::get_if<int64_t>(&in)) out = std::to_string(*i);
      else if (auto* u = std::get_if<uint64_t>(&in)) out = std::to_string(*u);
      else if (auto* d = std::get_if<double>(&in)) out = DoubleText(*d);
      else if (auto* b = std::get_if<bool>(&in)) out = std::string(*b ? "True" : "False");
      else if (auto* t = std::get_if<GDateTime>(&in)) out = t->ToIsoString();
      else return Fail(error, in, type);
      return true;
    case Kind::Enum:
      // Stricter than the integer kinds: ConvertInteger would also take doubles, flags and digit
      // texts, so these are turned away before it is called.
      if (!std::holds_alternative<int64_t>(in) && !std::holds_alternative<uint64_t>(in))
        return Fail(error, in, type, "an enumeration takes an integer, not");
      if (!ConvertInteger(type.intKind(), in, out)) return Fail(error, in, type, "out of range:");
      return true;
    case Kind::DateTime:
      if (auto* t = std::get_if<GDateTime>(&in)) out = *t;
      else if (auto* s = std::get_if<std::string>(&in)) {
        auto d = ParseDate(*s);
        if (!d) return Fail(error, in, type);
        out = *d;
      } else return Fail(error, in, type);
      return true;
    // Nulls were dealt with above, so what arrives here is a scalar, and no scalar converts to a
    // container or record.
    case Kind::List:
    case Kind::Map:
    case Kind::Record: return Fail(error, in, type);
    default: break;
  }
  if (IsIntegerKind(k)) {
    if (ConvertInteger(k, in, out)) return true;
    // Only the wording depends on this: the double 300.0 for a U8 is reported as out of range, the
    // text "300" as not convertible.
    bool numeric = std::holds_alternative<int64_t>(in) || std::holds_alternative<uint64_t>(in) ||
                   std::holds_alternative<double>(in);
    return Fail(error, in, type, numeric ? "out of range:" : "cannot convert");
  }
  return Fail(error, in, type);
}

// The value must already be normalised for this type. std::get throws std::bad_variant_access when
// it holds another alternative, for instance an int64_t given to an F64 member.
void StoreValue(const Type& type, void* slot, const GBagValue& v) {
  switch (type.kind()) {
    case Kind::Optional: {
      const auto& opt = static_cast<const OptionalType&>(type);
      // Null empties the optional; otherwise Emplace makes sure there is an inner value and the
      // store goes on with the inner type.
      if (IsNull(v)) opt.Reset(slot);
      else StoreValue(opt.inner(), opt.Emplace(slot), v);
      return;
    }
    case Kind::Any: *static_cast<GBagValue*>(slot) = v; return;
    case Kind::Bool: *static_cast<bool*>(slot) = std::get<bool>(v); return;
    case Kind::F32: Put<float>(slot, static_cast<float>(std::get<double>(v))); return;
    case Kind::F64: Put<double>(slot, std::get<double>(v)); return;
    case Kind::String: *static_cast<std::string*>(slot) = std::get<std::string>(v); return;
    case Kind::DateTime: *static_cast<GDateTime*>(slot) = std::get<GDateTime>(v); return;
    // ConvertValue lets just a null through for these kinds, so storing one means emptying it, and
    // the value itself is not looked at.
    case Kind::List:
    case Kind::Map:
    case Kind::Record: type.Reset(slot); return;
    default: break;
  }
  // The results are not checked because normalised values already fit the kind. A value that is no
  // integer leaves the slot as it is.
  if (auto* i = std::get_if<int64_t>(&v)) StoreSigned(type.intKind(), slot, *i);
  else if (auto* u = std::get_if<uint64_t>(&v)) StoreUnsigned(type.intKind(), slot, *u);
}

std::string BagValueText(const GBagValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(uint64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return DoubleText(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const GDateTime& v) const { return v.ToIsoString(); }
    // A node is a pointer that may be empty, so it is tested before being serialised.
    std::string operator()(const GJsonNode& v) const { return v ? boost::json::serialize(*v) : "null"; }
  };
  return std::visit(Visitor{}, value);
}

bool StageBag(const RecordType& type, const GPropertyBag& bag, std::vector<StagedValue>& out, std::string* error) {
  // Old contents are dropped, so one vector can be reused. After a failure it holds the entries
  // converted before the bad one, which must not be applied.
  out.clear();
  out.reserve(bag.size());
  for (const auto& [name, value] : bag) {
    const Member* m = type.FindProperty(name);
    if (!m) continue;
    // Holds a pointer to the member inside `type`, so the descriptor has to outlive the staged
    // values.
    StagedValue s{m, {}};
    bool keep = false;
    std::string why;
    if (!ConvertValue(*m->type, value, s.value, keep, &why)) {
      // Puts the record and property name before the reason, in the form "Record.property: cannot
      // convert a text to ...".
      if (error) *error = type.name() + "." + name + ": " + why;
      return false;
    }
    if (!keep) out.push_back(std::move(s));
  }
  return true;
}

}  // namespace protojson
