// The codec of the records in QuestMessages.h.

#include "net/protocol/records/QuestMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_QUEST_MESSAGE_RECORDS(PROTO_JSON_RECORD)
