// The codec of the records in AuthMessages.h.

#include "net/protocol/records/AuthMessages.h"

#include "core/codec/ProtoJsonImpl.h"

PROTO_JSON_RECORD(NDAuth)
PROTO_JSON_RECORD(NDAuthResult)
