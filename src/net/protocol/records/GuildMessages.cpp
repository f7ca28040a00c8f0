// The codec of the records in GuildMessages.h.

#include "net/protocol/records/GuildMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_GUILD_MESSAGE_RECORDS(PROTO_JSON_RECORD)
