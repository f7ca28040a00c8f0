#include "net/KavraError.h"

#include "net/protocol/ProtoJsonImpl.h"

PROTO_JSON_RECORD(KavraError)
