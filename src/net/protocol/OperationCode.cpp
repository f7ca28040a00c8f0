#include "net/protocol/OperationCode.h"

#include "net/protocol/EnumParse.h"

std::span<const EnumNameEntry> EnumNameEntries(OperationCode) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
#define G_NAME_ENTRY(name, value) G_ENUM_ENTRY(OperationCode, name),
      G_OPERATION_CODES(G_NAME_ENTRY)
#undef G_NAME_ENTRY
  };
  return kEntries;
}

std::optional<OperationCode> ParseOperationCode(std::string_view name) { return ParseEnumName<OperationCode>(name); }
