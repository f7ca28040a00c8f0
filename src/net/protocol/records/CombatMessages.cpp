// The codec of the records in CombatMessages.h.

#include "net/protocol/records/CombatMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_COMBAT_MESSAGE_RECORDS(PROTO_JSON_RECORD)
