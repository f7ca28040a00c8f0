#pragma once
// One message received from the game server: the op code and return code of its
// frame header and its body text. Made by the read thread (or by the tutorial's
// simulated server), handed to the network engine on the main thread, never
// changed afterwards.

#include <cstdint>
#include <string>

#include "net/OperationCodeShim.h"

class KavraResponse {
 public:
  KavraResponse() = default;
  KavraResponse(OperationCode opcode, std::string buffer, int32_t returnCode)
      : Opcode(opcode), ReturnCode(returnCode), Buffer(std::move(buffer)) {}

  OperationCode Opcode = OperationCode::None;
  int32_t ReturnCode = 0;
  std::string Buffer;
};
