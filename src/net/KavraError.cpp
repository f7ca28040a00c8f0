/*
 * Supplies the JSON record code for KavraError through one macro.
 */
#include "net/KavraError.h"

#include "core/codec/ProtoJsonImpl.h"

PROTO_JSON_RECORD(KavraError)
