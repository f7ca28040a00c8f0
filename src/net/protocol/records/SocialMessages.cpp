// The codec of the records in SocialMessages.h.

#include "net/protocol/records/SocialMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_SOCIAL_MESSAGE_RECORDS(PROTO_JSON_RECORD)
