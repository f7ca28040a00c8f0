#pragma once
// Declares a message handler class: its name, its binding (the arguments of
// TCPCommandAttribute: op code, wait flag, wait-send op code) and its OnHandle.
//
//   G_KAVRA_HANDLER(Handler_PlayerList, OperationCode::PLAYER_LIST, true)
//
// Every handler is stateless: what it changes lives in the managers and world
// objects it calls. A new class joins the table by one line in
// KavraHandlerCatalog.cpp.

#include "net/KavraHandler.h"
#include "net/KavraResponse.h"
#include "net/TCPCommandAttribute.h"

#define G_KAVRA_HANDLER(Name, ...)                                          \
  class Name : public KavraHandler {                                        \
    TCP_COMMAND_ATTRIBUTE(__VA_ARGS__)                                      \
   protected:                                                               \
    bool OnHandle(KavraClient* peer, const KavraResponse& response) override; \
  };
