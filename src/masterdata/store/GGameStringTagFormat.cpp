/*
 * Formats text whose placeholders can name a conversion, by wrapping each argument in a callback
 * that receives the placeholder's tag. The callback runs the one-placeholder Format, which looks
 * the tag up in a table, checks the argument's kind and calls the matching GGameConst conversion.
 * Failures inside callbacks are collected in a string shared by one call, and the outer Format
 * checks it once the whole text has been built. The interface-string overload only fetches the
 * format first.
 */
#include "masterdata/store/GGameStringTagFormat.h"
#include "engine/AsciiText.h"

#include <array>
#include <vector>

#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/store/GGameConst.h"

namespace {

enum class Tag { Float1, Float2, Percent, Hour, Second, Minute, Meter };

struct TagEntry {
  std::string_view name;
  Tag tag;
};

// Names must be lower case here, since the lookup lower-cases the tag and compares exactly.
constexpr std::array<TagEntry, 7> kTags{{{"float1", Tag::Float1},
                                         {"float2", Tag::Float2},
                                         {"percent", Tag::Percent},
                                         {"hour", Tag::Hour},
                                         {"second", Tag::Second},
                                         {"minute", Tag::Minute},
                                         {"meter", Tag::Meter}}};

// "minute:D2" gives "minute" and "D2". An empty input still gives one empty part, so the first
// part always exists. The parts are views into the input and must not outlive it.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t colon = s.find(':');
    parts.push_back(s.substr(0, colon));
    if (colon == std::string_view::npos) return parts;
    s.remove_prefix(colon + 1);
  }
}

constexpr const char* kWrongType = "Specified cast is not valid.";

}  // namespace

bool GGameStringTagFormat::Format(std::string_view tag, const GFormatArg& arg, std::string& out,
                                  std::string& error) {
  // A null argument counts as success, so its warning text appears in place and the other
  // placeholders still print.
  if (arg.kind() == GFormatArg::Kind::Null) {
    GLog::LogWarning("Format arg is null.");
    out = "Format arg is null.";
    return true;
  }
  if (tag.empty()) {
    if (GFormat::FormatValue(arg, {}, out)) return true;
    error = GFormat::kBadSpecifier;
    return false;
  }
  const std::vector<std::string_view> parts = Split(tag);
  const std::string key = engine::ascii::ToLower(parts[0]);
  const TagEntry* entry = nullptr;
  for (const TagEntry& e : kTags)
    if (e.name == key) entry = &e;
  // The whole tag is printed, later parts included: "foo:D2" comes out as "foo:D2".
  if (!entry) {
    out = std::string(tag);
    return true;
  }
  switch (entry->tag) {
    case Tag::Float1:
    case Tag::Float2:
    case Tag::Percent:
    case Tag::Meter: {
      // Integers are refused rather than converted, so callers must pass a float for these tags.
      if (arg.kind() != GFormatArg::Kind::Float) {
        error = kWrongType;
        return false;
      }
      const float v = static_cast<float>(arg.AsDouble());
      out = entry->tag == Tag::Float1    ? GGameConst::TostringByFloat1(v)
            : entry->tag == Tag::Float2  ? GGameConst::TostringByFloat2(v)
            : entry->tag == Tag::Percent ? GGameConst::TostringByPercnet(v)
                                         : GGameConst::TostringByDistance(v);
      return true;
    }
    case Tag::Hour:
    case Tag::Minute:
    case Tag::Second: {
      if (arg.kind() != GFormatArg::Kind::Int) {
        error = kWrongType;
        return false;
      }
      const int64_t ms = arg.AsInt();
      const int64_t n = entry->tag == Tag::Hour     ? GGameConst::ConvertTimeHour(ms)
                        : entry->tag == Tag::Minute ? GGameConst::ConvertTimeMinute(ms)
                                                    : GGameConst::ConvertTimeSecond(ms);
      // The integer format applies only with exactly one colon in the tag; "minute" alone, or a
      // tag with three parts, prints the plain number.
      if (parts.size() == 2) {
        if (GFormat::FormatValue(GFormatArg(n), parts[1], out)) return true;
        error = GFormat::kBadSpecifier;
        return false;
      }
      GFormat::FormatValue(GFormatArg(n), {}, out);
      return true;
    }
  }
  // Each Tag value returns inside the switch; a new one without a case would end here as a failure
  // with no reason set.
  return false;
}

std::string GGameStringTagFormat::Format(std::string_view format, std::span<const GFormatArg> args) {
  std::string failure;
  std::vector<GFormatArg> tagged;
  tagged.reserve(args.size());
  for (const GFormatArg& arg : args)
    tagged.push_back(GFormatArg::WithFormatter([&arg, &failure](std::string_view tag) {
      std::string out, error;
      if (!Format(tag, arg, out, error) && failure.empty()) failure = error;
      return out;
    }));
  std::string out, error;
  // An error from the composite formatter itself replaces a reason noted by a callback.
  if (!GFormat::TryFormat(format, tagged, out, &error)) failure = error;
  if (failure.empty()) return out;
  GLog::LogWarning("{0} - {1}", format, failure);
  return std::string(format);
}

std::string GGameStringTagFormat::Format(Type_UIGameString type, std::span<const GFormatArg> args) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // Held in a local because the call below only views the text. Without a manager the format is
  // empty.
  const std::string format = texts ? texts->FindByUIString(type) : std::string();
  return Format(std::string_view(format), args);
}

void GGameStringFormatTest::Start() {
  // A time tag in the notice would read this as milliseconds: hour 0, minute 0, second 11.
  const GFormatArg arg(int32_t{11111});
  GLog::LogWarning("{0}", GGameStringTagFormat::Format(Type_UIGameString::Contents_Raid_KavraArrivalNotice,
                                                std::span<const GFormatArg>(&arg, 1)));
}
