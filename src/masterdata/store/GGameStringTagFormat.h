#pragma once
// Composite formatting of interface strings whose placeholders may carry a tag
// that converts a raw master-data value: "{0:minute:D2}" receives milliseconds
// and prints two-digit minutes within the hour. The tags (matched lower-cased):
//   float1 float2 percent meter   a float, printed as GGameConst does
//   hour minute second            an integer of milliseconds; a second part
//                                 after a colon is the number's integer format
// A placeholder without a tag prints its argument plainly; an unknown tag is
// printed as it stands. Any failure (a malformed text, an argument of the wrong
// type for its tag, an index without argument) gives the format text back
// unchanged with the warning "{format} - {reason}".

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/GFormat.h"
#include "masterdata/types/Type_UIGameString.h"
#include "engine/Component.h"

class GGameStringTagFormat {
 public:
  static std::string Format(std::string_view format, std::span<const GFormatArg> args);
  static std::string Format(std::string_view format, std::initializer_list<GFormatArg> args) {
    return Format(format, std::span<const GFormatArg>(args.begin(), args.size()));
  }
  // The interface string in the current language as the format.
  static std::string Format(Type_UIGameString type, std::span<const GFormatArg> args);

  // The text of one placeholder: `tag` is everything after its first colon.
  // False (with the reason) when the argument does not suit the tag.
  static bool Format(std::string_view tag, const GFormatArg& arg, std::string& out, std::string& error);
};

// Formats the raid-arrival notice with 11111 once when it starts and logs the
// text as a warning: a check of the tag formats on the device.
class GGameStringFormatTest : public engine::Behaviour {
 public:
  void Start() override;
};
