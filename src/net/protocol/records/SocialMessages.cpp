// The codec of the records in SocialMessages.h.

#include "net/protocol/records/SocialMessages.h"

#include "net/protocol/ProtoJsonImpl.h"

G_SOCIAL_MESSAGE_RECORDS(PROTO_JSON_RECORD)
