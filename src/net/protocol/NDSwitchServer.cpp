/*
 * Instantiates the record codec for NDSwitchServer, the SWITCH_SERVER body.
 */
#include "net/protocol/NDSwitchServer.h"

#include "net/protocol/ProtoJsonImpl.h"

PROTO_JSON_RECORD(NDSwitchServer)
