#pragma once
// The formatter of tagged descriptions (card and holy-stone texts): a composite
// format text whose placeholders carry a tag as their format text
// ("{0:Spell.AuraTime01.Second}"); each placeholder asks its argument, a tag
// request, for the tag's text. The static Format never fails: on any fault
// (a malformed text, an index past the arguments, a fault of a request) it
// logs "{0} - {1}" and returns the description as stored.
//
// Per placeholder: a missing argument yields "Format arg is null."; a bare
// placeholder yields "Format is Empty"; a tag request yields its answer; any
// other argument yields the format text itself. The placeholder's alignment
// applies to the text. Main thread only.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/GFormat.h"
#include "core/IScriptTagRequest.h"
#include "masterdata/types/Type_UIGameString.h"

class GScriptTagFormat {
 public:
  // What the formatter is asked to be.
  enum class eFormatRole { CustomFormatter, NumberFormat, DateTimeFormat };
  // One argument: none, a tag request (borrowed for the call) or a value.
  using Arg = std::variant<std::monostate, IScriptTagRequest*, GFormatArg>;

  virtual ~GScriptTagFormat() = default;

  static std::string Format(const std::string& format, std::span<const Arg> args);
  static std::string Format(Type_UIGameString id, std::span<const Arg> args);
  static std::string Format(const std::string& format, std::initializer_list<Arg> args) {
    return Format(format, std::span<const Arg>(args.begin(), args.size()));
  }
  static std::string Format(Type_UIGameString id, std::initializer_list<Arg> args) {
    return Format(id, std::span<const Arg>(args.begin(), args.size()));
  }

  // Itself for the custom-formatter role, else none.
  virtual const GScriptTagFormat* GetFormat(eFormatRole role) const;
  // The text of one placeholder.
  virtual std::string Format(std::string_view format, const Arg& arg, const GScriptTagFormat* formatProvider) const;
};
