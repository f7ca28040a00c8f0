// The codec of the records in CombatMessages.h.

#include "net/protocol/records/CombatMessages.h"

#include "net/protocol/ProtoJsonImpl.h"

G_COMBAT_MESSAGE_RECORDS(PROTO_JSON_RECORD)
