/*
 * Builds the exception Parsing ends with, naming the record, op code and reason.
 */
#include "net/KavraResponse.h"

#include "core/GFormat.h"

void KavraResponse::ThrowParseError(const std::string& recordName, const std::string& error) const {
  throw KavraParseError(GFormat::Format("Parsing {0} of {1} failed: {2}", recordName, Opcode, error));
}
