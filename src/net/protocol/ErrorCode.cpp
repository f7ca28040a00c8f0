/*
 * Instantiates the code table; an unknown name parses to nullopt.
 */
#include "net/protocol/ErrorCode.h"

#include "net/protocol/EnumParse.h"

G_ENUM_TABLE(ErrorCode, G_ERROR_CODES)

std::optional<ErrorCode> ParseErrorCode(std::string_view name) { return ParseEnumName<ErrorCode>(name); }
