#pragma once
// The model of every world object and item: its id (ObjectGuid raw value),
// position and facing. Models are plain data changed by property bags
// (Extensions::CopyToObject); GetFieldTable() is the typed field table of the
// model's own class, shared by the bags and the change notifications.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/ObjectGuid.h"
#include "core/codec/ProtoJson.h"

struct GObjectData {
  uint64_t ObjectId = 0;
  float X = 0;
  float Y = 0;
  float Z = 0;
  float Head = 0;

  GObjectData() = default;
  GObjectData(const GObjectData&) = default;
  GObjectData& operator=(const GObjectData&) = default;
  virtual ~GObjectData() = default;

  // The field table of this model's own class.
  virtual const protojson::RecordType& GetFieldTable() const;
  // A new model of the class that a bag keyed by an id of this type fills:
  // GItemData, GPlayerData, GMonsterData, GNpcData or GMinionData; nullptr for
  // any other type (such a bag is ignored).
  static std::shared_ptr<GObjectData> CreateForType(ObjectTypeId type);
};
BOOST_DESCRIBE_STRUCT(GObjectData, (), (ObjectId, X, Y, Z, Head))
