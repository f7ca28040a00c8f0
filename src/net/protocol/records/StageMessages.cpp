// The codec of the records in StageMessages.h.

#include "net/protocol/records/StageMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_STAGE_MESSAGE_RECORDS(PROTO_JSON_RECORD)
