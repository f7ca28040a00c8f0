#pragma once
// The declaration every message handler class carries once: the op code of the
// incoming message it handles and whether that message ends the wait indicator
// of a request (and of which one).
//
//   class Handler_PlayerList : public KavraHandler {
//     TCP_COMMAND_ATTRIBUTE(OperationCode::PLAYER_LIST, true)
//    public:
//     bool OnHandle(KavraClient* peer, const KavraResponse& response) override;
//   };
//
// With wait set and no wait-send op code, the message ends the wait of a request
// with its own op code; with wait unset, WaitSendOpCode stays None.

#include "net/protocol/OperationCode.h"

struct TCPCommandAttribute {
  constexpr TCPCommandAttribute(OperationCode opcode, bool isWait = false,
                                OperationCode waitSendOpCode = OperationCode::None)
      : Opcode(opcode),
        IsWait(isWait),
        WaitSendOpCode(!isWait                                   ? OperationCode::None
                       : waitSendOpCode == OperationCode::None ? opcode
                                                                 : waitSendOpCode) {}

  OperationCode Opcode;
  bool IsWait;
  OperationCode WaitSendOpCode;
};

// Declares the handler class's attribute (its own; a subclass without one
// inherits its base's). A handler class without any does not compile.
#define TCP_COMMAND_ATTRIBUTE(...)                                            \
 public:                                                                      \
  static constexpr TCPCommandAttribute TCPCommand{__VA_ARGS__};               \
  TCPCommandAttribute GetTCPCommandAttribute() const override { return TCPCommand; } \
                                                                              \
 private:
