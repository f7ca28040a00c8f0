// The codec of the records in ItemMessages.h.

#include "net/protocol/records/ItemMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_ITEM_MESSAGE_RECORDS(PROTO_JSON_RECORD)
