#include "net/protocol/OperationCode.h"

#include "net/protocol/EnumParse.h"

G_ENUM_TABLE(OperationCode, G_OPERATION_CODES)

std::optional<OperationCode> ParseOperationCode(std::string_view name) { return ParseEnumName<OperationCode>(name); }
