#pragma once
// One message received from the game server: the op code and return code of its
// frame header and its body text. Made by the read thread (or by the tutorial's
// simulated server), handed to the network engine on the main thread, never
// changed afterwards.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"

// A body that does not read as the record its handler expects.
class KavraParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KavraResponse {
 public:
  KavraResponse() = default;
  KavraResponse(OperationCode opcode, std::string buffer, int32_t returnCode)
      : Opcode(opcode), ReturnCode(returnCode), Buffer(std::move(buffer)) {}

  // The body read as a new record of type T: none for an empty body or "null";
  // throws KavraParseError when the text is not a T (bad JSON, trailing text, a
  // value that does not convert). The record's codec must be instantiated
  // (PROTO_JSON_RECORD, see core/codec/ProtoJson.h).
  template <class T>
  std::optional<T> Parsing() const {
    std::optional<T> out(std::in_place);
    std::string error;
    switch (protojson::ReadRecord(Buffer, protojson::RecordTypeOf<T>(), &*out, &error)) {
      case protojson::ReadStatus::Record:
        return out;
      case protojson::ReadStatus::NoRecord:
        return std::nullopt;
      case protojson::ReadStatus::Error:
        break;
    }
    ThrowParseError(protojson::RecordTypeOf<T>().name(), error);
  }

  OperationCode Opcode = OperationCode::None;
  int32_t ReturnCode = 0;
  std::string Buffer;

 private:
  [[noreturn]] void ThrowParseError(const std::string& recordName, const std::string& error) const;
};
