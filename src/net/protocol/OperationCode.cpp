#include "net/protocol/OperationCode.h"

#include "net/protocol/EnumNameTable.h"

namespace {

const EnumNameTable& Names() {
  static const EnumNameTable table({
#define G_NAME_ENTRY(name, value) {value, #name},
      G_OPERATION_CODES(G_NAME_ENTRY)
#undef G_NAME_ENTRY
  });
  return table;
}

}  // namespace

std::string ToString(OperationCode code) { return Names().TextOf(static_cast<int32_t>(code)); }

std::string_view GetName(OperationCode code) { return Names().NameOf(static_cast<int32_t>(code)); }

std::optional<OperationCode> ParseOperationCode(std::string_view name) {
  auto v = Names().ValueOf(name);
  if (!v) return std::nullopt;
  return static_cast<OperationCode>(*v);
}
