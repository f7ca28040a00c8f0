// The codec of the zone export records. A vector travels as its x, y and z.

#include "net/protocol/UZoneExportData.h"

#include "core/codec/ProtoJsonImpl.h"

namespace engine {
BOOST_DESCRIBE_STRUCT(Vector3, (), (x, y, z))
}  // namespace engine

PROTO_JSON_RECORD(USpawnObject)
PROTO_JSON_RECORD(UPortalObject)
PROTO_JSON_RECORD(UPathNode)
PROTO_JSON_RECORD(UPath)
PROTO_JSON_RECORD(UBox)
PROTO_JSON_RECORD(UZonePhase)
PROTO_JSON_RECORD(UZoneExportData)
