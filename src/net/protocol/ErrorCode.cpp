#include "net/protocol/ErrorCode.h"

#include "net/protocol/EnumParse.h"

std::span<const EnumNameEntry> EnumNameEntries(ErrorCode) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
#define G_NAME_ENTRY(name, value) G_ENUM_ENTRY(ErrorCode, name),
      G_ERROR_CODES(G_NAME_ENTRY)
#undef G_NAME_ENTRY
  };
  return kEntries;
}

std::optional<ErrorCode> ParseErrorCode(std::string_view name) { return ParseEnumName<ErrorCode>(name); }
