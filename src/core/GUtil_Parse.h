#pragma once
// GUtil: converting text to values of a type chosen at run time (the named text
// commands convert their words this way) and converting enumerations.
//
// TryParse(type, text, value):
//   text type        the text itself, true;
//   enumeration      the first value (in the order of the numbers) whose name is
//                    exactly the text, true; numbers and combined names do not
//                    match, and without a match the value is none and false;
//   a type with a static `bool TryParse(std::string_view, T&)`: that function;
//   integers, floats and bools: the standard parse in the fixed culture (blanks
//                    around, a leading sign, "." for decimals, "," for thousands
//                    in floats only), the type's default value when it fails;
//   anything else    none and false.

#include <any>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "core/EnumNames.h"
#include "core/GLog.h"
#include "engine/TypeName.h"

namespace GUtil {

namespace parse_detail {
bool ParseInt64(std::string_view s, int64_t& out);
bool ParseUInt64(std::string_view s, uint64_t& out);
bool ParseDouble(std::string_view s, double& out);
bool ParseFloat(std::string_view s, float& out);
bool ParseBool(std::string_view s, bool& out);
// Enum.Parse: a name, a number, or names joined with ","; blanks around each part.
// False with the reason when it does not convert.
bool ParseEnumText(std::span<const EnumNameEntry> entries, std::string_view s, int64_t& out, std::string& reason);

template <class T>
concept HasStaticTryParse = requires(std::string_view s, T& v) {
  { T::TryParse(s, v) } -> std::same_as<bool>;
};

template <class T>
bool TryParseTyped(std::string_view s, T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return ParseBool(s, v);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    int64_t x = 0;
    if (!ParseInt64(s, x) || x < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        x > static_cast<int64_t>(std::numeric_limits<T>::max()))
      return false;
    v = static_cast<T>(x);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    uint64_t x = 0;
    if (!ParseUInt64(s, x) || x > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    v = static_cast<T>(x);
    return true;
  } else if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(s, v);
  } else if constexpr (std::is_same_v<T, double>) {
    return ParseDouble(s, v);
  } else {
    return T::TryParse(s, v);
  }
}

template <class T>
constexpr bool kHasParse = std::is_arithmetic_v<T> || HasStaticTryParse<T>;

template <class T>
bool TryParseAny(std::string_view s, std::any& val) {
  if constexpr (std::is_same_v<T, std::string>) {
    val = std::string(s);
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      for (const EnumNameEntry& e : EnumNameEntries(T{}))  // ascending by value
        if (e.name == s) {
          val = static_cast<T>(e.value);
          return true;
        }
    }
    val.reset();
    return false;
  } else if constexpr (kHasParse<T>) {
    T v{};
    bool ok = TryParseTyped<T>(s, v);
    val = ok ? v : T{};
    return ok;
  } else {
    val.reset();
    return false;
  }
}
}  // namespace parse_detail

}  // namespace GUtil

// A type known at run time, with what TryParse needs of it.
class GType {
 public:
  template <class T>
  static const GType& Of() {
    static const GType t(typeid(T), engine::TypeName<T>(), &GUtil::parse_detail::TryParseAny<T>);
    return t;
  }
  std::type_index id() const { return m_id; }
  std::string_view name() const { return m_name; }
  bool operator==(const GType& o) const { return m_id == o.m_id; }
  bool Parse(std::string_view s, std::any& val) const { return m_parse(s, val); }

 private:
  using ParseFn = bool (*)(std::string_view, std::any&);
  GType(std::type_index id, std::string_view name, ParseFn parse) : m_id(id), m_name(name), m_parse(parse) {}
  std::type_index m_id;
  std::string_view m_name;
  ParseFn m_parse;
};

namespace GUtil {

// Text to a value of type `t` (see the top of this file).
bool TryParse(const GType& t, std::string_view s, std::any& val);

// TryParse of T with the value taken out: T's default when it fails.
template <class T>
bool TryParseGeneric(std::string_view s, T& val) {
  std::any v;
  bool ok = TryParse(GType::Of<T>(), s, v);
  const T* p = std::any_cast<T>(&v);
  val = (ok && p) ? *p : T{};
  return ok && p;
}

// The value of enumeration T with that number, named or not.
template <class T>
  requires std::is_enum_v<T>
T IndexToEnum(int index) {
  return static_cast<T>(index);
}

// The value of T whose name is `name` (or its number, or names joined with ","),
// case-sensitive; a text that does not convert gives T's zero value and a warning.
template <NamedEnum T>
T StringToEnum(std::string_view name) {
  int64_t v = 0;
  std::string reason;
  if (!parse_detail::ParseEnumText(EnumNameEntries(T{}), name, v, reason)) {
    GLog::LogWarning("can not enum convert fail. {0}.{1} [{2}]", engine::ShortTypeName<T>(), name, reason);
    return T{};
  }
  using U = std::underlying_type_t<T>;
  if (v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
      (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<U>::max()))) {
    GLog::LogWarning("can not enum convert fail. {0}.{1} [{2}]", engine::ShortTypeName<T>(), name,
                     "Value was either too large or too small for the enumeration.");
    return T{};
  }
  return static_cast<T>(v);
}

// The text of the value of T with that number: its name, or the number.
template <NamedEnum T>
std::string EnumToString(int index) {
  return ToString(static_cast<T>(index));
}

}  // namespace GUtil
