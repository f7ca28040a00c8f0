/*
 * Wraps each argument in a callback and leaves the parsing of placeholders to GFormat, which hands
 * back the text after the colon. The member Format then turns that text into the final one. A
 * false return and a standard exception end in the same fallback.
 */
#include "ui/lobby/GScriptTagFormat.h"

#include <exception>
#include <vector>

#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"

std::string GScriptTagFormat::Format(const std::string& format, std::span<const Arg> args) {
  const GScriptTagFormat provider;
  const GScriptTagFormat* formatter = provider.GetFormat(eFormatRole::CustomFormatter);
  std::string out;
  std::string error;
  try {
    std::vector<GFormatArg> items;
    items.reserve(args.size());
    // The callbacks borrow the argument and the local formatter, which is sound only because they
    // are used up within this call.
    for (const Arg& arg : args)
      items.push_back(GFormatArg::WithFormatter(
          [formatter, &arg](std::string_view formatText) { return formatter->Format(formatText, arg, formatter); }));
    if (GFormat::TryFormat(format, items, out, &error)) return out;
  } catch (const std::exception& e) {
    error = e.what();
  }
  GLog::LogWarning("{0} - {1}", format, error);
  return format;
}

std::string GScriptTagFormat::Format(Type_UIGameString id, std::span<const Arg> args) {
  GLocalizeMgr* localize = GLocalizeMgr::Get();
  return Format(localize ? localize->FindByUIString(id) : std::string(), args);
}

const GScriptTagFormat* GScriptTagFormat::GetFormat(eFormatRole role) const {
  return role == eFormatRole::CustomFormatter ? this : nullptr;
}

std::string GScriptTagFormat::Format(std::string_view format, const Arg& arg, const GScriptTagFormat*) const {
  IScriptTagRequest* const* request = std::get_if<IScriptTagRequest*>(&arg);
  // Three forms count as missing: no value, a null request pointer and a null format value. They
  // are tested before the empty format, so a null argument in "{0}" gives the null text.
  if (std::holds_alternative<std::monostate>(arg) || (request && !*request) ||
      (std::holds_alternative<GFormatArg>(arg) && std::get<GFormatArg>(arg).kind() == GFormatArg::Kind::Null)) {
    GLog::LogWarning("Format arg is null.");
    return "Format arg is null.";
  }
  if (format.empty()) return "Format is Empty";
  if (request) return (*request)->RequestData(std::string(format));
  return std::string(format);
}
