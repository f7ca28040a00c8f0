#pragma once
// Composite formatting of the game's texts, as .NET does it in a fixed culture
// ("," between thousands, "." before decimals):
//   items        {index[,alignment][:formatText]}; "{{" and "}}" are braces;
//                a negative alignment pads on the right; widths count UTF-16 units
//   numbers      standard formats D[n], F[n], N[n], G[n] and custom formats such
//                as "#,##0", "#,###", "0.00", "#.0", "0%", with ';' sections
//                (halves round away from zero, on 15 significant digits of a
//                double and 7 of a float, as the original platform did)
//   no format    integers as digits, floats by G, bools as True/False
//   callbacks    a GFormatArg::WithFormatter receives the item's format text
// Indexes are checked: a bad item makes TryFormat fail with a message instead of
// reading past the arguments. A format text is never handed to printf.

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class GFormatArg;

namespace gformat_detail {
template <class T>
concept HasToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};
}  // namespace gformat_detail

// One argument of a composite format: a number, a text, a flag, nothing, or a
// value with its own formatter (which receives the item's format text).
class GFormatArg {
 public:
  enum class Kind { Null, Bool, Int, UInt, Float, Double, String, Custom };
  using CustomFormatter = std::function<std::string(std::string_view formatText)>;

  GFormatArg() = default;
  GFormatArg(std::nullptr_t) {}
  GFormatArg(bool v) : m_kind(Kind::Bool), m_int(v) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  GFormatArg(T v) {
    if constexpr (std::is_signed_v<T>) {
      m_kind = Kind::Int;
      m_int = v;
    } else {
      m_kind = Kind::UInt;
      m_uint = v;
    }
  }
  GFormatArg(char c) : m_kind(Kind::String), m_text(1, c) {}
  GFormatArg(float v) : m_kind(Kind::Float), m_double(v) {}
  GFormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
  GFormatArg(const char* s) : m_kind(s ? Kind::String : Kind::Null), m_text(s ? s : "") {}
  GFormatArg(std::string s) : m_kind(Kind::String), m_text(std::move(s)) {}
  GFormatArg(std::string_view s) : m_kind(Kind::String), m_text(s) {}
  // Enumerations print by name when a ToString is found for them, else as numbers.
  template <class E>
    requires std::is_enum_v<E>
  GFormatArg(E e) {
    if constexpr (gformat_detail::HasToString<E>) {
      m_kind = Kind::String;
      m_text = ToString(e);
    } else if constexpr (std::is_signed_v<std::underlying_type_t<E>>) {
      m_kind = Kind::Int;
      m_int = static_cast<int64_t>(e);
    } else {
      m_kind = Kind::UInt;
      m_uint = static_cast<uint64_t>(e);
    }
  }
  // Any other type with a ToString found by argument-dependent lookup.
  template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<T, std::string_view> &&
             gformat_detail::HasToString<T>)
  GFormatArg(const T& v) : m_kind(Kind::String), m_text(ToString(v)) {}

  static GFormatArg WithFormatter(CustomFormatter f) {
    GFormatArg a;
    a.m_kind = Kind::Custom;
    a.m_custom = std::move(f);
    return a;
  }

  Kind kind() const { return m_kind; }
  int64_t AsInt() const { return m_int; }
  uint64_t AsUInt() const { return m_uint; }
  double AsDouble() const { return m_double; }
  const std::string& AsString() const { return m_text; }
  const CustomFormatter& AsCustom() const { return m_custom; }

 private:
  Kind m_kind = Kind::Null;
  int64_t m_int = 0;
  uint64_t m_uint = 0;
  double m_double = 0;
  std::string m_text;
  CustomFormatter m_custom;
};

namespace GFormat {

// Formats; false (out unspecified, `error` told why) when the format text is
// malformed, names an argument that is not there, or gives a number a format
// that does not apply to it.
bool TryFormat(std::string_view format, std::span<const GFormatArg> args, std::string& out,
               std::string* error = nullptr);

// Formats; on failure returns the format text unchanged.
std::string FormatOrRaw(std::string_view format, std::span<const GFormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    return FormatOrRaw(format, {});
  } else {
    const GFormatArg arr[] = {GFormatArg(args)...};
    return FormatOrRaw(format, std::span<const GFormatArg>(arr, sizeof...(A)));
  }
}

// The text of one value for one format item's format text ("" when none).
// False when the format text does not apply to the value.
bool FormatValue(const GFormatArg& arg, std::string_view formatText, std::string& out);

// Messages of the failures.
inline constexpr const char* kBadFormat = "Input string was not in a correct format.";
inline constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
inline constexpr const char* kBadSpecifier = "Format specifier was invalid.";

}  // namespace GFormat
